#pragma once

#include <memory>

#include "framework/core/abstract_behaviour.h"
#include "framework/destruction/break/break_ob_manager.h"
#include "framework/destruction/split/split_manager.h"

namespace Samples {

/// Plays the scene's breaks and cuts one after another, a second apart: a point break, a grid
/// break, a lazy break finished a second after it starts, a cut in two, a crushed copy and a slab
/// copy. Each runs on the object named for it, when the scene has one and the service it needs.
class DestructionShow : public Corvane::AbstractBehaviour {
 public:
  void DeclareFields(Engine::Fields& fields) override;
  void HandleFrame() override;

  /// How many steps have run.
  int Steps() const { return steps_; }

 private:
  void Next();

  Engine::Handle<Corvane::IBreakObManager> breakObManager;
  Engine::Handle<Corvane::ISplitManager> splitManager;
  Engine::Handle<Engine::Object> pointWall;
  Engine::Handle<Engine::Object> gridWall;
  Engine::Handle<Engine::Object> lazyWall;
  Engine::Handle<Engine::Object> slabWall;
  Engine::Handle<Engine::Object> cake;
  Engine::Handle<Engine::Object> crushed;
  /// Seconds of scaled time between steps.
  float interval = 0.4f;

  std::shared_ptr<Corvane::HandleLazyBreakOb> lazy_;
  float sinceStep_ = 0;
  int steps_ = 0;
};

}  // namespace Samples
