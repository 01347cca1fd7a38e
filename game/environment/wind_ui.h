#pragma once

#include <memory>
#include <vector>

#include "engine/scene/component.h"
#include "game/game_names.h"

namespace Engine {
class Material;
class Slider;
}  // namespace Engine

namespace Battle {

/// A panel for tuning the wind and the leaves' translucency while the game runs: three sliders
/// drive the scene's `TSP_WindController`, seven others set values on the target materials, and Q
/// shows or hides the panel.
class Wind_UI : public Engine::Component {
 public:
  void DeclareFields(Fields& fields) override;
  void HandleFirstFrame() override;
  void HandleFrame() override;

  void Update_Speed();
  void Update_Frequency();
  void Update_Bend();
  void Update_TranslucencyAmbient();
  void Update_TranslucencyShadow();
  void Update_TranslucencyScattering();
  void Update_TranslucencyStrength();
  void Update_LocalWindSpeed();
  void Update_LocalWindScale();
  void Update_LocalWindIntensity();
  void Enable_Object(Handle<Object> target);
  void Disable_Object(Handle<Object> target);

  /// The materials that the seven material sliders set; each is shared by all that draw with it.
  std::vector<std::shared_ptr<Engine::Material>> targetMaterials;
  Handle<Engine::Slider> speedSlider;
  Handle<Engine::Slider> frequencySlider;
  Handle<Engine::Slider> bendSlider;
  Handle<Engine::Slider> localWindSpeed;
  Handle<Engine::Slider> localWindScale;
  Handle<Engine::Slider> localWindIntensity;
  Handle<Engine::Slider> translucencyStrength;
  Handle<Engine::Slider> translucencyScattering;
  Handle<Engine::Slider> translucencyAmbient;
  Handle<Engine::Slider> translucencyShadow;

 private:
  /// Sets `property` on every target material to the slider's value; a missing slider sets none.
  void SetOnMaterials(std::string_view property, const Handle<Engine::Slider>& slider);
};

}  // namespace Battle
