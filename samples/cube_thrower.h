#pragma once

#include <vector>

#include "framework/kit/cubes/i_cube_manager.h"
#include "framework/kit/registries/figur_manager.h"

namespace Samples {

/// One throw: a cube of a level aimed at a point on the ice.
struct CubeThrow {
  int level = 1;
  Engine::Vec3 target = Engine::kZero;

  void DeclareFields(Engine::Fields& fields);
};

/// Stands at the edge of the ice and throws merge cubes from its own place, one every `period`
/// seconds, going round its list of throws: each cube grows in the hand, turns with it toward its
/// target and slides off. When every figure has been fed it clears the ice and sets out the next of
/// its waves of figures, going round them too.
class CubeThrower : public Corvane::AbstractBehaviour, public Corvane::IOnAllFigursDie {
 public:
  void DeclareFields(Engine::Fields& fields) override;
  void HandleEnabled() override;
  void HandleFirstFrame() override;
  void HandleFrame() override;

  void Do(Corvane::On<Corvane::IOnAllFigursDie>) override;

  std::vector<CubeThrow> throws;
  /// Inactive groups of figures; a copy of each is set out in turn.
  std::vector<Engine::Handle<Engine::Object>> waves;
  /// Seconds between two throws, that a cube grows in the hand, and that it is held in all.
  float period = 1.2f;
  float growTime = 0.25f;
  float holdTime = 0.4f;
  /// Seconds between the last figure fed and the next wave.
  float wavePause = 2;

 private:
  void SetOutWave();

  Engine::Handle<Corvane::ICubeManager> cubeManager;
  Engine::Handle<Corvane::IFigurManager> figurManager;
  std::vector<Engine::Handle<Corvane::AbstractCube>> thrown_;
  Engine::Handle<Corvane::AbstractCube> held_;
  std::size_t nextThrow_ = 0;
  std::size_t nextWave_ = 0;
  double throwAt_ = 0;
  double releaseAt_ = 0;
  double waveAt_ = -1;
};

}  // namespace Samples
