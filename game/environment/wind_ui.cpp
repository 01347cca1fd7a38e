/*
 * Carries slider values to two places: the fields of the scene's `TSP_WindController`, and float
 * properties on the target materials. The first frame fills the three controller sliders from the
 * controller, then pushes the other seven sliders' values into the materials. From then on a value
 * moves only when one of the `Update_` operations registered in `DeclareFields` is called; nothing
 * here polls the sliders. The controller is looked up on each call rather than kept, and a missing
 * controller, slider or material is skipped.
 */
#include "game/environment/wind_ui.h"

#include "engine/data/calls.h"
#include "engine/data/codecs.h"
#include "engine/graphics/material.h"
#include "engine/input/input.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/slider.h"
#include "game/environment/tsp_wind_controller.h"

namespace Battle {

void Wind_UI::DeclareFields(Fields& fields) {
  fields.Data("targetMaterials", targetMaterials);
  fields.Data("speedSlider", speedSlider);
  fields.Data("frequencySlider", frequencySlider);
  fields.Data("bendSlider", bendSlider);
  fields.Data("localWindSpeed", localWindSpeed);
  fields.Data("localWindScale", localWindScale);
  fields.Data("localWindIntensity", localWindIntensity);
  fields.Data("translucencyStrength", translucencyStrength);
  fields.Data("translucencyScattering", translucencyScattering);
  fields.Data("translucencyAmbient", translucencyAmbient);
  fields.Data("translucencyShadow", translucencyShadow);
  // These methods take no argument: each reads its slider's current value when called, so a caller
  // only has to say that something changed.
  fields.Operation("Update_Speed", &Wind_UI::Update_Speed);
  fields.Operation("Update_Frequency", &Wind_UI::Update_Frequency);
  fields.Operation("Update_Bend", &Wind_UI::Update_Bend);
  fields.Operation("Update_TranslucencyAmbient", &Wind_UI::Update_TranslucencyAmbient);
  fields.Operation("Update_TranslucencyShadow", &Wind_UI::Update_TranslucencyShadow);
  fields.Operation("Update_TranslucencyScattering", &Wind_UI::Update_TranslucencyScattering);
  fields.Operation("Update_TranslucencyStrength", &Wind_UI::Update_TranslucencyStrength);
  fields.Operation("Update_LocalWindSpeed", &Wind_UI::Update_LocalWindSpeed);
  fields.Operation("Update_LocalWindScale", &Wind_UI::Update_LocalWindScale);
  fields.Operation("Update_LocalWindIntensity", &Wind_UI::Update_LocalWindIntensity);
  fields.Operation("Enable_Object", &Wind_UI::Enable_Object);
  fields.Operation("Disable_Object", &Wind_UI::Disable_Object);
}

void Wind_UI::HandleFirstFrame() {
  if (auto* wind = GetWorld().Find<TSP_WindController>()) {
    // Without notifying, so that showing the current wind does not write it back.
    if (speedSlider) speedSlider->SetValueWithoutNotify(wind->speed);
    if (frequencySlider) frequencySlider->SetValueWithoutNotify(wind->worldFrequency);
    if (bendSlider) bendSlider->SetValueWithoutNotify(wind->bendAmount);
  }
  // The material sliders start the other way round from the three above: their own positions win
  // and overwrite what the materials held. This runs even when the scene has no wind controller.
  Update_TranslucencyAmbient();
  Update_TranslucencyShadow();
  Update_TranslucencyScattering();
  Update_TranslucencyStrength();
  Update_LocalWindSpeed();
  Update_LocalWindScale();
  Update_LocalWindIntensity();
}

void Wind_UI::HandleFrame() {
  if (!GetWorld().Get<Engine::Input>().KeyPressed(Engine::Key::Q)) return;
  // Only the canvas is switched, not the object that this component sits on. Without a canvas on
  // that same object, Q does nothing.
  if (auto* canvas = GetObject().Get<Engine::Canvas>()) canvas->SetEnabled(!canvas->IsEnabled());
}

void Wind_UI::Update_Speed() {
  auto* wind = GetWorld().Find<TSP_WindController>();
  // Writes the field alone; the controller's own `HandleFrame` passes it on to the shaders. With
  // no controller or no slider, the wind keeps its present speed.
  if (wind != nullptr && speedSlider) wind->speed = speedSlider->Value();
}

void Wind_UI::Update_Frequency() {
  auto* wind = GetWorld().Find<TSP_WindController>();
  if (wind != nullptr && frequencySlider) wind->worldFrequency = frequencySlider->Value();
}

void Wind_UI::Update_Bend() {
  auto* wind = GetWorld().Find<TSP_WindController>();
  if (wind != nullptr && bendSlider) wind->bendAmount = bendSlider->Value();
}

// Each of these seven pairs one material property name with one slider, and `SetOnMaterials` does
// the rest, including the check for an unset slider.
void Wind_UI::Update_TranslucencyAmbient() { SetOnMaterials("_TransAmbient", translucencyAmbient); }
void Wind_UI::Update_TranslucencyShadow() { SetOnMaterials("_TransShadow", translucencyShadow); }
void Wind_UI::Update_TranslucencyScattering() {
  SetOnMaterials("_TransScattering", translucencyScattering);
}
void Wind_UI::Update_TranslucencyStrength() {
  SetOnMaterials("_TransStrength", translucencyStrength);
}
void Wind_UI::Update_LocalWindSpeed() { SetOnMaterials("_LocalWindSpeed", localWindSpeed); }
void Wind_UI::Update_LocalWindScale() { SetOnMaterials("_LocalWindScale", localWindScale); }
void Wind_UI::Update_LocalWindIntensity() {
  SetOnMaterials("_LocalWindIntensity", localWindIntensity);
}

// The target comes from the caller, so these two can switch any object, not just parts of the
// panel; an empty handle is ignored.
void Wind_UI::Enable_Object(Handle<Object> target) {
  if (target) target->SetActive(true);
}

void Wind_UI::Disable_Object(Handle<Object> target) {
  if (target) target->SetActive(false);
}

void Wind_UI::SetOnMaterials(std::string_view property, const Handle<Engine::Slider>& slider) {
  if (!slider) return;
  // Every material gets the same value, and an empty entry in the list is passed over without
  // stopping those after it.
  for (const auto& material : targetMaterials) {
    if (material) material->SetFloat(property, slider->Value());
  }
}

}  // namespace Battle
