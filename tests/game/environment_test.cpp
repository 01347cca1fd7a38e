// The environment feeders: the global values that the shaders of trees, grass and props read.
#include <map>

#include "engine/graphics/graphics.h"
#include "engine/graphics/material.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/slider.h"
#include "game/environment/ag_global.h"
#include "game/environment/tsp_wind_controller.h"
#include "game/environment/wind_ui.h"
#include "tests/support/world_test.h"

namespace Tests {
namespace {

/// An object that carries one feeder on the marker renderer it needs.
std::string Feeder(const std::string& name, const std::string& component,
                   const std::string& fields = "{}") {
  // Doubled braces come out as single ones in the JSON, while the three plain pairs take the name,
  // the component and its fields. The fields are pasted in as they are, so they must be a complete
  // JSON object such as {"speed": 3}.
  return fmt::format(R"({{"name": "{}", "components": {{
      "MeshFilter": {{"mesh": "meshes/cube.json"}}, "MeshRenderer": {{}}, "{}": {}}}}})",
                     name, component, fields);
}

// Loading does not run a frame. Each test calls Step() itself, which lets it change a feeder's
// fields between the load and the first frame.
class Environment : public WorldTest {
 protected:
  /// Every feeder, each with the fields given for its object, as the inside of a JSON object.
  void LoadAllFeeders(std::map<std::string, std::string> fields = {}) {
    // Indexing the map adds an empty string for an object the caller left out, so that object gets
    // "{}" and keeps its defaults. This needs a map that can be modified, hence the parameter
    // taken by value.
    const auto of = [&](const std::string& name) { return "{" + fields[name] + "}"; };
    // The last object is written by hand instead of through Feeder(), since TSP_WindController is
    // loaded here without a mesh or renderer.
    LoadObjects("[" + Feeder("Settings", "AGGlobalSettings", of("Settings")) + "," +
                Feeder("SnowGrass", "AGGlobalSnowGrass", of("SnowGrass")) + "," +
                Feeder("SnowProps", "AGGlobalSnowProps", of("SnowProps")) + "," +
                Feeder("SnowTree", "AGGlobalSnowTree", of("SnowTree")) + "," +
                Feeder("Wind", "AGGlobalWind", of("Wind")) +
                R"(, {"name": "Bend", "components": {"TSP_WindController": )" + of("Bend") + "}}]");
  }
  // Looked up on each call instead of being kept, so a test that drops its world and loads another
  // does not go on reading through an old reference.
  Graphics& Shaders() { return GetWorld().Get<Graphics>(); }
};

