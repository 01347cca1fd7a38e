/*
 * Exercises random draws, number and vector helpers, stepped animation values, list changes and
 * debug texts. Random results can't be compared with fixed ones, so the tests check bounds that
 * hold for every draw, narrow the choice to one possible result, or count outcomes over many draws
 * with a wide tolerance. The animation and swap-removal tests feed the result of one call into the
 * next, so their statements must keep their order. The log test expects different output depending
 * on whether debug checks are on.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <map>
#include <set>
#include <tuple>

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
    // The upper bound is excluded, so 0 is the only result for 1. An empty range, as in the next
    // two checks, yields its lower bound instead of throwing.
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
  // The chance is (percentage + 1) in 100: 0 gives about 100 trues in 10000 draws, 50 about 5100,
  // and 99 already all of them. The windows of 60 and 300 either side are about six standard
  // deviations wide, so chance alone hardly ever fails the test.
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
    // Taking 0 and 2 out of 0..2 leaves only 1, which makes a random draw comparable with a fixed
    // value.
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
  // An argument of 4 means a radius of 2; the extra 0.0001 allows for rounding.
  EXPECT_LE(farthest, 2.0001f);
  // The ring beyond 1.9 holds 1 - (1.9 / 2)², nearly 10%, of the area, so 10000 even draws
  // practically must reach it.
  EXPECT_GT(farthest, 1.9f);
  // Spread evenly over the area: a quarter of the points lie within half the radius.
  int near = 0;
  for (int i = 0; i < kDraws; ++i) near += glm::length(Rand::Vector2Rounnd(4)) < 1 ? 1 : 0;
  // Expects 2500 give or take 400. Drawing the radius itself evenly would put about 5000 points in
  // the inner half and fail here.
  EXPECT_NEAR(near, kDraws / 4, kDraws / 25);
}

// First has the value 0 and is therefore the one Enum_Without_0 must leave out; reordering the
// enumerators changes the sets expected below.
enum class Kind { First, Second, Third };

constexpr auto EnumNames(Kind) {
  return std::to_array<EnumName<Kind>>(
      {{"first", Kind::First}, {"second", Kind::Second}, {"third", Kind::Third}});
}

TEST(Rand, OtherDrawsKeepToTheirRanges) {
  std::set<int> letters;
  std::set<Kind> kinds, allowed;
  for (int i = 0; i < kDraws; ++i) {
    const float f = Rand::Float(2);
    const float g = Rand::Float(-3, -1);
    ASSERT_TRUE(f >= 0 && f <= 2 && g >= -3 && g <= -1) << f << " " << g;
    letters.insert(Rand::Char());
    kinds.insert(Rand::Enum_Without_0<Kind>());
    allowed.insert(Rand::Enum_Without<Kind>({Kind::Second}));
    const Color color = Rand::Color();
    ASSERT_EQ(color.a, 1);
    ASSERT_TRUE(color.r >= 0 && color.r <= 1 && color.b >= 0 && color.b <= 1);
    const Color hue = Rand::ColorHSV();  // Full saturation and value.
    // At full saturation and value, any hue has its largest channel at 1 and its smallest at 0.
    ASSERT_FLOAT_EQ(std::max({hue.r, hue.g, hue.b}), 1);
    ASSERT_FLOAT_EQ(std::min({hue.r, hue.g, hue.b}), 0);
  }
  // Together with the two ends checked next, 32 different values leave no gap: 1071 - 1040 + 1 =
  // 32.
  EXPECT_EQ(letters.size(), 32u);
  EXPECT_EQ(*letters.begin(), 1040);
  EXPECT_EQ(*letters.rbegin(), 1071);
  EXPECT_EQ(kinds, (std::set<Kind>{Kind::Second, Kind::Third}));
  EXPECT_EQ(allowed, (std::set<Kind>{Kind::First, Kind::Third}));
  EXPECT_THROW(Rand::Enum_Without<Kind>({Kind::First, Kind::Second, Kind::Third}), std::exception);
}

TEST(Rand, QuaternionsAreRotations) {
  for (int i = 0; i < kDraws; ++i) {
    const Quat q = Rand::Quaternion();
    // Dividing by a zero length while normalising would show up here as a part that is not finite.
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
  // Four calls fill four slots only if none of them returns an index that was already marked.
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
  // x2 is the position asked for: 5 lies halfway between 0 and 10, so the result is halfway from 5
  // to 7, which is 6. When x1 equals x3 there is no slope, and x2 beyond them gives y3, otherwise
  // y1. In the last case the ends are reversed, and 3 counts as before x1 = 4, giving y1 rather
  // than 1.5.
  for (const Case& c : {Case{0, 0, 10, 5, 7, 5}, Case{0, 10, 10, 5, 7, 7}, Case{0, 5, 10, 5, 7, 6},
                        Case{0, -3, 10, 5, 7, 5}, Case{0, 30, 10, 5, 7, 7}, Case{4, 4, 4, 1, 2, 1},
                        Case{4, 5, 4, 1, 2, 2}, Case{4, 3, 2, 1, 2, 1}}) {
    EXPECT_EQ(Matt::Get_Y2(c.x1, c.x2, c.x3, c.y1, c.y3), c.expected)
        << c.x1 << " " << c.x2 << " " << c.x3;
  }
}

TEST(Matt, ToleranceIsStrict) {
  // The difference must be less than the tolerance, so with a tolerance of 0 even equal values do
  // not match.
  EXPECT_FALSE(Matt::Identical_float(1, 1, 0));
  EXPECT_TRUE(Matt::Identical_float(1, 1.4f, 0.5f));
  EXPECT_TRUE(Matt::Identical_float(1, 0.6f, 0.5f));
  EXPECT_FALSE(Matt::Identical_float(0.5f, 1, 0.5f));  // Exactly p below.
  EXPECT_FALSE(Matt::Identical_float(1.5f, 1, 0.5f));  // Exactly p above.
  EXPECT_TRUE(Matt::Identical_vektor(Vec2(1, 2), Vec2(1, 2), 0.5f));
  EXPECT_FALSE(Matt::Identical_vektor(Vec2(1, 2.5f), Vec2(1, 2), 0.5f));
  EXPECT_FALSE(Matt::Identical_vektor(Vec2(0.5f, 2), Vec2(1, 2), 0.5f));
  EXPECT_TRUE(Matt::Identical_vektor(Vec3(1, 2, 3.4f), Vec3(1, 2, 3), 0.5f));
  EXPECT_FALSE(Matt::Identical_vektor(Vec3(1, 2, 3.5f), Vec3(1, 2, 3), 0.5f));
  EXPECT_FALSE(Matt::Identical_vektor(Vec3(1, 1.5f, 3), Vec3(1, 2, 3), 0.5f));
  // Alpha takes no part in the comparison: 0 against 1 still matches.
  EXPECT_TRUE(Matt::Identical_color(Color{0.1f, 0.2f, 0.3f, 0}, Color{0.1f, 0.2f, 0.3f, 1}, 0.01f));
  EXPECT_FALSE(Matt::Identical_color(Color{0.1f, 0.2f, 0.3f}, Color{0.1f, 0.2f, 0.35f}, 0.01f));
}

TEST(Matt, AnglesAreMeasuredFromTheirOwnAxis) {
  EXPECT_FLOAT_EQ(Matt::Get_cornerFromVektor_right0(Vec2(0, 1)), 90);
  // The negative zero matters: it selects -180 where a positive zero would give 180, as with
  // atan2.
  EXPECT_FLOAT_EQ(Matt::Get_cornerFromVektor_right0(Vec2(-1, -0.0f)), -180);
  EXPECT_FLOAT_EQ(Matt::Get_cornerFromVektor_up0(Vec2(1, 0)), 90);
  EXPECT_FLOAT_EQ(Matt::Get_cornerFromVektor_bottom0(Vec2(0, -1)), 0);
  // Counted clockwise from straight down, so left is at 90.
  EXPECT_FLOAT_EQ(Matt::Get_cornerFromVektor_bottom0(Vec2(-1, 0)), 90);
  const Vec2 circle = Matt::Get_posOnCirkl(2, 90);
  EXPECT_NEAR(circle.x, 0, 1e-6);
  EXPECT_FLOAT_EQ(circle.y, 2);
  // A direction turned clockwise, as a unit vector.
  for (const auto& [from, angle, to] :
       {std::tuple{Vec2(0, 1), 0.0f, Vec2(0, 1)}, std::tuple{Vec2(0, 3), 90.0f, Vec2(1, 0)},
        std::tuple{Vec2(1, 0), 90.0f, Vec2(0, -1)}}) {
    const Vec2 turned = Matt::Get_newVector(from, angle);
    EXPECT_NEAR(turned.x, to.x, 1e-5) << angle;
    EXPECT_NEAR(turned.y, to.y, 1e-5) << angle;
  }
}

TEST(Matt, SegmentsCrossOnlyStrictlyBetweenTheirEnds) {
  Vec2 point(9);
  EXPECT_TRUE(Matt::CrossVector2(1, Vec2(0, 0), Vec2(2, 4), point));
  EXPECT_EQ(point, Vec2(1, 2));
  // An end of the segment does not count as a crossing, yet point is overwritten all the same.
  // Callers must go by the returned value.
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
  // 0.6 + 0.6 passes the upper bound. The value stops at 1 and the excess of 0.2 is dropped, not
  // reflected to 0.8.
  ProcessAnim::ProcessAnimation(0, 1, 1, goUp, now, 0.6f);
  EXPECT_EQ(now, 1);
  EXPECT_FALSE(goUp);
  ProcessAnim::ProcessAnimation(0, 1, 1, goUp, now, 0.5f);
  EXPECT_FLOAT_EQ(now, 0.5f);
  ProcessAnim::ProcessAnimation(0, 1, 1, goUp, now, 0.6f);
  EXPECT_EQ(now, 0);
  EXPECT_TRUE(goUp);

  float saw = 2;
  // The third argument is the time for the whole way: 0.75 of it covers 1.5 of the distance 2,
  // leaving 0.5.
  ProcessAnim::ProcessAnimation2(2, 0, 1, saw, 0.75f);
  EXPECT_FLOAT_EQ(saw, 0.5f);
  // Another step of 1 would reach -0.5, past the end, so the value restarts at exactly 2 without
  // carrying the excess over.
  ProcessAnim::ProcessAnimation2(2, 0, 1, saw, 0.5f);
  EXPECT_EQ(saw, 2);
  // With start and end equal the value is left as it was, not set to 3.
  ProcessAnim::ProcessAnimation2(3, 3, 1, saw, 0.5f);
  EXPECT_EQ(saw, 2);
  float rising = 0;
  ProcessAnim::ProcessAnimation2(0, 2, 1, rising, 0.75f);
  EXPECT_FLOAT_EQ(rising, 1.5f);
  ProcessAnim::ProcessAnimation2(0, 2, 1, rising, 0.5f);
  EXPECT_EQ(rising, 0);
}

TEST(Collections, RemovingBySwappingKeepsNoOrder) {
  std::vector<std::string> list{"a", "b", "c"};
  ListExtensions::RemoveAtOptimized(list, 0);
  EXPECT_THAT(list, testing::ElementsAre("c", "b"));
  ListExtensions::RemoveAtOptimized(list, 1);
  EXPECT_THAT(list, testing::ElementsAre("c"));
  // A string selects removal by value, which throws when nothing matches; the integer below
  // selects removal by index.
  EXPECT_THROW(ListExtensions::RemoveAtOptimized(list, std::string("x")), std::out_of_range);
  EXPECT_THROW(ListExtensions::RemoveAtOptimized(list, -1), std::out_of_range);

  const std::vector<int> empty;
  EXPECT_THAT(ArrayExtensions::Add(empty, 7), testing::ElementsAre(7));
  EXPECT_TRUE(empty.empty());
  // Only the first match goes, and unlike the swapping removal this keeps the order of the rest.
  EXPECT_THAT(ArrayExtensions::Remove(std::vector<int>{1, 2, 1}, 1), testing::ElementsAre(2, 1));

  std::vector<int> deck{1, 2, 3, 4, 5, 6};
  ListExtensions::Randomizer(deck);
  EXPECT_THAT(deck, testing::UnorderedElementsAre(1, 2, 3, 4, 5, 6));
  // Every order of three comes about equally often, the unchanged one too.
  std::map<std::vector<int>, int> orders;
  for (int i = 0; i < 6000; ++i) {
    std::vector<int> three{1, 2, 3};
    ListExtensions::Randomizer(three);
    ++orders[three];
  }
  EXPECT_EQ(orders.size(), 6u);
  // 6000 shuffles over 6 orders make 1000 each; 200 is about seven standard deviations.
  for (const auto& [order, count] : orders) EXPECT_NEAR(count, 1000, 200) << order[0] << order[1];
}

TEST(DebugOnly, NumbersAreWrittenShort) {
  // Numbers are rounded to two decimals, then lose trailing zeros after the point and a lone zero
  // before it: 2.999 becomes 3.00 and then "3", while 0.001 becomes nothing at all. The zero in 10
  // stays.
  const std::vector<std::pair<float, std::string>> cases = {
      {0.5f, ".5"},   {0, ""},    {0.001f, ""},  {1.234f, "1.23"},
      {-0.5f, "-.5"}, {10, "10"}, {2.999f, "3"}, {-10.25f, "-10.25"}};
  for (const auto& [value, text] : cases) EXPECT_EQ(DebugOnly::ShortNumber(value), text) << value;
  EXPECT_EQ(DebugOnly::ShortVector(Vec2(1.5f, 0)), "(1.5, )");
}

TEST(DebugOnly, ChecksReachTheLogOnlyInDebugBuilds) {
  std::vector<std::string> lines;
  // The callback refers to lines, which is declared first so that it outlives the redirect.
  const Log::Redirect redirect([&](Log::Level level, const std::string& line) {
    // The level is stored with the text so that a message logged at the wrong level fails the
    // comparison too.
    lines.push_back(std::to_string(static_cast<int>(level)) + " " + line);
  });
  DebugOnly::Check(true, "fine");
  DebugOnly::Check(false, "broken");
  DebugOnly::List(std::vector<int>{4, 5});
  DebugOnly::Message("said");
  DebugOnly::Warn("warned");
  DebugOnly::Error("failed");
  if (DebugOnly::kIsOn) {
    const auto at = [](Log::Level level, const std::string& line) {
      return std::to_string(static_cast<int>(level)) + " " + line;
    };
    // Six calls leave five lines, because a check that holds writes nothing.
    EXPECT_THAT(lines, testing::ElementsAre(
                           at(Log::Level::Error, "Debug check failed: broken"),
                           at(Log::Level::Info, "0 - 4 ...1 - 5 ..."), at(Log::Level::Info, "said"),
                           at(Log::Level::Warning, "warned"), at(Log::Level::Error, "failed")));
  } else {
    EXPECT_TRUE(lines.empty());
  }
  // What they would write, in any build.
  EXPECT_EQ(DebugOnly::CheckFailedText("broken"), "Debug check failed: broken");
  const std::vector<Vec2> points{{1.5f, 0}, {0, 2}};
  EXPECT_EQ(DebugOnly::ListText(points, [](const Vec2& v) { return DebugOnly::ShortVector(v); }),
            "0 - (1.5, ) ...1 - (, 2) ...");
}

}  // namespace
}  // namespace Tests
