#include <gmock/gmock.h>

#include <cmath>

#include "framework/core/collections.h"
#include "framework/core/debug_only.h"
#include "framework/core/matt.h"
#include "framework/core/process_anim.h"
#include "framework/core/rand.h"

namespace Tests {
namespace {

using namespace Corvane;  // NOLINT(google-build-using-namespace)

constexpr int kDraws = 10000;

TEST(Rand, IntegerDrawsStayWithinTheirBounds) {
  for (int i = 0; i < 100; ++i) {
    EXPECT_EQ(Rand::Int(1), 0);
    EXPECT_EQ(Rand::Int(0), 0);
    EXPECT_EQ(Rand::Int(3, 3), 3);
    const int value = Rand::Int(-2, 2);
    EXPECT_TRUE(value >= -2 && value < 2) << value;
  }
  EXPECT_THROW(Rand::Int(-1), std::exception);
  EXPECT_THROW(Rand::Int(5, 3), std::exception);
}

TEST(Rand, BoolIsTrueOneTimeMoreInAHundredThanAsked) {
  struct Case {
    int percentage;
    int lowest, highest;  // Of kDraws.
  };
  for (const Case& c : {Case{-1, 0, 0}, Case{0, 40, 160}, Case{50, 4800, 5400},
                        Case{99, kDraws, kDraws}, Case{100, kDraws, kDraws}}) {
    int trues = 0;
    for (int i = 0; i < kDraws; ++i) trues += Rand::Bool(c.percentage) ? 1 : 0;
    EXPECT_GE(trues, c.lowest) << c.percentage;
    EXPECT_LE(trues, c.highest) << c.percentage;
  }
}

TEST(Rand, IntWithoutNeedsAPossibleResult) {
  for (int i = 0; i < 100; ++i) {
    EXPECT_EQ(Rand::Int_without(3, std::vector<int>{0, 2}), 1);
    EXPECT_EQ(Rand::Int_without(2, 0), 1);
  }
  EXPECT_THROW(Rand::Int_without(1, 0), std::exception);
  EXPECT_THROW(Rand::Int_without(0, 0), std::exception);
  EXPECT_THROW(Rand::Int_without(3, std::vector<int>{2, 0, 1}), std::exception);
  EXPECT_THROW(Rand::Int_without(-1, 5), std::exception);
}

TEST(Rand, DiscPointsLieWithinTheSquareRootOfTheDistance) {
  EXPECT_EQ(Rand::Vector3Rounnd_y0(0), Vec3(0));
  float farthest = 0;
  for (int i = 0; i < kDraws; ++i) {
    const Vec3 point = Rand::Vector3Rounnd_y0(4);
    EXPECT_EQ(point.y, 0);
    farthest = std::max(farthest, glm::length(point));
  }
  EXPECT_LE(farthest, 2.0001f);
  EXPECT_GT(farthest, 1.9f);
}

TEST(Rand, QuaternionsAreRotations) {
  for (int i = 0; i < kDraws; ++i) {
    const Quat q = Rand::Quaternion();
    ASSERT_TRUE(std::isfinite(q.w) && std::isfinite(q.x) && std::isfinite(q.y) &&
                std::isfinite(q.z));
    ASSERT_NEAR(glm::length(q), 1, 1e-4);
  }
}

TEST(Rand, UniqueIntMarksWhatItReturns) {
  std::vector<bool> marked(4, false);
  for (int i = 0; i < 4; ++i) {
    const int index = Rand::uniqueInt(marked, 1000);
    EXPECT_TRUE(marked.at(index));
  }
  EXPECT_THAT(marked, testing::Each(true));
  std::vector<bool> none;
  EXPECT_THROW(Rand::uniqueInt(none, 3), std::exception);
  std::vector<bool> two(2, false);
  EXPECT_EQ(Rand::uniqueInt(two, 0), 1);  // No draw at all.
}

TEST(Matt, GetY2IsTheLineClampedAtItsEnds) {
  struct Case {
    float x1, x2, x3, y1, y3, expected;
  };
  for (const Case& c : {Case{0, 0, 10, 5, 7, 5}, Case{0, 10, 10, 5, 7, 7}, Case{0, 5, 10, 5, 7, 6},
                        Case{0, -3, 10, 5, 7, 5}, Case{0, 30, 10, 5, 7, 7}, Case{4, 4, 4, 1, 2, 1},
                        Case{4, 5, 4, 1, 2, 2}, Case{4, 3, 2, 1, 2, 1}}) {
    EXPECT_EQ(Matt::Get_Y2(c.x1, c.x2, c.x3, c.y1, c.y3), c.expected)
        << c.x1 << " " << c.x2 << " " << c.x3;
  }
}

TEST(Matt, ToleranceIsStrict) {
  EXPECT_FALSE(Matt::Identical_float(1, 1, 0));
  EXPECT_TRUE(Matt::Identical_float(1, 1.4f, 0.5f));
  EXPECT_TRUE(Matt::Identical_vektor(Vec2(1, 2), Vec2(1, 2), 0.5f));
  EXPECT_FALSE(Matt::Identical_vektor(Vec2(1, 2.5f), Vec2(1, 2), 0.5f));
  EXPECT_FALSE(Matt::Identical_vektor(Vec3(1, 2, 3.5f), Vec3(1, 2, 3), 0.5f));
  EXPECT_TRUE(Matt::Identical_color(Color{0.1f, 0.2f, 0.3f, 0}, Color{0.1f, 0.2f, 0.3f, 1}, 0.01f));
}

TEST(Matt, AnglesAreMeasuredFromTheirOwnAxis) {
  EXPECT_FLOAT_EQ(Matt::Get_cornerFromVektor_right0(Vec2(0, 1)), 90);
  EXPECT_FLOAT_EQ(Matt::Get_cornerFromVektor_right0(Vec2(-1, -0.0f)), -180);
  EXPECT_FLOAT_EQ(Matt::Get_cornerFromVektor_up0(Vec2(1, 0)), 90);
  EXPECT_FLOAT_EQ(Matt::Get_cornerFromVektor_bottom0(Vec2(0, -1)), 0);
  EXPECT_FLOAT_EQ(Matt::Get_cornerFromVektor_bottom0(Vec2(-1, 0)), 90);
  const Vec2 circle = Matt::Get_posOnCirkl(2, 90);
  EXPECT_NEAR(circle.x, 0, 1e-6);
  EXPECT_FLOAT_EQ(circle.y, 2);
}

TEST(Matt, SegmentsCrossOnlyStrictlyBetweenTheirEnds) {
  Vec2 point(9);
  EXPECT_TRUE(Matt::CrossVector2(1, Vec2(0, 0), Vec2(2, 4), point));
  EXPECT_EQ(point, Vec2(1, 2));
  EXPECT_FALSE(Matt::CrossVector2(0, Vec2(0, 0), Vec2(2, 4), point));
  EXPECT_EQ(point, Vec2(0));
  EXPECT_FALSE(Matt::CrossVector2(3, Vec2(3, 0), Vec2(3, 4), point));  // Upright: no division.
  EXPECT_FALSE(Matt::CrossVector2(1, Vec2(2, 4), Vec2(0, 0), point));  // The left end comes first.
  EXPECT_TRUE(Matt::CrossVector2_YY(2, Vec2(0, 0), Vec2(2, 4), point));
  EXPECT_EQ(point, Vec2(1, 2));
}

TEST(ProcessAnim, TheTriangleTurnsAtItsBoundsAndTheSawtoothJumpsBack) {
  bool goUp = true;
  float now = 0;
  ProcessAnim::ProcessAnimation(0, 1, 1, goUp, now, 0.6f);
  ProcessAnim::ProcessAnimation(0, 1, 1, goUp, now, 0.6f);
  EXPECT_EQ(now, 1);
  EXPECT_FALSE(goUp);
  ProcessAnim::ProcessAnimation(0, 1, 1, goUp, now, 0.5f);
  EXPECT_FLOAT_EQ(now, 0.5f);

  float saw = 2;
  ProcessAnim::ProcessAnimation2(2, 0, 1, saw, 0.75f);
  EXPECT_FLOAT_EQ(saw, 0.5f);
  ProcessAnim::ProcessAnimation2(2, 0, 1, saw, 0.5f);
  EXPECT_EQ(saw, 2);
  ProcessAnim::ProcessAnimation2(3, 3, 1, saw, 0.5f);
  EXPECT_EQ(saw, 2);
}

TEST(Collections, RemovingBySwappingKeepsNoOrder) {
  std::vector<std::string> list{"a", "b", "c"};
  ListExtensions::RemoveAtOptimized(list, 0);
  EXPECT_THAT(list, testing::ElementsAre("c", "b"));
  ListExtensions::RemoveAtOptimized(list, 1);
  EXPECT_THAT(list, testing::ElementsAre("c"));
  EXPECT_THROW(ListExtensions::RemoveAtOptimized(list, std::string("x")), std::out_of_range);
  EXPECT_THROW(ListExtensions::RemoveAtOptimized(list, -1), std::out_of_range);

  const std::vector<int> empty;
  EXPECT_THAT(ArrayExtensions::Add(empty, 7), testing::ElementsAre(7));
  EXPECT_TRUE(empty.empty());
  EXPECT_THAT(ArrayExtensions::Remove(std::vector<int>{1, 2, 1}, 1), testing::ElementsAre(2, 1));

  std::vector<int> deck{1, 2, 3, 4, 5, 6};
  ListExtensions::Randomizer(deck);
  EXPECT_THAT(deck, testing::UnorderedElementsAre(1, 2, 3, 4, 5, 6));
}

TEST(DebugOnly, NumbersAreWrittenShort) {
  const std::vector<std::pair<float, std::string>> cases = {
      {0.5f, ".5"},   {0, ""},    {0.001f, ""},  {1.234f, "1.23"},
      {-0.5f, "-.5"}, {10, "10"}, {2.999f, "3"}, {-10.25f, "-10.25"}};
  for (const auto& [value, text] : cases) EXPECT_EQ(DebugOnly::ShortNumber(value), text) << value;
  EXPECT_EQ(DebugOnly::ShortVector(Vec2(1.5f, 0)), "(1.5, )");
}

TEST(DebugOnly, ChecksReachTheLogOnlyInDebugBuilds) {
  std::vector<std::string> lines;
  const Log::Redirect redirect([&](Log::Level, const std::string& line) { lines.push_back(line); });
  DebugOnly::Check(true, "fine");
  DebugOnly::Check(false, "broken");
  DebugOnly::List(std::vector<int>{4, 5});
  if (DebugOnly::kIsOn) {
    EXPECT_THAT(lines, testing::ElementsAre("Debug check failed: broken", "0 - 4 ...1 - 5 ..."));
  } else {
    EXPECT_TRUE(lines.empty());
  }
}

}  // namespace
}  // namespace Tests
