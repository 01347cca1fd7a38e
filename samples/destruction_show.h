#pragma once

#include <memory>

#include "framework/core/abstract_behaviour.h"
#include "framework/destruction/break/break_ob_manager.h"
#include "framework/destruction/split/split_manager.h"
#include "framework/destruction/split/split_manager_earthquake3d.h"

namespace Samples {

/// Plays the scene's breaks and cuts one after another, `interval` apart: a point break, a grid
/// break, a lazy break finished a second after it starts, a cut in two, a crushed copy, a slab
/// copy and a column copy of the field. Then the field bumps now and then, the first bump cut
/// short by the second, and B bumps it at once. Each runs on the object named for it, when the
/// scene has one and the service it needs.
class DestructionShow : public Corvane::AbstractBehaviour {
 public:
  void DeclareFields(Engine::Fields& fields) override;
  void HandleFrame() override;

  /// How many steps have run.
  int Steps() const { return steps_; }

 private:
  void Next();
  /// Bumps the field about a point along its middle line, `along` from -1 to 1.
  void Bump(float along);

  Engine::Handle<Corvane::IBreakObManager> breakObManager;
  Engine::Handle<Corvane::ISplitManager> splitManager;
  Engine::Handle<Corvane::ISplitManager_Earthquake3d> earthquake;
  Engine::Handle<Engine::Object> pointWall;
  Engine::Handle<Engine::Object> gridWall;
  Engine::Handle<Engine::Object> lazyWall;
  Engine::Handle<Engine::Object> slabWall;
  Engine::Handle<Engine::Object> cake;
  Engine::Handle<Engine::Object> crushed;
  /// Bumped; its column copy goes to `column`.
  Engine::Handle<Engine::Object> field;
  Engine::Handle<Engine::Object> column;
  /// In the field's units: the bump's reach, its height and, in seconds, its length.
  float bumpWidth = 2;
  float bumpHeight = 1;
  float bumpDuration = 1.5f;
  /// The lift by nearness, 1 in the middle and 0 at the reach.
  Corvane::FloatCurve bumpCurve{{{0, 0}, {0.5f, 0.6f}, {1, 1}}};
  /// Steps between the bumps after the first two.
  int bumpEvery = 4;
  /// Seconds of scaled time between steps.
  float interval = 0.4f;

  std::shared_ptr<Corvane::HandleLazyBreakOb> lazy_;
  float sinceStep_ = 0;
  int steps_ = 0;
};

}  // namespace Samples
