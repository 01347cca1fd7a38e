// The sample scene that CI draws and clicks, run here in a world with no window or devices.
#include "engine/audio/audio_source.h"
#include "engine/input/input.h"
#include "engine/physics/rigidbody.h"
#include "engine/ui/label.h"
#include "samples/click_counter.h"
#include "tests/support/world_test.h"

namespace Tests {
namespace {

class SampleScene : public WorldTest {
 protected:
  void SetUp() override { GetWorld().LoadScene(std::string("sample")); }
};

TEST_F(SampleScene, ItsShapesFallAndComeToRestOnTheGround) {
  struct Case {
    const char* name;
    float restingHeight;  ///< Of the middle, above the ground's top at 0.
  };
  for (const Case& c : {Case{"Crate", 0.5f}, Case{"Tower", 1.0f}, Case{"Ball", 0.8f}}) {
    EXPECT_GT(Named(c.name).Position().y, c.restingHeight) << c.name;
  }
  Run(4);
  for (const Case& c : {Case{"Crate", 0.5f}, Case{"Tower", 1.0f}, Case{"Ball", 0.8f}}) {
    EXPECT_NEAR(Named(c.name).Position().y, c.restingHeight, 0.1f) << c.name;
    EXPECT_LT(glm::length(The<Rigidbody>(c.name).Velocity()), 0.1f) << c.name;
  }
}

TEST_F(SampleScene, ItsButtonCountsClicksOnItAndNoOthers) {
  Step();
  struct Case {
    Vec2 pixels;  ///< From the bottom left of the 540x960 screen.
    int presses;
  };
  // The button stands 200 pixels up the middle, 340 wide and 120 high, and shrinks a little
  // while held.
  const std::vector<Case> cases = {
      {{270, 200}, 1}, {{270, 480}, 1}, {{120, 200}, 2}, {{90, 200}, 2}, {{270, 255}, 3}};
  for (const Case& c : cases) {
    Input& input = GetWorld().Get<Input>();
    input.PointerDown(Pointer::Mouse(), c.pixels);
    input.PointerUp(Pointer::Mouse(), c.pixels);
    Step(3);
    EXPECT_EQ(The<Samples::ClickCounter>("Counter").Presses(), c.presses)
        << c.pixels.x << ", " << c.pixels.y;
  }
  EXPECT_EQ(The<Label>("Interface/Button/Label").Text(), "Presses: 3");
  EXPECT_TRUE(The<AudioSource>("Sound").IsPlaying());
  EXPECT_EQ(std::count_if(messages.begin(), messages.end(),
                          [](const std::string& m) { return m.find("button pressed") != m.npos; }),
            3);
}

}  // namespace
}  // namespace Tests
