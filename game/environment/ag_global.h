#pragma once

#include <memory>

#include "engine/scene/component.h"
#include "game/game_names.h"

namespace Engine {
class Texture;
}

namespace Battle {

/// What every environment feeder shares: it marks its place with a mesh renderer that only the
/// designer should see, so the renderer goes off when it is created, and it stands alone on its
/// object, since two feeders of a kind would fight over the same global values.
class AGGlobalBase : public Engine::Component {
 public:
  void Validate() override;
  void HandleCreated() override;

 protected:
  /// True when `other` is a feeder of the same kind as this one.
  virtual bool IsSameKind(const Engine::Component& other) const = 0;
};

/// Gives every kind its own duplicate check.
template <class Derived>
class AGGlobal : public AGGlobalBase {
 protected:
  bool IsSameKind(const Engine::Component& other) const override {
    return dynamic_cast<const Derived*>(&other) != nullptr;
  }
};

/// Feeds the trees' foot shade, the leaves' translucency and the tint noise to every shader.
class AGGlobalSettings : public AGGlobal<AGGlobalSettings> {
 public:
  void DeclareFields(Fields& fields) override;
  void HandleFrame() override;

  /// How much trees darken toward their foot, 0..1.
  float AOIntensity = 1;
  /// How much sunlight shines through leaves seen against the sun.
  float TranslucencyIntensity = 1;
  /// Units from the camera beyond which the shine through leaves has faded out.
  float TranslucencyDistance = 200;
  /// A grey noise laid over the world that varies the shade of trees; none leaves them even.
  std::shared_ptr<const Engine::Texture> TintNoiseTexture;
  bool EnableTintColor = true;
  /// Repeats of the noise per hundred units.
  float TintNoiseTile = 1;
  /// How strongly the noise varies the shade.
  float TintNoiseContrast = 1;

 private:
  float TintToggle = 1;
};

/// Snow on grass (materials with `_Snow` 1).
class AGGlobalSnowGrass : public AGGlobal<AGGlobalSnowGrass> {
 public:
  void DeclareFields(Fields& fields) override;
  void HandleFrame() override;

  float SnowGrassIntensity = 1;
  float SnowGrassOffset = 1;
  float SnowGrassContrast = 1;
};

/// Snow on rocks, crates and walls (materials with `_Snow` 2).
class AGGlobalSnowProps : public AGGlobal<AGGlobalSnowProps> {
 public:
  void DeclareFields(Fields& fields) override;
  void HandleFrame() override;

  float SnowPropsIntensity = 1;
  float SnowPropsOffset = 1;
  float SnowPropsContrast = 1;
};

/// Snow on trees (materials with `_Snow` 3).
class AGGlobalSnowTree : public AGGlobal<AGGlobalSnowTree> {
 public:
  void DeclareFields(Fields& fields) override;
  void HandleFrame() override;

  float SnowTreeIntensity = 1;
  float SnowTreeOffset = 1;
  float SnowTreeContrast = 1;
  /// Which way up the snow lies on needles, for shaders that read it.
  float SnowTreeArrowDirection = 1;
};

/// The wind that sways trees and grass: it blows along its object's forward axis.
class AGGlobalWind : public AGGlobal<AGGlobalWind> {
 public:
  void DeclareFields(Fields& fields) override;
  void HandleFrame() override;

  bool EnableGlobalWind = true;
  /// Sway of a tree's top, in units.
  float WindTreeAmplitude = 0.2f;
  /// Gusts per second, roughly.
  float WindTreeSpeed = 4;
  /// Gusts per unit of ground, so neighbouring trees sway out of step.
  float WindTreeScale = 0.5f;
  /// 0 bends the whole tree, 1 only its top.
  float WindTreeStiffness = 0.5f;
  float WindGrassAmplitude = 0.5f;
  float WindGrassSpeed = 4;
  float WindGrassScale = 0.5f;
  float WindGrassStiffness = 0.5f;

 private:
  float WindToggle = 1;
};

}  // namespace Battle
