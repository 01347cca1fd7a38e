// The sample scene that CI draws and clicks, run here in a world with no window or devices.
#include "engine/physics/rigidbody.h"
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

}  // namespace
}  // namespace Tests
