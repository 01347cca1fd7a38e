/*
 * Checks how a camera converts between world, screen and viewport, and which camera counts as the
 * main one. The conversion tests run once for each camera listed further down, loaded from JSON
 * into a fresh world, so perspective, rolled and orthographic views meet the same expectations.
 * They go out and back and compare the ends, or use points whose pixel is known from the 540 by
 * 960 screen.
 */
#include "engine/graphics/camera.h"
#include "tests/support/world_test.h"

namespace Tests {
namespace {

struct CameraCase {
  const char* name;
  const char* camera;  ///< The object's JSON.
};

class CameraConversions : public WorldTest, public testing::WithParamInterface<CameraCase> {
 protected:
  // Each case must hold one usable camera, since the result of Main is dereferenced unchecked; it
  // returns null when there is none.
  Camera& MakeCamera() {
    LoadObjects(fmt::format("[{}]", GetParam().camera));
    Step();
    return *Camera::Main(GetWorld());
  }
};

// Screen points count pixels from the bottom left, with the depth along the view as z.
TEST_P(CameraConversions, GoFromWorldToScreenAndBack) {
  const Camera& camera = MakeCamera();
  for (const Vec3& point : {Vec3(0, 0, 0), Vec3(3, 1, -2), Vec3(-8, 0, 12), Vec3(1, 4, 20)}) {
    const Vec3 screen = camera.WorldToScreenPoint(point);
    // The points have to lie in front of every camera in the list, so a new camera must be placed
    // with them in view depth.
    ASSERT_GT(screen.z, 0) << "in front";
    const Vec3 back = camera.ScreenToWorldPoint(screen);
    EXPECT_NEAR(glm::distance(back, point), 0, 1e-3) << point.x << " " << point.y;

    const Ray ray = camera.ScreenPointToRay(screen);
    // Finds the point on the ray nearest to the given one by projecting onto the direction, which
    // works only if that has length 1. If the ray passes through the point, both are the same.
    const Vec3 along = ray.origin + ray.direction * glm::dot(point - ray.origin, ray.direction);
    EXPECT_NEAR(glm::distance(along, point), 0, 1e-3) << "the ray through its pixel meets it";
  }
}

TEST_P(CameraConversions, PutRightAndUpTowardHigherPixels) {
  const Camera& camera = MakeCamera();
  const Object& object = camera.GetObject();
  // A point straight ahead falls on the middle of the screen, 540 / 2 = 270 and 960 / 2 = 480, and
  // its z is the 20 units walked.
  const Vec3 ahead = object.Position() + object.Forward() * 20.0f;
  const Vec3 center = camera.WorldToScreenPoint(ahead);
  EXPECT_NEAR(center.x, 270, 0.01);
  EXPECT_NEAR(center.y, 480, 0.01);
  EXPECT_NEAR(center.z, 20, 1e-3);
  EXPECT_GT(camera.WorldToScreenPoint(ahead + object.Right()).x, center.x);
  EXPECT_GT(camera.WorldToScreenPoint(ahead + object.Up()).y, center.y);

  const Ray middle = camera.ScreenPointToRay({270, 480, 0});
  EXPECT_NEAR(glm::dot(middle.direction, object.Forward()), 1, 1e-5);
  // Viewport coordinates run from 0 to 1, so (1, 1) is the top right corner and must come back as
  // pixel (540, 960) at the same depth.
  const Vec3 corner = camera.ViewportToWorldPoint({1, 1, 20});
  EXPECT_NEAR(glm::distance(camera.WorldToScreenPoint(corner), Vec3(540, 960, 20)), 0, 1e-2);
}

// The last argument turns each case's name into the test's suffix, so names must be unique and
// free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Kinds, CameraConversions,
    testing::Values(CameraCase{"Perspective",
                               R"({"name": "Camera", "tag": "MainCamera", "position": [0, 40, -30],
                       "rotation": [60, 0, 0], "components": {"Camera": {"fieldOfView": 50}}})"},
                    CameraCase{"Turned",
                               R"({"name": "Camera", "tag": "MainCamera", "position": [5, 10, -10],
                       "rotation": [30, 40, 10], "components": {"Camera": {}}})"},
                    CameraCase{"Orthographic",
                               R"({"name": "Camera", "tag": "MainCamera", "position": [0, 30, -20],
                       "rotation": [50, -20, 0],
                       "components": {"Camera": {"orthographic": true, "orthographicSize": 12}}})"}),
    [](const auto& info) { return std::string(info.param.name); });

class MainCamera : public WorldTest {};

TEST_F(MainCamera, IsTheTaggedOneElseTheFirst) {
  // The untagged camera comes first and has the greater depth, so neither order nor depth can
  // explain why "Field" wins.
  LoadObjects(R"([{"name": "Ui", "components": {"Camera": {"depth": 5}}},
                  {"name": "Field", "tag": "MainCamera", "components": {"Camera": {}}}])");
  EXPECT_EQ(&Camera::Main(GetWorld())->GetObject(), &Named("Field"));
  Named("Field").SetActive(false);
  EXPECT_EQ(&Camera::Main(GetWorld())->GetObject(), &Named("Ui"));
  Named("Ui").Require<Camera>().SetEnabled(false);
  // An inactive object and a disabled component both rule a camera out; with none left the result
  // is null.
  EXPECT_EQ(Camera::Main(GetWorld()), nullptr);
}

TEST_F(MainCamera, RefusesAFarPlaneBeforeTheNear) {
  const std::string error = ErrorFrom(
      [&] { LoadObjects(R"([{"components": {"Camera": {"nearClip": 5, "farClip": 1}}}])"); });
  EXPECT_NE(error.find("nearClip"), std::string::npos) << error;
}

}  // namespace
}  // namespace Tests
