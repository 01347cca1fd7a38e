/*
 * Checks a curve through control points, the component that moves an object along it, and the line
 * drawn from it. Places on the curve are given as a share of its length from 0 to 1 or as a
 * distance, and samples come back in world space. The curve tests compare samples with shapes
 * whose length and direction are known, such as straight lines and a circle. The rider tests run
 * the world for a set time and compare the object's place with speed times time, while the line
 * tests step a frame after each change of points.
 */
#include "engine/spline/spline.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "engine/graphics/line_renderer.h"
#include "engine/scene/object.h"
#include "engine/spline/spline_controller.h"
#include "tests/support/world_test.h"

namespace Tests {
namespace {

class SplineTest : public WorldTest {
 protected:
  // Adds points to a new object at the origin, so local and world coordinates agree until a test
  // moves it.
  Spline& Curve(const std::vector<Vec3>& points) {
    Spline& spline = GetWorld().CreateObject("Route").Add<Spline>();
    spline.SetPoints(points);
    return spline;
  }
};

// Prints the actual point on failure, as the distance alone would not show which way it is off.
void ExpectNear(const Vec3& actual, const Vec3& expected, float tolerance = 1e-3f) {
  EXPECT_LT(glm::distance(actual, expected), tolerance)
      << "(" << actual.x << ", " << actual.y << ", " << actual.z << ")";
}

TEST_F(SplineTest, PassesThroughEveryControlPointInOrder) {
  const std::vector<Vec3> points = {{0, 0, 0}, {4, 0, 1}, {5, 0, 7}, {-3, 2, 9}, {-3, 0, 20}};
  const Spline& spline = Curve(points);
  // Starts below 0 so that the first point, at share 0, passes the strict comparison. Each later
  // point must lie further along the curve.
  float lastPercent = -1;
  for (const Vec3& point : points) {
    const SplineSample nearest = spline.Project(point);
    ExpectNear(nearest.position, point, 1e-2f);
    EXPECT_GT(nearest.percent, lastPercent);
    lastPercent = nearest.percent;
  }
  ExpectNear(spline.Evaluate(0).position, points.front());
  ExpectNear(spline.Evaluate(1).position, points.back());
}

TEST_F(SplineTest, PlacesGoByDistanceHoweverThePointsAreSpaced) {
  // Points 1 and 9 apart on one line: the halfway place is still halfway along.
  const Spline& spline = Curve({{0, 0, 0}, {1, 0, 0}, {10, 0, 0}});
  EXPECT_NEAR(spline.Length(), 10, 1e-3);
  for (float percent : {0.0f, 0.05f, 0.25f, 0.5f, 0.9f, 1.0f}) {
    const SplineSample sample = spline.Evaluate(percent);
    // The middle point is only a tenth of the way along, so a curve that gave each span an equal
    // share would put 0.5 at x = 1 instead of 5.
    ExpectNear(sample.position, {10 * percent, 0, 0}, 5e-3f);
    EXPECT_NEAR(sample.distance, 10 * percent, 1e-3);
    ExpectNear(sample.direction, kRight);
  }
  // Distances before the start or past the end are held to the nearest end.
  ExpectNear(spline.EvaluateAtDistance(-5).position, {0, 0, 0});
  ExpectNear(spline.EvaluateAtDistance(50).position, {10, 0, 0});
}

TEST_F(SplineTest, CurveThroughACircleIsRoundAndAsLongAsTheCircle) {
  constexpr float kRadius = 10;
  std::vector<Vec3> points;
  // Thirteen points, the last on top of the first, make twelve equal arcs. The curve is still
  // open: its ends are not joined smoothly.
  for (int i = 0; i <= 12; ++i) {
    const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / 12;
    points.push_back({kRadius * std::cos(angle), 0, kRadius * std::sin(angle)});
  }
  const Spline& spline = Curve(points);
  // The open ends leave their points straight; in between, the curve is the circle.
  const float from = spline.Project(points[1]).distance, to = spline.Project(points[11]).distance;
  // Points 1 and 11 are ten of the twelve arcs apart: 62.83 * 10 / 12 is about 52.36, with 0.05
  // allowed.
  EXPECT_NEAR(to - from, 2 * std::numbers::pi_v<float> * kRadius * 10 / 12, 0.005f * kRadius);
  for (float distance = from; distance <= to; distance += 0.1f) {
    const SplineSample sample = spline.EvaluateAtDistance(distance);
    EXPECT_NEAR(glm::length(sample.position), kRadius, 0.01f * kRadius);
    // The direction turns smoothly, control points included: always along the circle.
    EXPECT_NEAR(glm::dot(sample.direction, Normalized(sample.position)), 0, 0.05f);
  }
}

TEST_F(SplineTest, BunchedPointsMakeNoLoop) {
  // Two points close together between two far ones: a plain curve would overshoot and loop.
  const Spline& spline = Curve({{0, 0, 0}, {10, 0, 0}, {10.2f, 0, 0.2f}, {10.4f, 0, 10}});
  for (float percent = 0; percent < 1; percent += 0.005f) {
    const SplineSample sample = spline.Evaluate(percent);
    // The points reach x = 10.4 and go no lower than z = 0, so the curve may stray by 0.2 and 0.3
    // at the most.
    EXPECT_LT(sample.position.x, 10.6f);
    EXPECT_GT(sample.position.z, -0.3f);
  }
}

TEST_F(SplineTest, ProjectFindsTheNearestPlace) {
  const Spline& spline = Curve({{0, 0, 0}, {10, 0, 0}, {20, 0, 0}});
  const SplineSample nearest = spline.Project({13, 0, 5});
  ExpectNear(nearest.position, {13, 0, 0}, 1e-2f);
  // The foot of (13, 0, 5) on the line is x = 13, and 13 / 20 = 0.65. Points beyond the ends
  // project onto the ends.
  EXPECT_NEAR(nearest.percent, 0.65f, 1e-3);
  EXPECT_NEAR(spline.Project({-4, 0, 3}).percent, 0, 1e-6);
  EXPECT_NEAR(spline.Project({25, 0, 0}).percent, 1, 1e-6);
}

TEST_F(SplineTest, CurveMovesWithItsObjectAndTakesWorldPoints) {
  Spline& spline = Curve({{0, 0, 0}, {0, 0, 10}});
  Object& route = spline.GetObject();
  route.SetPosition({5, 0, 0});
  route.SetEuler({0, 90, 0});
  // A quarter turn about the up axis carries the local end (0, 0, 10) to (10, 0, 0), and the
  // object's own 5 makes 15.
  ExpectNear(spline.Evaluate(1).position, {15, 0, 0});

  spline.AddPoint({15, 0, 10});
  // The added point is given in world space and comes back unchanged, although the object is moved
  // and turned.
  ExpectNear(spline.WorldPoint(2), {15, 0, 10});
  // The straight legs are 10 each, so a smooth curve through the three points is a little longer
  // than 20.
  EXPECT_GT(spline.Length(), 20);  // Round the corner, through all three points.
  EXPECT_LT(spline.Length(), 21);
  EXPECT_NE(ErrorFrom([&] { spline.WorldPoint(3); }).find("no point 3"), std::string::npos);
}

TEST_F(SplineTest, FewerThanTwoPointsMakeACurveOfNoLength) {
  Spline& spline = Curve({});
  spline.GetObject().SetPosition({1, 2, 3});
  EXPECT_EQ(spline.Length(), 0);
  // With no points the curve stands at its object's position. With one it stands at that point,
  // whatever share is asked for.
  ExpectNear(spline.Evaluate(0.5f).position, {1, 2, 3});
  spline.AddPoint({4, 0, 4});
  ExpectNear(spline.Evaluate(0.7f).position, {4, 0, 4});
  ExpectNear(spline.Project({0, 0, 0}).position, {4, 0, 4});
  spline.ClearPoints();
  EXPECT_EQ(spline.PointCount(), 0);
}

class SplineControllerTest : public WorldTest {
 protected:
  // The settings are pasted in after the spline field, so a text that is not empty has to begin
  // with a comma.
  SplineController& Rider(const std::string& settings) {
    LoadObjects(R"([{"name": "Route", "components": {"Spline": {"points": [[0,0,0], [10,0,0]]}}},
                    {"name": "Hand", "components": {"SplineController": {"spline": "@Route")" +
                settings + "}}}]");
    return The<SplineController>("Hand");
  }
  float HandX() { return Named("Hand").Position().x; }
};

TEST_F(SplineControllerTest, MovesAtItsSpeedAndStopsAtTheEnd) {
  SplineController& rider = Rider(R"(, "speed": 5)");
  // The rider is put on the curve when it loads, before any frame has run.
  EXPECT_EQ(HandX(), 0);
  Run(1);
  // The position is a share of the curve: 5 units in the first second out of 10 is 0.5.
  EXPECT_NEAR(rider.Position(), 0.5f, 1e-3);
  EXPECT_NEAR(HandX(), 5, 1e-2);
  EXPECT_FALSE(rider.IsAtEnd());
  Run(2);
  // Three seconds would cover 15 units, so the rider is held at the end and reads exactly 1.
  EXPECT_EQ(rider.Position(), 1);
  EXPECT_TRUE(rider.IsAtEnd());
  EXPECT_NEAR(HandX(), 10, 1e-3);

  rider.SetPosition(0);  // Back to the start at once, and off again.
  EXPECT_EQ(HandX(), 0);
  Run(0.5f);
  EXPECT_NEAR(HandX(), 2.5f, 1e-2);
}

TEST_F(SplineControllerTest, StopsWithoutSpeedOrFollowAndCountsScaledTime) {
  SplineController& rider = Rider(R"(, "speed": 5, "position": 0.2)");
  EXPECT_NEAR(HandX(), 2, 1e-3);
  rider.follow = false;
  Run(1);
  EXPECT_NEAR(HandX(), 2, 1e-3);
  rider.follow = true;
  rider.speed = 0;
  Run(1);
  EXPECT_NEAR(HandX(), 2, 1e-3);
  rider.speed = 5;
  GetWorld().GetTime().SetScale(0.5f);
  Step();
  Run(1);
  // At half scale, one second at speed 5 covers 2.5, from 2 to 4.5. The wider tolerance leaves
  // room for the additional Step.
  EXPECT_NEAR(HandX(), 4.5f, 0.05f);
}

TEST_F(SplineControllerTest, LoopsAndGoesBackwards) {
  SplineController& rider =
      Rider(R"(, "speed": -4, "loop": true, "position": 0.5, "faceAlong": true)");
  Run(0.5f);
  // Half a second at -4 goes from 5 back to 3. The object faces the way it moves, not the way the
  // curve runs.
  EXPECT_NEAR(HandX(), 3, 1e-2);
  ExpectNear(Named("Hand").Forward(), -kRight);
  Run(1);
  // From 3, another 4 back is -1, which wraps round to 9 on a curve 10 long.
  EXPECT_NEAR(rider.Position(), 0.9f, 1e-3);
  rider.loop = false;
  Run(3);
  // Without the loop, 12 units back from 9 stop at the start, which counts as the end when the
  // speed is negative.
  EXPECT_EQ(rider.Position(), 0);
  EXPECT_TRUE(rider.IsAtEnd());
}

TEST_F(SplineControllerTest, RefusesToMoveItsOwnSpline) {
  LoadObjects(R"([{"name": "Route", "components": {"Spline": {"points": [[0,0,0], [1,0,0]]}}}])");
  Object& route = Named("Route");
  const std::string error = ErrorFrom([&] {
    // The spline is set in the setup function, so it is already in place when the lifecycle step
    // checks it.
    route.Add<SplineController>(
        [&](SplineController& rider) { rider.spline = &route.Require<Spline>(); });
  });
  // The error reaches the log as the lifecycle step fails.
  const std::vector<std::string> errors = TakeErrors();
  ASSERT_EQ(errors.size(), 1u) << error;
  EXPECT_NE(errors[0].find("cannot move the object that carries its spline"), std::string::npos);
}

}  // namespace
}  // namespace Tests

namespace Tests {
namespace {

class SplineLineTest : public WorldTest {};

TEST_F(SplineLineTest, LineFollowsTheCurveAsPointsAreAdded) {
  LoadObjects(R"([{"name": "Route", "components": {"Spline": {}, "LineRenderer": {},
                                                    "SplineLine": {"spacing": 0.5}}}])");
  Spline& spline = The<Spline>("Route");
  const LineRenderer& line = The<LineRenderer>("Route");
  Step();
  // A spline with no points gives an empty line rather than a single dot at the object.
  EXPECT_EQ(line.PositionCount(), 0);

  spline.AddPoint({0, 0.1f, 0});
  spline.AddPoint({0, 0.101f, 4});
  Step();
  // The curve is about 4 long, and a spacing of 0.5 cuts it into 8 pieces with 9 ends. Number 4 is
  // therefore the middle one, compared with the share 0.5.
  ASSERT_EQ(line.PositionCount(), 9);
  EXPECT_LT(glm::distance(line.GetPosition(4), spline.Evaluate(0.5f).position), 1e-4f);

  spline.AddPoint({4, 0.102f, 4});
  Step();
  // Both legs together are longer than 8, so at least 16 pieces are needed, which have 17 ends.
  // The last one must lie on the last control point.
  EXPECT_GT(line.PositionCount(), 16);
  EXPECT_LT(glm::distance(line.GetPosition(line.PositionCount() - 1), Vec3(4, 0.102f, 4)), 1e-4f);

  spline.ClearPoints();
  Step();
  // Clearing the points has to empty the line too; otherwise the old curve would stay drawn.
  EXPECT_EQ(line.PositionCount(), 0);
}

}  // namespace
}  // namespace Tests
