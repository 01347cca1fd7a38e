/*
 * Plays the shipped first level from its opening to a win or a loss, and checks what the mission
 * flow saves, reports, sounds and shows on the way. Several tests turn on timing: the start of a
 * level is reported two seconds after play begins, so ending or leaving the level sooner changes
 * the order or the number of reports. The second half draws routes with pointer events or feeds
 * points straight to the curve, then checks the drive, the stored points and the fading line.
 * Saved values are read back through a new world on the same folder.
 */
#include <fmt/format.h>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/graphics/line_renderer.h"
#include "engine/graphics/material.h"
#include "engine/haptics/haptics.h"
#include "engine/spline/spline.h"
#include "engine/tween/tween.h"
#include "framework/services/data_main/data_main_manager.h"
#include "game/presentation/ui_indicator_health_mm.h"
#include "game/route/controll_mm.h"
#include "game/route/curve_mm.h"
#include "game/units/agent_pl.h"
#include "game/units/table_arm.h"
#include "tests/game/level_test.h"
#include "tests/support/counting_haptics.h"

namespace Tests {
namespace {

using Kind = AnalyticsReport::Kind;

class MissionFlow : public LevelTest {
 protected:
  // Looked up on each call, because the store goes with its world and some tests drop one world
  // and load another.
  DataMainManager& Store() { return The<DataMainManager>("Data"); }
  int SavedLevel() { return Store().GetDataMainAs<std::int32_t>(DataMainPeremen::nLevel); }
  // Taken by value: a unit that dies leaves the registry's list, which callers pass in directly,
  // and a loop over the list itself would be upset by that.
  void KillAll(std::vector<Handle<Agent>> units) {
    for (const Handle<Agent>& unit : units)
      if (unit) unit->MinusHealth(10000);
  }
  /// The level as a player who has never played sees it after the first touch, on empty ground.
  void StartLevelOne() {
    Load("level_01");
    FirstTouch();
    // A failed ASSERT returns from this helper only, so the calling test carries on after it.
    ASSERT_EQ(State().stateGame, StateGame::Game);
  }
};

TEST_F(MissionFlow, AWinSavesTheNextLevelInOneSaveAndReportsTheEnd) {
  StartLevelOne();
  ASSERT_TRUE(Mission().Ambience());
  Run(1);
  EXPECT_LT(Mission().Ambience()->volume, 0.12f) << "the ambience fades in over 3 s";
  // With the second already run this makes 3.2 s, just past the fade, so the volume has settled at
  // 0.15.
  Run(2.2f);
  EXPECT_NEAR(Mission().Ambience()->volume, 0.15f, 1e-3f);
  int rumbles = 0;
  // The counting device is put in only now, so nothing felt before the win is counted.
  GetWorld().Get<Haptics>().SetDevice(std::make_unique<CountingHaptics>(rumbles));
  KillAll(Registry().ListAgentEnemy);
  EXPECT_EQ(State().stateGame, StateGame::Win);
  Step(2);
  int wins = 0;
  for (const Handle<AudioSource>& source : GetWorld().FindAll<AudioSource>())
    wins += source->clip && source->clip->Name().find("win") != std::string::npos &&
            source->IsPlaying();
  EXPECT_EQ(wins, 1) << "the win is heard";
  // The pattern is given a second to play out before its pulses are counted.
  Run(1);
  EXPECT_EQ(rumbles, static_cast<int>(Haptics::Pattern(HapticPreset::Success).size()))
      << "and felt";
  EXPECT_FALSE(Mission().Ambience()) << "the ambience stops";
  ASSERT_FALSE(Reports().empty());
  EXPECT_EQ(Reports().back().kind, Kind::LevelFinished);
  EXPECT_TRUE(Reports().back().isComplete);
  EXPECT_EQ(Reports().back().score, 10);
  EXPECT_FLOAT_EQ(Store().GetDataMainAs<float>(DataMainPeremen::enemyGeneration), 4.01f)
      << "a level without a generator keeps the enemy count";

  DropWorld();  // The next start reads what was written.
  // The folder lasts as long as the test, so the store of the new world loads what the old one
  // wrote there.
  Load("level_01");
  EXPECT_EQ(SavedLevel(), 2);
}

TEST_F(MissionFlow, ALossReportsTheEndAndSavesNothing) {
  StartLevelOne();
  KillAll(Registry().ListAgentPL);
  EXPECT_EQ(State().stateGame, StateGame::Lost);
  Step(2);
  EXPECT_FALSE(Mission().Ambience());
  ASSERT_FALSE(Reports().empty());
  EXPECT_FALSE(Reports().back().isComplete);
  EXPECT_EQ(Reports().back().score, 10);
  DropWorld();
  Load("level_01");
  EXPECT_EQ(SavedLevel(), 1);
}

TEST_F(MissionFlow, ALevelEndedWithinTwoSecondsReportsItsStartAfterItsEnd) {
  StartLevelOne();
  // Play began several frames ago, so the win does not cut off the routine that is waiting to
  // report the start; that report still arrives, but after the end.
  KillAll(Registry().ListAgentEnemy);
  Step(2);
  ASSERT_EQ(Reports().size(), 1u);
  EXPECT_EQ(Reports()[0].kind, Kind::LevelFinished);
  Run(2.1f);
  ASSERT_EQ(Reports().size(), 2u);
  EXPECT_EQ(Reports()[1].kind, Kind::LevelStarted);
  EXPECT_EQ(Reports()[1].level, 1);
}

TEST_F(MissionFlow, ATouchInTheVeryFirstFrameLeavesTheLevelWhole) {
  // The touch is waiting when the level's first frame begins: play starts before the opening
  // routine has had its frame.
  GetWorld().LoadScene("level_01");
  // The scene is loaded without the fixture's Load, whose own Step would use up the first frame
  // before the touch was there.
  Down(PixelOf({0, 0, 0}));
  Step();
  Up(PixelOf({0, 0, 0}));
  Step(3);
  EXPECT_EQ(State().stateGame, StateGame::Game);
  EXPECT_TRUE(Mission().Ambience()) << "the ambience plays";
  // Two tanks of the player and two enemies make four.
  EXPECT_EQ(The<UIIndicatorHealthMM>("Game").BarsInUse(), 4) << "every unit has its bar";
  EXPECT_EQ(Mission().LevelProcess(), 1);
  Run(2.1f);
  ASSERT_FALSE(Reports().empty());
  EXPECT_EQ(Reports().back().kind, Kind::LevelStarted);
  EXPECT_EQ(Reports().back().level, 1) << "the start carries the level number";
}

// Each routine of the flow ends the one begun within a frame before it: a level won in the frame
// that play began never reports its start.
TEST_F(MissionFlow, ALevelWonInTheFrameThatPlayBeganNeverReportsItsStart) {
  Load("level_01");
  Step(2);
  // Play is begun by a direct call, since a touch would need a frame to be handled, and the win
  // has to fall in the same frame as the start.
  State().GameBegin();
  KillAll(Registry().ListAgentEnemy);
  ASSERT_EQ(State().stateGame, StateGame::Win);
  Run(2.5f);
  ASSERT_EQ(Reports().size(), 1u);
  EXPECT_EQ(Reports()[0].kind, Kind::LevelFinished);
  EXPECT_TRUE(Reports()[0].isComplete);
}

TEST_F(MissionFlow, LeavingDuringTheTwoSecondWaitIsSafe) {
  StartLevelOne();
  GetWorld().LoadScene("boot");
  // Runs half a second past the end of the wait, so a routine that had survived the change of
  // scene would have sent its report.
  Run(2.5f);
  for (const AnalyticsReport& report : Reports()) EXPECT_NE(report.kind, Kind::LevelStarted);
}

TEST_F(MissionFlow, LeavingALevelEndsEveryRunningTweenWithoutCompletingIt) {
  StartLevelOne();
  // Owned by the application, which outlives the level.
  Component& owner = *Named("Scenes").Components().front();
  float value = 0;
  bool isCompleted = false;
  TweenValue(owner, 0.0f, 1.0f, 1, [&](float v) { value = v; }).OnComplete([&] {
    isCompleted = true;
  });
  // The level is left 0.3 s into a tween of one second. Had it gone on, the 1.5 s that follow
  // would have brought the value to 1 and called OnComplete.
  Run(0.3f);
  GetWorld().LoadScene("boot");
  Run(1.5f);
  EXPECT_FALSE(isCompleted);
  EXPECT_LT(value, 0.9f);
}

TEST_F(MissionFlow, TheUnitsWaitForTheFirstTouchAndTheHighlightsGoTwoSecondsLater) {
  Load("level_01");
  Step(2);
  for (const Handle<Agent>& unit : Registry().ListAgentEnemy)
    EXPECT_EQ(unit->statusAgenta, StatusAgenta::hide);
  // Counts the red rings that hang directly under the enemies, so a ring taken away or moved to
  // another parent no longer counts.
  const auto marks = [&] {
    int active = 0;
    for (const Handle<Agent>& unit : Registry().ListAgentEnemy)
      for (const auto& child : unit->GetObject().Children())
        active += child->Name() == "PodsvetRed";
    return active;
  };
  EXPECT_EQ(marks(), 2) << "each enemy is ringed before play";
  for (const Handle<Agent>& unit : Registry().ListAgentEnemy) {
    for (const auto& child : unit->GetObject().Children()) {
      if (child->Name() != "PodsvetRed") continue;
      EXPECT_NEAR(child->LocalPosition().y, 0.1f, 0.01f) << "a little above its ground point";
      EXPECT_NEAR(AngleBetween(child->LocalRotation(), kNoRotation), 0, 1e-3f) << "turned with it";
    }
  }
  FirstTouch();
  for (const Handle<Agent>& unit : Registry().ListAgentEnemy)
    EXPECT_EQ(unit->statusAgenta, StatusAgenta::stand);
  const auto started = [&] {
    int count = 0;
    for (const AnalyticsReport& report : Reports()) count += report.kind == Kind::LevelStarted;
    return count;
  };
  // FirstTouch has already run a few frames of play, so 1.85 s ends just short of two seconds and
  // the 0.25 s below goes just beyond them.
  Run(1.85f);
  EXPECT_EQ(marks(), 2) << "still ringed just before 2 s";
  EXPECT_EQ(started(), 0);
  Run(0.25f);
  EXPECT_EQ(marks(), 0);
  EXPECT_EQ(started(), 1);
}

// Route drawing, through real touches on the shipped level.
class Route : public MissionFlow {
 protected:
  // The registry lists plain agents, while the mark belongs to AgentPL, so the level's first
  // vehicle has to be one.
  AgentPL& Left() { return *dynamic_cast<AgentPL*>(Registry().ListAgentPL[0].Get()); }
  ControllMM& Control() { return The<ControllMM>("Game"); }
  CurveMM& Curve() { return The<CurveMM>("Route"); }
};

TEST_F(Route, ATouchPicksTheNearestOwnVehicleWithinTenUnits) {
  struct Case {
    float offset;
    bool picks;
  };
  // The offsets lie 0.02 to either side of the limit of ten. Each case loads the level afresh,
  // because the touch also starts play and may leave a vehicle picked.
  for (const Case& c : {Case{9.98f, true}, Case{10.02f, false}}) {
    Load("level_01");
    const Vec3 base = Left().Get_posCenter_Bottom();
    // Sideways, away from the other tank.
    Down(PixelOf(base + Vec3(-c.offset, 0, 0)));
    Step();
    EXPECT_EQ(State().stateGame, StateGame::Game) << "the first touch also starts play";
    EXPECT_EQ(Control().ActiveVehicle().Get() == &Left(), c.picks) << c.offset;
    if (c.picks) {
      ASSERT_TRUE(Left().Mark()) << "the yellow mark rings it";
      EXPECT_EQ(Left().Mark()->Parent(), &Left().GetObject()) << "and goes where it goes";
      EXPECT_NEAR(glm::distance(Left().Mark()->Position(), base + Vec3(0, 0.1f, 0)), 0, 0.02f);
      Object& ring = Named("RangeRing");
      EXPECT_TRUE(ring.IsActive());
      EXPECT_FLOAT_EQ(ring.LocalScale().x, Left().tableArm().MaxDisAttak);
    }
    Up(PixelOf(base));
    Step();
    DropWorld();
  }
}

TEST_F(Route, ADrawnRouteIsDrivenInTheOrderDrawnAndEndsStanding) {
  Load("level_01");
  const Vec3 start = Left().Get_posCenter_Bottom();
  const Vec3 end = start + Vec3(0, 0, 20);
  std::vector<Vec3> through;
  // The points are one unit apart, but the curve wants at least 2 units² from the last point it
  // kept: 1² = 1 is dropped and 2² = 4 is taken, so about every second point stays.
  for (int i = 1; i <= 20; ++i) through.push_back(start + Vec3(0, 0, static_cast<float>(i)));
  Drag(start, through);
  EXPECT_FALSE(Control().IsDrawing());
  EXPECT_FALSE(Left().Mark()) << "the mark goes back when the finger lifts";
  EXPECT_EQ(Left().statusAgenta, StatusAgenta::move);
  // A vehicle that never arrives fails here after 12 s instead of holding up the run.
  ASSERT_TRUE(RunUntil([&] { return Left().statusAgenta == StatusAgenta::stand; }, 12));
  // It counts a point reached within 3 units.
  EXPECT_LT(LengthSquared(Left().Get_posCenter_Bottom() - end), 3.2f * 3.2f)
      << "it stops near the end of its route";
}

TEST_F(Route, ATapOnAMovingVehicleStopsIt) {
  Load("level_01");
  const Vec3 start = Left().Get_posCenter_Bottom();
  std::vector<Vec3> through;
  // A route of 25 units keeps the vehicle on its way through the second that is run before the
  // tap.
  for (int i = 1; i <= 25; ++i) through.push_back(start + Vec3(0, 0, static_cast<float>(i)));
  Drag(start, through);
  Run(1);
  ASSERT_EQ(Left().statusAgenta, StatusAgenta::move);
  // With no points to pass through, Drag is a plain tap. The position is read again because the
  // vehicle has moved on from its start.
  Drag(Left().Get_posCenter_Bottom(), {});
  EXPECT_EQ(Left().statusAgenta, StatusAgenta::stand);
}

TEST_F(Route, PointsTooCloseAreDroppedAndEachLaterPointLiesHigher) {
  Load("level_01");
  CurveMM& curve = Curve();
  curve.AddCurvePoint({0, 0, 0});
  curve.AddCurvePoint({1, 0, 0.9f});  // 1.81 units², too near.
  curve.AddCurvePoint({1, 0, 1});     // 2 units², far enough.
  // Distance is measured from the last point kept: the point before this one was taken although it
  // lies only 0.1 from the dropped one.
  curve.AddCurvePoint({3, 0, 1});
  ASSERT_EQ(curve.Get_curvePosList().size(), 3u);
  const std::vector<Vec3>& line = curve.RouteSpline()->Points();
  ASSERT_EQ(line.size(), 3u);
  EXPECT_FLOAT_EQ(line[0].y, 0.1f);
  // The third point lies 0.002 above the first, so a route that crosses itself does not have both
  // stretches drawn at one height.
  EXPECT_FLOAT_EQ(line[2].y, 0.102f);
  EXPECT_TRUE(curve.IsVisual());
}

TEST_F(Route, CuttingDropsThePointsBeforeTheNearestOne) {
  Load("level_01");
  CurveMM& curve = Curve();
  // A loop that comes back past its start: the vehicle stands at its middle.
  for (const Vec3& p :
       {Vec3(0, 0, 0), Vec3(5, 0, 0), Vec3(10, 0, 0), Vec3(10, 0, 5), Vec3(5, 0, 5)})
    curve.AddCurvePoint(p);
  // The nearest point is (5, 0, 0) at 0.25 units², against 20.25 for (5, 0, 5) on the way back, so
  // only the first point is cut.
  curve.CutCurve({5, 0, 0.5f});
  const std::vector<Vec3> expected{Vec3(5, 0, 0), Vec3(10, 0, 0), Vec3(10, 0, 5), Vec3(5, 0, 5)};
  // The stored points keep the height they were given, here 0; the small lift is found only in the
  // drawn line.
  EXPECT_EQ(curve.Get_curvePosList(), expected);
  EXPECT_EQ(curve.RouteSpline()->PointCount(), 5) << "the drawn line is left as it is";
}

// The line fades in as the vehicle is picked, holds a second after the finger lifts and then fades
// out over half a second, its dashes crawling all the while; the finger feels the pick and the
// release.
TEST_F(Route, TheLineFadesInHoldsASecondAfterTheReleaseAndFadesOutWithCrawlingDashes) {
  int rumbles = 0;
  Load("level_01");
  GetWorld().Get<Haptics>().SetDevice(std::make_unique<CountingHaptics>(rumbles));
  // The expected count comes from the preset itself, so the test does not depend on how many
  // pulses the pattern has.
  const int pulses = static_cast<int>(Haptics::Pattern(HapticPreset::MediumImpact).size());
  const Material& line = *Named("Route").RequireInChildren<LineRenderer>().GetMaterial();
  const Vec3 start = Left().Get_posCenter_Bottom();
  Down(PixelOf(start));
  Step();
  Run(0.15f);
  EXPECT_FLOAT_EQ(line.Color().a, 1) << "in within a tenth of a second";
  EXPECT_EQ(rumbles, pulses);
  const Vec3 to = start + Vec3(0, 0, 4);
  Move(PixelOf(to));
  Step();
  const Vec3 ring = Named("RangeRing").Position();
  EXPECT_NEAR(glm::distance(Vec2(ring.x, ring.z), Vec2(to.x, to.z)), 0, 0.05f)
      << "the range follows the finger";
  Up(PixelOf(to));
  Step();
  EXPECT_FALSE(Named("RangeRing").IsActive()) << "the range goes with the finger";
  Run(0.9f);
  EXPECT_FLOAT_EQ(line.Color().a, 1) << "held for a second";
  const float dashes = line.GetTextureOffset("_MainTex").x;
  // This is about 1.15 s after the release: 0.15 s into the half-second fade, so the line is
  // partly faded. The dashes move by -2.4 a second, which makes -0.6 over this run.
  Run(0.25f);
  EXPECT_NEAR(line.GetTextureOffset("_MainTex").x - dashes, -2.4f * 0.25f, 1e-3f);
  EXPECT_GT(line.Color().a, 0.2f);
  EXPECT_LT(line.Color().a, 0.9f) << "fading";
  EXPECT_TRUE(Curve().IsVisual());
  // Brings the time since the release to about 1.55 s, just after the 1.5 s at which the line is
  // gone.
  Run(0.4f);
  EXPECT_FALSE(Curve().IsVisual());
  // One pattern for the pick and one for the release; the move between them adds none.
  EXPECT_EQ(rumbles, 2 * pulses);
}

TEST_F(Route, TheLineFadesASecondAfterTheReleaseAndANewPickStartsAfresh) {
  Load("level_01");
  const Vec3 start = Left().Get_posCenter_Bottom();
  Drag(start, {start + Vec3(0, 0, 3), start + Vec3(0, 0, 6)});
  EXPECT_TRUE(Curve().IsVisual());
  Run(1.7f);
  EXPECT_FALSE(Curve().IsVisual()) << "gone 1.5 s after the release";
  EXPECT_TRUE(Curve().Get_curvePosList().empty());

  Drag(Left().Get_posCenter_Bottom(), {Left().Get_posCenter_Bottom() + Vec3(0, 0, 3)});
  // Half a second lies within the one-second hold, so the old line is still up when the vehicle is
  // picked again and its points have to be cleared by the pick, not by the fade.
  Run(0.5f);
  Down(PixelOf(Left().Get_posCenter_Bottom()));
  Step();
  EXPECT_EQ(Curve().Get_curvePosList().size(), 1u) << "the new route holds only its first point";
  Up(PixelOf(Left().Get_posCenter_Bottom()));
  Step();
}

}  // namespace
}  // namespace Tests