// The frame after start holds every global value, first with the defaults, then with each field set
// apart from all the others, so that each value is seen to come from its own field.
TEST_F(Environment, TheFrameAfterStartHoldsEveryGlobalValue) {
  // One row ties a component field to the global it feeds. The object name is also the key under
  // which LoadAllFeeders() finds the fields for that object.
  struct Case {
    const char* object;
    const char* field;
    const char* property;
    float value;  ///< The default.
  };
  // The position of a row matters as well as its content: the second pass gives row i the value 10
  // + i. The defaults repeat a lot (1, 4 and 0.5 occur several times), so the first pass alone
  // could not tell swapped fields apart.
  const std::vector<Case> cases = {
      {"Settings", "AOIntensity", "AG_TreesAO", 1},
      {"Settings", "TranslucencyIntensity", "AG_TranslucencyIntensity", 1},
      {"Settings", "TranslucencyDistance", "AG_TranslucencyDistance", 200},
      {"Settings", "TintNoiseTile", "AG_TintNoiseTile", 1},
      {"Settings", "TintNoiseContrast", "AG_TintNoiseContrast", 1},
      {"SnowGrass", "SnowGrassIntensity", "AGG_SnowIntensity", 1},
      {"SnowGrass", "SnowGrassOffset", "AGG_SnowOffset", 1},
      {"SnowGrass", "SnowGrassContrast", "AGG_SnowContrast", 1},
      {"SnowProps", "SnowPropsIntensity", "AGP_SnowIntensity", 1},
      {"SnowProps", "SnowPropsOffset", "AGP_SnowOffset", 1},
      {"SnowProps", "SnowPropsContrast", "AGP_SnowContrast", 1},
      {"SnowTree", "SnowTreeIntensity", "AGT_SnowIntensity", 1},
      {"SnowTree", "SnowTreeOffset", "AGT_SnowOffset", 1},
      {"SnowTree", "SnowTreeContrast", "AGT_SnowContrast", 1},
      {"SnowTree", "SnowTreeArrowDirection", "AGT_SnowArrow", 1},
      {"Wind", "WindTreeAmplitude", "AGW_WindAmplitude", 0.2f},
      {"Wind", "WindTreeSpeed", "AGW_WindSpeed", 4},
      {"Wind", "WindTreeScale", "AGW_WindScale", 0.5f},
      {"Wind", "WindTreeStiffness", "AGW_WindTreeStiffness", 0.5f},
      {"Wind", "WindGrassAmplitude", "AGW_WindGrassAmplitude", 0.5f},
      {"Wind", "WindGrassSpeed", "AGW_WindGrassSpeed", 4},
      {"Wind", "WindGrassScale", "AGW_WindGrassScale", 0.5f},
      {"Wind", "WindGrassStiffness", "AGW_WindGrassStiffness", 0.5f},
      {"Bend", "speed", "WindSpeed", 2.41f},
      {"Bend", "worldFrequency", "WorldFrequency", 0.047f},
      {"Bend", "bendAmount", "BendAmount", 0.047f}};
  LoadAllFeeders();
  Step();
  for (const Case& c : cases)
    EXPECT_FLOAT_EQ(Shaders().GetGlobalFloat(c.property), c.value) << c.property;
  // The two toggles stand outside the table because they come from bool fields, which the numbered
  // second pass could not set apart.
  EXPECT_EQ(Shaders().GetGlobalFloat("AG_TintToggle"), 1);
  EXPECT_EQ(Shaders().GetGlobalFloat("AGW_WindToggle"), 1);

  // Builds the inside of one JSON object per feeder. Row 0 gives Settings "AOIntensity": 10, row 1
  // appends , "TranslucencyIntensity": 11, and so on up to 35 for bendAmount. No default lies
  // between 10 and 35, so a value left at its default cannot pass.
  std::map<std::string, std::string> fields;
  for (std::size_t i = 0; i < cases.size(); ++i) {
    std::string& of = fields[cases[i].object];
    of += fmt::format(R"({}"{}": {})", of.empty() ? "" : ", ", cases[i].field, 10 + i);
  }
  // The leading comma relies on the loop above having already put entries under Settings.
  fields["Settings"] += R"(, "TintNoiseTexture": "textures/scenery/tint_noise.json")";
  DropWorld();
  LoadAllFeeders(fields);
  Step();
  for (std::size_t i = 0; i < cases.size(); ++i)
    EXPECT_FLOAT_EQ(Shaders().GetGlobalFloat(cases[i].property), 10.0f + static_cast<float>(i))
        << cases[i].property;
  const auto& noise = The<Battle::AGGlobalSettings>("Settings").TintNoiseTexture;
  // Without this check, a texture that failed to load could match a null global in the last
  // comparison and the test would pass.
  ASSERT_NE(noise, nullptr);
  const auto& textures = Shaders().Globals().textures;
  // Has to stop the test on failure, because at() throws for a missing key.
  ASSERT_TRUE(textures.contains("AG_TintNoiseTexture"));
  EXPECT_EQ(textures.at("AG_TintNoiseTexture"), noise);
}

TEST_F(Environment, MarkersAreHiddenWhileTheGameRuns) {
  LoadAllFeeders();
  Step();
  // Bend is left out because it is loaded without a renderer.
  for (const char* name : {"Settings", "SnowGrass", "SnowProps", "SnowTree", "Wind"}) {
    EXPECT_FALSE(The<MeshRenderer>(name).IsEnabled()) << name;
  }
}

TEST_F(Environment, TheWindBlowsAlongItsObjectAndFollowsItsTurn) {
  LoadAllFeeders();
  Step();
  // An unturned object points along +z. The distance covers all four components at once, so w has
  // to be 0 as well.
  EXPECT_NEAR(glm::distance(Shaders().GetGlobalVector("AGW_WindDirection"), Vec4(0, 0, 1, 0)), 0,
              1e-5f);
  // A yaw of 90 degrees carries +z onto +x. The global is read only after another Step(), since
  // the feeder passes on the new direction during a frame.
  Named("Wind").SetEuler(Vec3(0, 90, 0));
  Step();
  EXPECT_NEAR(glm::distance(Shaders().GetGlobalVector("AGW_WindDirection"), Vec4(1, 0, 0, 0)), 0,
              1e-5f);
}

TEST_F(Environment, FlagsSwitchTintAndWindEveryFrame) {
  LoadAllFeeders();
  // Both flags are cleared before the first frame, so that frame must already report 0 although
  // the defaults give 1.
  The<Battle::AGGlobalSettings>("Settings").EnableTintColor = false;
  The<Battle::AGGlobalWind>("Wind").EnableGlobalWind = false;
  Step();
  EXPECT_EQ(Shaders().GetGlobalFloat("AG_TintToggle"), 0);
  EXPECT_EQ(Shaders().GetGlobalFloat("AGW_WindToggle"), 0);
  // Changed after a frame has run, so values sent once at start would fail here. The speed of 7
  // differs from the default of 4.
  The<Battle::AGGlobalWind>("Wind").EnableGlobalWind = true;
  The<Battle::AGGlobalWind>("Wind").WindGrassSpeed = 7;
  Step();
  EXPECT_EQ(Shaders().GetGlobalFloat("AGW_WindToggle"), 1);
  EXPECT_EQ(Shaders().GetGlobalFloat("AGW_WindGrassSpeed"), 7);
}

