/*
 * Copies the settings of environment components into global shader values, every frame. Each
 * feeder declares its data fields under their own names, and its HandleFrame writes them to
 * Graphics under the names the shaders read. The shared base checks the object in Validate and
 * switches its mesh renderer off in HandleCreated. Globals hold one value per name, so two feeders
 * of one kind would overwrite each other; the check covers a single object, not the whole scene.
 */
#include "game/environment/ag_global.h"

#include <stdexcept>

#include "engine/data/codecs.h"
#include "engine/graphics/graphics.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/texture.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace Battle {

// Both failures throw std::invalid_argument. Feeders of different kinds may share an object: one
// AGGlobalWind beside one AGGlobalSnowTree passes, while two AGGlobalWind do not.
void AGGlobalBase::Validate() {
  if (GetObject().Get<Engine::MeshRenderer>() == nullptr) {
    throw std::invalid_argument("an environment feeder needs a mesh renderer on its object");
  }
  for (const auto& component : GetObject().Components()) {
    // The list includes this component itself, which would match its own kind, so it is skipped by
    // address before the type test.
    if (component.get() != this && IsSameKind(*component)) {
      throw std::invalid_argument("only one environment feeder of a kind per object");
    }
  }
}

void AGGlobalBase::HandleCreated() {
  // Only the renderer is disabled; the object stays active, and a missing renderer is passed over
  // here.
  if (auto* renderer = GetObject().Get<Engine::MeshRenderer>()) renderer->SetEnabled(false);
}

void AGGlobalSettings::DeclareFields(Fields& fields) {
  fields.Data("AOIntensity", AOIntensity);
  fields.Data("TranslucencyIntensity", TranslucencyIntensity);
  fields.Data("TranslucencyDistance", TranslucencyDistance);
  fields.Data("TintNoiseTexture", TintNoiseTexture);
  fields.Data("EnableTintColor", EnableTintColor);
  fields.Data("TintNoiseTile", TintNoiseTile);
  fields.Data("TintNoiseContrast", TintNoiseContrast);
}

void AGGlobalSettings::HandleFrame() {
  // The switch is sent as a float, 1 for on and 0 for off. TintToggle is worked out anew each
  // frame and is therefore not declared as data.
  TintToggle = EnableTintColor ? 1.0f : 0.0f;
  auto& graphics = GetWorld().Get<Engine::Graphics>();
  graphics.SetGlobalFloat("AG_TreesAO", AOIntensity);
  graphics.SetGlobalFloat("AG_TranslucencyIntensity", TranslucencyIntensity);
  graphics.SetGlobalFloat("AG_TranslucencyDistance", TranslucencyDistance);
  graphics.SetGlobalTexture("AG_TintNoiseTexture", TintNoiseTexture);
  graphics.SetGlobalFloat("AG_TintToggle", TintToggle);
  graphics.SetGlobalFloat("AG_TintNoiseTile", TintNoiseTile);
  graphics.SetGlobalFloat("AG_TintNoiseContrast", TintNoiseContrast);
}

void AGGlobalSnowGrass::DeclareFields(Fields& fields) {
  fields.Data("SnowGrassIntensity", SnowGrassIntensity);
  fields.Data("SnowGrassOffset", SnowGrassOffset);
  fields.Data("SnowGrassContrast", SnowGrassContrast);
}

// The three snow feeders send the same set of values under different prefixes, AGG_ for grass,
// AGP_ for props and AGT_ for trees, so they can run side by side without overwriting each other.
void AGGlobalSnowGrass::HandleFrame() {
  auto& graphics = GetWorld().Get<Engine::Graphics>();
  graphics.SetGlobalFloat("AGG_SnowIntensity", SnowGrassIntensity);
  graphics.SetGlobalFloat("AGG_SnowOffset", SnowGrassOffset);
  graphics.SetGlobalFloat("AGG_SnowContrast", SnowGrassContrast);
}

