#pragma once

#include "engine/scene/component.h"
#include "game/game_names.h"

namespace Battle {

/// Feeds the wind of the bending family of shaders (materials with `_Wind` 3) every frame.
class TSP_WindController : public Engine::Component {
 public:
  void DeclareFields(Fields& fields) override;
  void HandleFrame() override;

  /// How fast the bend travels, in world waves per second.
  float speed = 2.41f;
  /// Waves per unit of ground.
  float worldFrequency = 0.047f;
  /// How far a top bends, in units per unit of height.
  float bendAmount = 0.047f;
};

}  // namespace Battle