TEST_F(Environment, AFeederNeedsItsMarkerAndStandsAloneOnItsObject) {
  EXPECT_NE(ErrorFrom([&] {
              LoadObjects(R"([{"name": "Bare", "components": {"AGGlobalWind": {}}}])");
            }).find("mesh renderer"),
            std::string::npos);
  // The object has a renderer, so the refusal can come only from the repeated kind. The #2 suffix
  // keeps the two JSON keys distinct while naming the same component.
  EXPECT_NE(ErrorFrom([&] {
              LoadObjects(R"([{"name": "Twice", "components": {"MeshRenderer": {},
                  "AGGlobalSnowTree": {}, "AGGlobalSnowTree#2": {}}}])");
            }).find("one environment feeder"),
            std::string::npos);
  // Different kinds may share an object.
  LoadObjects(R"([{"name": "Both", "components": {"MeshRenderer": {},
      "AGGlobalSnowTree": {}, "AGGlobalSnowGrass": {}}}])");
  Step();
  EXPECT_EQ(Shaders().GetGlobalFloat("AGT_SnowIntensity"), 1);
  EXPECT_EQ(Shaders().GetGlobalFloat("AGG_SnowIntensity"), 1);
  TakeErrors();
}

/// The panel: a canvas with sliders, over a scene with a bending wind and a foliage material.
class WindPanel : public WorldTest {
 protected:
  // Only loads the scene. The panel starts in the first Step() of each test, so the slider values
  // given here are what it finds at that moment.
  void SetUp() override {
    // Each slider starts apart from the others, so a value is seen to come from its own slider.
    std::string sliders;
    // Counts up by halves in the order of the names: Speed 0.5, Frequency 1, and so on to Ambient
    // 4.5 and Shadow 5. Halves are exact in a float, and all of them stay inside the slider range
    // of 0 to 10.
    float value = 0.5f;
    for (const char* name : {"Speed", "Frequency", "Bend", "LocalSpeed", "LocalScale",
                             "LocalIntensity", "Strength", "Scattering", "Ambient", "Shadow"}) {
      sliders += fmt::format(
          R"({{"name": "{}", "components": {{"RectTransform": {{}},
              "Slider": {{"minValue": 0, "maxValue": 10, "value": {}}}}}}},)",
          name, value);
      value += 0.5f;
    }
    // Every slider is written with a comma after it, and JSON allows none after the last element.
    sliders.pop_back();
    // Breeze gets a speed of 3, which is neither the default of 2.41 nor the 0.5 of the Speed
    // slider, so a slider showing 3 must have taken it from the scene. The "@" entries refer to
    // the slider objects by name.
    LoadObjects(fmt::format(R"([
      {{"name": "Breeze", "components": {{"TSP_WindController": {{"speed": 3}}}}}},
      {{"name": "Panel", "components": {{"Canvas": {{}}, "Wind_UI": {{
          "targetMaterials": ["materials/foliage.json"],
          "speedSlider": "@Speed", "frequencySlider": "@Frequency", "bendSlider": "@Bend",
          "localWindSpeed": "@LocalSpeed", "localWindScale": "@LocalScale",
          "localWindIntensity": "@LocalIntensity", "translucencyStrength": "@Strength",
          "translucencyScattering": "@Scattering", "translucencyAmbient": "@Ambient",
          "translucencyShadow": "@Shadow"}}}},
       "children": [{}]}}])",
                            sliders));
  }
  // The handler is a pointer to a member function, so one loop can call a different method of the
  // panel for each row.
  struct Property {
    const char* slider;
    const char* property;
    void (Battle::Wind_UI::*handler)();
  };
  /// The material properties, each with its slider and the handler that copies it.
  static constexpr Property kProperties[] = {
      {"Ambient", "_TransAmbient", &Battle::Wind_UI::Update_TranslucencyAmbient},
      {"Shadow", "_TransShadow", &Battle::Wind_UI::Update_TranslucencyShadow},
      {"Scattering", "_TransScattering", &Battle::Wind_UI::Update_TranslucencyScattering},
      {"Strength", "_TransStrength", &Battle::Wind_UI::Update_TranslucencyStrength},
      {"LocalSpeed", "_LocalWindSpeed", &Battle::Wind_UI::Update_LocalWindSpeed},
      {"LocalScale", "_LocalWindScale", &Battle::Wind_UI::Update_LocalWindScale},
      {"LocalIntensity", "_LocalWindIntensity", &Battle::Wind_UI::Update_LocalWindIntensity}};

  Slider& SliderNamed(std::string_view name) { return The<Slider>(name); }
  // Goes through the panel's own list, so the tests look at the material the panel holds. The list
  // must not be empty; SetUp() puts one material in it.
  Material& Foliage() { return *The<Battle::Wind_UI>("Panel").targetMaterials.front(); }
};