void AGGlobalSnowProps::DeclareFields(Fields& fields) {
  fields.Data("SnowPropsIntensity", SnowPropsIntensity);
  fields.Data("SnowPropsOffset", SnowPropsOffset);
  fields.Data("SnowPropsContrast", SnowPropsContrast);
}

void AGGlobalSnowProps::HandleFrame() {
  auto& graphics = GetWorld().Get<Engine::Graphics>();
  graphics.SetGlobalFloat("AGP_SnowIntensity", SnowPropsIntensity);
  graphics.SetGlobalFloat("AGP_SnowOffset", SnowPropsOffset);
  graphics.SetGlobalFloat("AGP_SnowContrast", SnowPropsContrast);
}

void AGGlobalSnowTree::DeclareFields(Fields& fields) {
  fields.Data("SnowTreeIntensity", SnowTreeIntensity);
  fields.Data("SnowTreeOffset", SnowTreeOffset);
  fields.Data("SnowTreeContrast", SnowTreeContrast);
  fields.Data("SnowTreeArrowDirection", SnowTreeArrowDirection);
}

void AGGlobalSnowTree::HandleFrame() {
  auto& graphics = GetWorld().Get<Engine::Graphics>();
  graphics.SetGlobalFloat("AGT_SnowIntensity", SnowTreeIntensity);
  graphics.SetGlobalFloat("AGT_SnowOffset", SnowTreeOffset);
  graphics.SetGlobalFloat("AGT_SnowContrast", SnowTreeContrast);
  // Only the tree feeder sends this fourth value.
  graphics.SetGlobalFloat("AGT_SnowArrow", SnowTreeArrowDirection);
}

void AGGlobalWind::DeclareFields(Fields& fields) {
  fields.Data("EnableGlobalWind", EnableGlobalWind);
  fields.Data("WindTreeAmplitude", WindTreeAmplitude);
  fields.Data("WindTreeSpeed", WindTreeSpeed);
  fields.Data("WindTreeScale", WindTreeScale);
  fields.Data("WindTreeStiffness", WindTreeStiffness);
  fields.Data("WindGrassAmplitude", WindGrassAmplitude);
  fields.Data("WindGrassSpeed", WindGrassSpeed);
  fields.Data("WindGrassScale", WindGrassScale);
  fields.Data("WindGrassStiffness", WindGrassStiffness);
}

void AGGlobalWind::HandleFrame() {
  WindToggle = EnableGlobalWind ? 1.0f : 0.0f;
  auto& graphics = GetWorld().Get<Engine::Graphics>();
  // The direction is read from the object every frame, so turning the object turns the wind. The
  // fourth component is 0, as for a direction rather than a position.
  graphics.SetGlobalVector("AGW_WindDirection", Vec4(GetObject().Forward(), 0));
  graphics.SetGlobalFloat("AGW_WindToggle", WindToggle);
  // The tree's amplitude, speed and scale go out under names without Tree, while its stiffness and
  // all the grass values name their plant. These strings must match the shaders, so renaming a
  // field must not change them.
  graphics.SetGlobalFloat("AGW_WindAmplitude", WindTreeAmplitude);
  graphics.SetGlobalFloat("AGW_WindSpeed", WindTreeSpeed);
  graphics.SetGlobalFloat("AGW_WindScale", WindTreeScale);
  graphics.SetGlobalFloat("AGW_WindTreeStiffness", WindTreeStiffness);
  graphics.SetGlobalFloat("AGW_WindGrassAmplitude", WindGrassAmplitude);
  graphics.SetGlobalFloat("AGW_WindGrassSpeed", WindGrassSpeed);
  graphics.SetGlobalFloat("AGW_WindGrassScale", WindGrassScale);
  graphics.SetGlobalFloat("AGW_WindGrassStiffness", WindGrassStiffness);
}

}  // namespace Battle
