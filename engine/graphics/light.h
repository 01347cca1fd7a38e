#pragma once

#include <array>

#include "engine/base/color.h"
#include "engine/base/enum_names.h"
#include "engine/scene/component.h"

namespace Engine {

enum class Shadows { None, Soft };

constexpr auto EnumNames(Shadows) {
  return std::to_array<EnumName<Shadows>>({{"none", Shadows::None}, {"soft", Shadows::Soft}});
}

/// The sun: light from far away along its object's forward axis, with the sky's and the
/// ground's light around it. The first one to start lights the world.
class Light : public Component {
 public:
  Engine::Color color{1.0f, 0.95f, 0.85f, 1};
  float intensity = 0.8f;
  /// Light from above and from below on what the sun does not reach.
  Engine::Color skyColor{0.42f, 0.48f, 0.60f, 1};
  Engine::Color groundColor{0.34f, 0.31f, 0.28f, 1};
  Shadows shadows = Shadows::Soft;
  /// How dark a full shadow is: 0 none, 1 only the sky's and ground's light.
  float shadowStrength = 0.75f;
  /// How far from the main camera shadows are drawn, in units.
  float shadowDistance = 160;
  /// Pixels along each side of the shadow map at the most: a picture whose longer side needs
  /// fewer gets the power of two that holds that side, which shows as much for less.
  int shadowResolution = 1024;

  void DeclareFields(Fields& fields) override;
  void Validate() override;
  void HandleJoined() override;
  void HandleLeft() override;

  /// The way the light travels, of length 1.
  Vec3 Direction() const;
};

}  // namespace Engine
