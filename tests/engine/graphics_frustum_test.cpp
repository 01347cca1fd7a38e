#include <gtest/gtest.h>

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/graphics/frustum.h"

namespace Tests {
namespace {

using Engine::Bounds;
using Engine::Frustum;
using Engine::Vec3;

struct ShadowCase {
  const char* what;
  Vec3 at;       ///< The middle of a box half a unit on a side.
  Vec3 light;    ///< The way the light travels.
  bool isSeen;   ///< The box itself.
  bool shadows;  ///< The box or the shadow it casts.
};

// A view along +z of x and y from -1 to 1, from 0.1 to 10 units out.
TEST(Frustum, ABoxOutOfViewMayStillShadowItUnlessTheLightLeadsAway) {
  const Frustum frustum(glm::orthoLH_NO(-1.0f, 1.0f, -1.0f, 1.0f, 0.1f, 10.0f));
  const ShadowCase cases[] = {
      {"in view", {0, 0, 5}, {0, -1, 0}, true, true},
      {"left, lit toward the view", {-3, 0, 5}, {1, -1, 0}, false, true},
      {"left, lit away from it", {-3, 0, 5}, {-1, -1, 0}, false, false},
      {"left, lit straight down", {-3, 0, 5}, {0, -1, 0}, false, false},
      {"above, lit down into it", {0, 3, 5}, {0, -1, 0}, false, true},
      {"below, lit down", {0, -3, 5}, {0, -1, 0}, false, false},
      {"behind the eye, lit forward", {0, 0, -5}, {0, 0, 1}, false, true},
      {"beyond the far end, lit farther", {0, 0, 15}, {0, -0.5f, 1}, false, false},
  };
  for (const ShadowCase& c : cases) {
    const Bounds box{c.at - Vec3(0.25f), c.at + Vec3(0.25f)};
    EXPECT_EQ(frustum.Intersects(box), c.isSeen) << c.what;
    EXPECT_EQ(frustum.MayShadow(box, c.light), c.shadows) << c.what;
  }
}

}  // namespace
}  // namespace Tests