TEST_F(WindPanel, StartsFromTheSceneWindAndPutsItsSlidersOnTheMaterials) {
  Step();
  // Values flow two ways at start: these three sliders take over the wind's values, replacing
  // their loaded 0.5, 1 and 1.5, while the other seven keep theirs and pass them to the material.
  EXPECT_FLOAT_EQ(SliderNamed("Speed").Value(), 3);
  EXPECT_FLOAT_EQ(SliderNamed("Frequency").Value(), 0.047f);
  EXPECT_FLOAT_EQ(SliderNamed("Bend").Value(), 0.047f);
  for (const Property& p : kProperties)
    EXPECT_FLOAT_EQ(Foliage().GetFloat(p.property), SliderNamed(p.slider).Value()) << p.property;
}

TEST_F(WindPanel, EachHandlerCopiesItsSliderToItsTarget) {
  Step();
  auto& panel = The<Battle::Wind_UI>("Panel");
  auto& wind = The<Battle::TSP_WindController>("Breeze");
  SliderNamed("Speed").SetValue(6);
  SliderNamed("Bend").SetValue(2);
  SliderNamed("Frequency").SetValue(0.3f);
  // Gives 7, 7.25 and so on up to 8.5, all within the slider range and above every starting value,
  // so a property that was not updated cannot match.
  for (std::size_t i = 0; i < std::size(kProperties); ++i)
    SliderNamed(kProperties[i].slider).SetValue(7 + 0.25f * static_cast<float>(i));
  // The handlers run only when called, as the panel's controls do.
  EXPECT_FLOAT_EQ(wind.speed, 3);
  EXPECT_FLOAT_EQ(Foliage().GetFloat("_TransShadow"), 5) << "as the panel started";
  // The Frequency slider has been moved too, but its handler is held back. The wind must still
  // have 0.047 below, which shows that the other two handlers leave that field alone.
  panel.Update_Speed();
  panel.Update_Bend();
  // The wind's own fields are not enough for the check of the WindSpeed global, which the
  // controller refreshes during a frame.
  Step();
  EXPECT_FLOAT_EQ(wind.speed, 6);
  EXPECT_FLOAT_EQ(wind.bendAmount, 2);
  EXPECT_FLOAT_EQ(wind.worldFrequency, 0.047f);
  EXPECT_FLOAT_EQ(GetWorld().Get<Graphics>().GetGlobalFloat("WindSpeed"), 6);
  panel.Update_Frequency();
  EXPECT_FLOAT_EQ(wind.worldFrequency, 0.3f);
  // The inner parentheses are required, because a call binds tighter than .* does. No frame runs
  // before the check, so the handlers must write to the material directly.
  for (const Property& p : kProperties) (panel.*p.handler)();
  for (std::size_t i = 0; i < std::size(kProperties); ++i)
    EXPECT_FLOAT_EQ(Foliage().GetFloat(kProperties[i].property), 7 + 0.25f * static_cast<float>(i))
        << kProperties[i].property;
}

TEST_F(WindPanel, QHidesAndShowsThePanel) {
  Step();
  Input& input = GetWorld().Get<Input>();
  // The second round matters most: the panel must still react to Q while its canvas is disabled,
  // or it could never be shown again.
  for (bool shown : {false, true, false}) {
    input.KeyDown(Key::Q);
    Step();
    // The key is released for a frame so that the next round is a new press. Checking after the
    // release also shows that letting go does not toggle the panel back.
    input.KeyUp(Key::Q);
    Step();
    EXPECT_EQ(The<Canvas>("Panel").IsEnabled(), shown);
  }
}

TEST_F(WindPanel, SwitchesObjectsOnAndOff) {
  Step();
  auto& panel = The<Battle::Wind_UI>("Panel");
  // No Step() follows either call, so the switch must take effect at once.
  panel.Disable_Object(&Named("Breeze"));
  EXPECT_FALSE(Named("Breeze").IsActiveSelf());
  panel.Enable_Object(&Named("Breeze"));
  EXPECT_TRUE(Named("Breeze").IsActiveSelf());
}

}  // namespace
}  // namespace Tests
