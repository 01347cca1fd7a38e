// Passers-by: zones that spawn by the wall clock, runners and walkers, the unseen passer's return,
// and the blast that turns passers into flying bodies and coins.
#include <algorithm>
#include <chrono>
#include <set>

#include "engine/animation/animator.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/renderer.h"
#include "engine/physics/colliders.h"
#include "engine/physics/rigidbody.h"
#include "engine/ui/rect_transform.h"
#include "framework/kit/passers/dead_manager.h"
#include "framework/kit/passers/passer_look.h"
#include "framework/kit/passers/passer_manager.h"
#include "framework/kit/passers/zona_passer.h"
#include "framework/services/data_main/data_main_manager.h"
#include "tests/kit/saved_coins.h"
#include "tests/support/world_test.h"

namespace Tests {
namespace {

using namespace Corvane;  // NOLINT(google-build-using-namespace)
using std::chrono::seconds;

/// A crowd of the sample's jointed figures on open ground: a camera over the middle, a view object
/// that can be moved into zones, run zones West -> (North | East) -> End, and two walk zones.
class Passers : public WorldTest {
 protected:
  void SetUp() override {
    options.wallClock = [this] { return now; };
    options.dataFolder = folder.Path();
    LoadObjects(R"([
      {"name": "States", "components": {"SceneStateManager": {"InitialStates": ["@Game"]}}},
      {"name": "Game", "components": {"SceneState": {}}},
      {"name": "Camera", "tag": "MainCamera", "position": [0, 30, -30], "rotation": [45, 0, 0],
       "components": {"Camera": {"farClip": 200}}},
      {"name": "Services", "components": {"DataMainManager": {}, "DeadManager": {},
                                          "PasserManager": {}}},
      {"name": "Passers", "components": {"PasserFactory": {"poolSize": 12,
                                         "sablon": "templates/crowd/passer.json"}}},
      {"name": "Bodies", "components": {"DeadFactory": {"poolSize": 4,
                                        "sablon": "templates/crowd/dead.json"}}},
      {"name": "Ground", "position": [0, -0.5, 0], "scale": [200, 1, 200],
       "components": {"BoxCollider": {}}},
      {"name": "Player", "position": [0, 0, -40]},
      {"name": "View", "tag": "PlayerZonaView", "position": [0, 0, -100],
       "components": {"Rigidbody": {"isKinematic": true}, "BoxCollider": {"isTrigger": true}}},
      {"name": "Stranger", "position": [0, 0, -100],
       "components": {"Rigidbody": {"isKinematic": true}, "BoxCollider": {"isTrigger": true}}},
      {"name": "West", "position": [-30, 0, 0], "components": {
        "BoxCollider": {"isTrigger": true, "size": [4, 2, 6]},
        "ZonaPasser": {"FriendZonaPasser": ["@North", "@East"], "transformPlayer": "@Player"}}},
      {"name": "North", "position": [0, 0, 30], "components": {
        "BoxCollider": {"isTrigger": true, "size": [6, 2, 2]},
        "ZonaPasser": {"FriendZonaPasser": ["@End"], "transformPlayer": "@Player"}}},
      {"name": "East", "position": [30, 0, 0], "components": {
        "BoxCollider": {"isTrigger": true, "size": [4, 2, 6]},
        "ZonaPasser": {"FriendZonaPasser": ["@End"], "transformPlayer": "@Player"}}},
      {"name": "End", "position": [0, 0, 60], "components": {
        "BoxCollider": {"isTrigger": true, "size": [8, 2, 2]}, "ZonaPasser": {}}},
      {"name": "Square", "tag": "ZonaPasserWalk", "layer": "ZonaPasser", "position": [0, 0, 0],
       "rotation": [0, 90, 0], "scale": [8, 1, 2],
       "components": {"BoxCollider": {"isTrigger": true}, "ZonaPasserWalk": {}}},
      {"name": "Park", "tag": "ZonaPasserWalk", "layer": "ZonaPasser", "position": [0, 0, 40],
       "scale": [4, 1, 4], "components": {"BoxCollider": {"isTrigger": true}, "ZonaPasserWalk": {}}},
      {"name": "Interface", "components": {"Canvas": {}}, "children": [
        {"name": "Counter", "components": {"RectTransform": {"anchorMin": [1, 1],
                                                             "anchorMax": [1, 1]}}},
        {"name": "Coins", "components": {"WinCoinFactory": {"sablon": "@Coin"},
          "WinCoinManager": {"canvas": "@Interface", "target_4": "@Counter"}}},
        {"name": "Coin", "active": false, "components": {"RectTransform": {}, "Image": {},
                                                          "WinCoin": {}}}]}
    ])");
    Step();
  }

  PasserManager& Manager() { return The<PasserManager>("Services"); }
  AbstractPasser::Factory& Pool() {
    return *GetWorld().CurrentScene().GetContainer().Resolve<AbstractPasser::Factory>();
  }
  int Lent() { return Pool().TotalCount() - Pool().FreeCount(); }
  Passer& Lend() { return dynamic_cast<Passer&>(Manager().Creat()); }
  /// Takes the view out of every zone, then puts it into the one named.
  void EnterView(const std::string& zone) {
    // Two frames each: a frame may hold no physics step.
    Named("View").SetPosition({0, 0, -100});
    Step(2);
    Named("View").SetPosition(Named(zone).Position());
    Step(2);
  }
  int Coins() {
    return The<DataMainManager>("Services").GetDataMainAs<std::int32_t>(DataMainPeremen::countCoin);
  }
  static bool Within(Vec3 point, Vec3 min, Vec3 max) {
    return point.x >= min.x - 1e-4f && point.x <= max.x + 1e-4f && point.z >= min.z - 1e-4f &&
           point.z <= max.z + 1e-4f;
  }

  WallTime now = std::chrono::sys_days(std::chrono::year(2026) / 6 / 1);
  TestDataFolder folder;
};

TEST_F(Passers, ZonesSpawnOnEntryAtMostOnceInTwentySecondsOfTheWallClock) {
  auto& west = The<ZonaPasser>("West");
  auto& square = The<ZonaPasserWalk>("Square");
  EXPECT_EQ(west.LastCreatPasser(), NeverSpawned());
  // Only the player's view object makes a zone spawn.
  Named("Stranger").SetPosition(west.GetObject().Position());
  Step(2);
  EXPECT_EQ(west.LastCreatPasser(), NeverSpawned());
  EXPECT_EQ(Lent(), 0);
  Named("Stranger").SetPosition({0, 0, -100});
  int spawned = 0;
  for (const std::string zone : {"West", "Square"}) {
    SCOPED_TRACE(zone);
    const WallTime first = now;
    const auto last = [&] {
      return zone == "West" ? west.LastCreatPasser() : square.LastCreatPasser();
    };
    const int before = Lent();
    EnterView(zone);
    EXPECT_EQ(last(), first) << "the first entry after the start spawns";
    const int afterFirst = Lent();
    spawned += afterFirst - before;
    EXPECT_LE(afterFirst - before, zone == "West" ? 9 : 2);

    // Game time hardly moves; only the handed-in wall clock counts.
    now += seconds(19);
    EnterView(zone);
    EXPECT_EQ(last(), first);
    EXPECT_EQ(Lent(), afterFirst) << "a second entry within 20 s spawns nothing";
    now += seconds(1);
    EnterView(zone);
    EXPECT_EQ(last(), now) << "20 s after the first spawn, the next entry spawns";
    spawned += Lent() - afterFirst;
  }
  EXPECT_GT(spawned, 0) << "the draws of this seed should have made some passers";

  // An end zone spawns nothing, and neither does a walk zone that a blast has hit.
  now += seconds(60);
  const int before = Lent();
  EnterView("End");
  EXPECT_EQ(The<ZonaPasser>("End").LastCreatPasser(), NeverSpawned());
  square.SetZonaDead();
  EnterView("Square");
  EXPECT_EQ(square.LastCreatPasser(), now - seconds(60));
  EXPECT_EQ(Lent(), before);
}

TEST_F(Passers, ASpawnSendsUpToNineRunnersToTheFriendFarthestNowAndUpToTwoWalkers) {
  auto& west = The<ZonaPasser>("West");
  auto& square = The<ZonaPasserWalk>("Square");
  Named("Player").SetPosition({-30, 0, 40});  // since the first frame, East has become farthest
  std::set<int> runners;
  std::set<int> walkers;
  for (int i = 0; i < 60; ++i) {
    const int before = Lent();
    if (i % 2 == 0) {
      west.CreatPasser();
      runners.insert(Lent() - before);
    } else {
      square.CreatPasser();
      walkers.insert(Lent() - before);
    }
    for (const Handle<Passer>& passer : GetWorld().FindAll<Passer>()) {
      if (passer->GetDoing() == Passer::Doing::run) {
        EXPECT_EQ(passer->ToZonaPasser(), &The<ZonaPasser>("East"));
      }
      Manager().Del(*passer);
    }
  }
  EXPECT_EQ(*runners.begin(), 0);
  EXPECT_EQ(*runners.rbegin(), 9);
  EXPECT_EQ(walkers, (std::set<int>{0, 1, 2}));
}

TEST_F(Passers, BestZoneIsTheFriendFarthestFromThePlayerTheEarlierOnATie) {
  auto& west = The<ZonaPasser>("West");
  struct Case {
    Vec3 player;
    const char* best;
  };
  for (const Case& test : std::vector<Case>{{{0, 0, -40}, "North"},
                                            {{-30, 0, 40}, "East"},
                                            {{30, 0, -30}, "North"},
                                            {{15, 0, 15}, "North"}}) {  // a tie at 15 * sqrt(2)
    Named("Player").SetPosition(test.player);
    EXPECT_EQ(&west.Get_Best_ZonaPasser(), &The<ZonaPasser>(test.best)) << test.best;
    EXPECT_EQ(&west.Best(), &The<ZonaPasser>(test.best));
  }
  EXPECT_TRUE(The<ZonaPasser>("End").IsZonaEnd());
  EXPECT_FALSE(west.IsZonaEnd());
  EXPECT_EQ(west.PosMin(), Vec3(-32, -1, -3));
  EXPECT_EQ(west.PosMax(), Vec3(-28, 1, 3));
}

TEST_F(Passers, RunnerHeadsOnZoneByZoneAndGoesBackOnceAtTheEnd) {
  auto& west = The<ZonaPasser>("West");
  auto& north = The<ZonaPasser>("North");
  auto& end = The<ZonaPasser>("End");
  Passer& passer = Lend();
  passer.Run(west, north);
  EXPECT_EQ(passer.GetDoing(), Passer::Doing::run);
  EXPECT_TRUE(Within(passer.GetObject().Position(), west.PosMin(), west.PosMax()));
  EXPECT_TRUE(Within(passer.PointFinish(), north.PosMin(), north.PosMax()));
  const Vec3 toTarget = glm::normalize(passer.PointFinish() - passer.GetObject().Position());
  EXPECT_GT(glm::dot(toTarget, passer.GetObject().Forward()), 0.999f) << "it faces its target";
  const Vec3 firstTarget = passer.PointFinish();
  EXPECT_EQ(passer.GetObject().Position().y, 0);
  EXPECT_GE(passer.SpeedRun(), 5);
  EXPECT_LE(passer.SpeedRun(), 9);
  const int run = passer.GetAnimator().GetInteger("Run");
  EXPECT_GE(run, 1);
  EXPECT_LE(run, 6);
  Step();
  EXPECT_EQ(passer.GetAnimator().CurrentState(), "run" + std::to_string(run));
  EXPECT_EQ(passer.Bonus1() == nullptr || !passer.Bonus1()->IsActiveSelf(), true)
      << "runners show no items";

  // At the first zone it turns to that zone's farthest friend, without pausing.
  ASSERT_TRUE(RunUntil([&] { return passer.ToZonaPasser() == &end; }, 20));
  EXPECT_LT(DistanceSquared(passer.GetObject().Position(), firstTarget), 0.2f)
      << "it heads on once within reach of its target";
  EXPECT_TRUE(Within(passer.PointFinish(), end.PosMin(), end.PosMax()));
  const Vec3 ahead = passer.PointFinish() - passer.GetObject().Position();
  EXPECT_GT(glm::dot(glm::normalize(ahead), passer.GetObject().Forward()), 0.99f);

  ASSERT_TRUE(RunUntil([&] { return !passer.IsLent(); }, 20)) << "it leaves at the end zone";
  EXPECT_EQ(passer.GetDoing(), Passer::Doing::stand);
  EXPECT_EQ(passer.ToZonaPasser(), nullptr);
  EXPECT_EQ(passer.GetAnimator().GetInteger("Run"), 0);
  EXPECT_TRUE(Manager().Live().Contains(passer)) << "only Del takes it out of the set";

  // Del of a passer that went back by itself must not hand it back a second time.
  const int free = Pool().FreeCount();
  Manager().Del(passer);
  Manager().Del(passer);
  EXPECT_FALSE(Manager().Live().Contains(passer));
  EXPECT_EQ(Pool().FreeCount(), free);
  std::set<AbstractPasser*> lent;
  for (int i = 0; i < free; ++i) lent.insert(&Manager().Creat());
  EXPECT_EQ(static_cast<int>(lent.size()), free) << "no copy is lent to two callers";
}

TEST_F(Passers, WalkerStrollsInsideItsTurnedBoxAndRedrawsItsTargetOnReachingIt) {
  auto& square = The<ZonaPasserWalk>("Square");
  // Turned a quarter to the right, the 8 by 2 box lies 2 wide along x and 8 deep along z.
  const Vec3 min(-1, 0, -4), max(1, 0, 4);
  for (int i = 0; i < 200; ++i) EXPECT_TRUE(Within(square.Get_RanPosMir(), min, max));

  Passer& passer = Lend();
  passer.Walk(square);
  EXPECT_EQ(passer.GetDoing(), Passer::Doing::walk);
  EXPECT_EQ(passer.ZonaWalk(), &square);
  EXPECT_TRUE(Within(passer.GetObject().Position(), min, max));
  EXPECT_EQ(passer.GetAnimator().GetInteger(passer.IsBonusShit() ? "WalkShit" : "Walk"), 1);
  EXPECT_EQ(passer.GetAnimator().GetInteger(passer.IsBonusShit() ? "Walk" : "WalkShit"), 0);
  int targets = 0;
  Vec3 target = passer.PointFinish();
  float nearest = 1e9f;
  for (int frame = 0; frame < 60 * 30; ++frame) {
    const Vec3 from = passer.GetObject().Position();
    const float distance = DistanceSquared(from, passer.PointFinish());
    Step();
    ASSERT_LE(glm::distance(from, passer.GetObject().Position()),
              passer.SpeedWalk() * kFrame + 1e-4f);
    if (passer.PointFinish() != target) {
      ++targets;
      nearest = std::min(nearest, distance);
      EXPECT_LT(DistanceSquared(passer.GetObject().Position(), target), 0.1f)
          << "a target is redrawn only once the walker is within reach of it";
      target = passer.PointFinish();
      EXPECT_TRUE(Within(target, min, max));
    }
    ASSERT_TRUE(Within(passer.GetObject().Position(), min, max));
  }
  EXPECT_GT(targets, 3);
  EXPECT_TRUE(passer.IsLent()) << "a walker in view stays out";
}

TEST_F(Passers, EachCopyChoosesItsModelSpeedsAndItemsOnceAndShowsItemsOnlyWhileWalking) {
  std::vector<Passer*> passers;
  for (int i = 0; i < 12; ++i) passers.push_back(&Lend());
  std::set<const Material*> shirts;
  int withShield = 0;
  int armed = 0;
  for (Passer* passer : passers) {
    Object& model = *passer->GetObject().Find("Figure");
    const std::shared_ptr<Material> skin = model.RequireInChildren<Renderer>().SharedMaterial();
    shirts.insert(skin.get());
    EXPECT_GE(passer->SpeedWalk(), 1);
    EXPECT_LE(passer->SpeedWalk(), 3);
    EXPECT_EQ(passer->Bonus1() != nullptr, passer->GetBonus() != Passer::Bonus::not_);
    EXPECT_EQ(passer->BonusShit() != nullptr, passer->IsBonusShit());
    if (Object* item = passer->Bonus1()) {
      ++armed;
      EXPECT_EQ(item->Parent(), model.Find(Passer::kRightHandPath));
      EXPECT_FALSE(item->IsActiveSelf());
    }
    if (Object* shield = passer->BonusShit()) {
      ++withShield;
      EXPECT_EQ(shield->Parent(), model.Find(Passer::kLeftHandPath));
      EXPECT_EQ(shield->RequireInChildren<Renderer>(Among::All).SharedMaterial(), skin)
          << "the left-hand item takes the body's colour";
      EXPECT_FALSE(shield->IsActiveSelf());
    }
  }
  EXPECT_GT(shirts.size(), 1u);
  EXPECT_GT(withShield, 0);
  EXPECT_GT(armed, 0);
  // Running speeds spread over 5 to 9, and runs play each of the six running animations.
  const auto [slowest, fastest] =
      std::minmax_element(passers.begin(), passers.end(),
                          [](Passer* a, Passer* b) { return a->SpeedRun() < b->SpeedRun(); });
  EXPECT_GE((*slowest)->SpeedRun(), 5);
  EXPECT_LT((*slowest)->SpeedRun(), 5.5f);
  EXPECT_LE((*fastest)->SpeedRun(), 9);
  EXPECT_GT((*fastest)->SpeedRun(), 8.5f);
  std::set<int> runs;
  for (int i = 0; i < 40; ++i) {
    Passer& runner = *passers[static_cast<std::size_t>(i) % passers.size()];
    runner.Run(The<ZonaPasser>("West"), The<ZonaPasser>("North"));
    runs.insert(runner.GetAnimator().GetInteger("Run"));
  }
  EXPECT_EQ(runs, (std::set<int>{1, 2, 3, 4, 5, 6}));

  Passer& walker = *passers.front();
  walker.Walk(The<ZonaPasserWalk>("Square"));
  for (Object* item : {walker.Bonus1(), walker.BonusShit()}) {
    if (item) {
      EXPECT_TRUE(item->IsActiveSelf());
    }
  }
  const Vec3 speeds(walker.SpeedRun(), walker.SpeedWalk(), 0);
  Manager().Del(walker);
  for (Object* item : {walker.Bonus1(), walker.BonusShit()}) {
    if (item) {
      EXPECT_FALSE(item->IsActiveSelf());
    }
  }
  EXPECT_EQ(&Lend(), &walker) << "the copy that came back last goes out first";
  EXPECT_EQ(Vec3(walker.SpeedRun(), walker.SpeedWalk(), 0), speeds);
  EXPECT_EQ(walker.GetObject().ChildCount(), 2) << "the head collider and one model";
}

TEST_F(Passers, GoingBackResetsEveryAnimationSoTheNextLendingStartsAfresh) {
  Passer* carrier = nullptr;
  for (int i = 0; i < 12 && carrier == nullptr; ++i) {
    Passer& passer = Lend();
    if (passer.IsBonusShit()) carrier = &passer;
  }
  ASSERT_NE(carrier, nullptr);
  carrier->Walk(The<ZonaPasserWalk>("Square"));
  Step();
  EXPECT_EQ(carrier->GetAnimator().CurrentState(), "walkShit");
  carrier->Dispose();
  carrier->Dispose();  // a second time changes nothing
  EXPECT_EQ(carrier->GetAnimator().GetInteger("WalkShit"), 0);

  ASSERT_EQ(&Lend(), carrier);
  carrier->Run(The<ZonaPasser>("West"), The<ZonaPasser>("North"));
  Step();
  EXPECT_EQ(carrier->GetAnimator().CurrentState(), "stand") << "the way back first";
  Step();
  const std::string state(carrier->GetAnimator().CurrentState());
  EXPECT_EQ(state, "run" + std::to_string(carrier->GetAnimator().GetInteger("Run")))
      << "a runner must not walk with its item";
}

TEST_F(Passers, EveryAnimationOfTheFigurePlaysOnItsJoints) {
  Passer& passer = Lend();
  Animator& animator = passer.GetAnimator();
  Object& thigh = *passer.GetObject().Find("Figure/BN_Hip/BN_L_Thigh");
  std::set<std::string> states;
  for (const auto& [parameter, value] : std::vector<std::pair<std::string, int>>{{"Walk", 1},
                                                                                 {"WalkShit", 1},
                                                                                 {"Run", 1},
                                                                                 {"Run", 2},
                                                                                 {"Run", 3},
                                                                                 {"Run", 4},
                                                                                 {"Run", 5},
                                                                                 {"Run", 6}}) {
    animator.SetInteger("Walk", 0);
    animator.SetInteger("WalkShit", 0);
    animator.SetInteger("Run", 0);
    animator.SetInteger(parameter, value);
    Step();
    states.insert(std::string(animator.CurrentState()));
    const Quat start = thigh.LocalRotation();
    Step(8);
    EXPECT_GT(AngleBetween(start, thigh.LocalRotation()), 5) << parameter << " " << value;
  }
  EXPECT_EQ(states.size(), 8u);
}

TEST_F(Passers, UnseenPasserGoesBackTenSecondsAfterItLeftTheViewNeverWhileSeen) {
  auto& park = The<ZonaPasserWalk>("Park");
  Passer& seen = Lend();
  seen.Walk(The<ZonaPasserWalk>("Square"));
  Passer& leaving = Lend();
  leaving.Walk(The<ZonaPasserWalk>("Square"));
  Passer& unseen = Lend();
  unseen.Walk(park);
  Named("Park").SetPosition({0, 0, -80});  // behind the camera, and its walker with it
  unseen.GetObject().SetPosition(park.Get_RanPosMir());
  Step();
  Run(4.8f);
  leaving.GetObject().SetPosition({0, 0, -80});
  Run(5);
  EXPECT_TRUE(unseen.IsLent());
  EXPECT_TRUE(leaving.IsLent());
  Run(0.4f);
  EXPECT_FALSE(unseen.IsLent()) << "never seen, it goes back at 10 s";
  EXPECT_FALSE(leaving.IsLent()) << "gone from view within its first 10 s, it goes back then";
  EXPECT_TRUE(seen.IsLent()) << "seen at its 10-s mark, it stays";
  Passer_look& look = seen.GetObject().RequireInChildren<Passer_look>();
  EXPECT_TRUE(look.IsVisible());

  Run(2);
  The<Camera>("Camera").SetEnabled(false);
  Step();
  EXPECT_FALSE(look.IsVisible());
  Run(9.7f);
  EXPECT_TRUE(seen.IsLent());
  Run(0.5f);
  EXPECT_FALSE(seen.IsLent()) << "10 s after it left the view";
}

TEST_F(Passers, BlastKillsEachPasserOnceThrowsBodiesAndSavesOneCoinPerKill) {
  auto& square = The<ZonaPasserWalk>("Square");
  std::vector<Passer*> victims;
  for (const Vec3 at : {Vec3(3, 0, 0), Vec3(0, 0, -4), Vec3(0, 0, 0)}) {
    Passer& passer = Lend();
    passer.Walk(square);
    passer.GetObject().SetPosition(at);
    victims.push_back(&passer);
  }
  Passer& faraway = Lend();
  faraway.Walk(The<ZonaPasserWalk>("Park"));
  Passer& edge = Lend();  // its body's nearest point is 10.2 from the blast
  edge.Walk(square);
  edge.GetObject().SetPosition({10.5f, 0, 0});
  auto& store = The<DataMainManager>("Services");
  const int coins = Coins();
  auto& coinPool = *GetWorld().CurrentScene().GetContainer().Resolve<WinCoin::Factory>();
  const int freeCoins = coinPool.FreeCount();

  Manager().BigBoom(kZero);
  for (Passer* passer : victims) EXPECT_FALSE(passer->IsLent());
  EXPECT_TRUE(faraway.IsLent());
  EXPECT_TRUE(edge.IsLent()) << "a blast reaches 10 units";
  EXPECT_TRUE(square.IsZonaDead());
  EXPECT_FALSE(The<ZonaPasserWalk>("Park").IsZonaDead());
  EXPECT_EQ(coinPool.FreeCount(), freeCoins - 3)
      << "each passer counts once, for all its colliders";

  std::vector<Vec3> velocities;
  std::multiset<std::tuple<int, int, int>> places;
  for (const Handle<AbstractDead>& dead : GetWorld().FindAll<AbstractDead>()) {
    velocities.push_back(dead->GetObject().Require<Rigidbody>().Velocity());
    const Vec3 at = dead->GetObject().Position();
    places.insert({std::lround(at.x), std::lround(at.y), std::lround(at.z)});
  }
  EXPECT_EQ(places, (std::multiset<std::tuple<int, int, int>>{{3, 0, 0}, {0, 0, -4}, {0, 0, 0}}))
      << "each body starts where its passer stood";
  ASSERT_EQ(velocities.size(), 3u);
  std::multiset<std::tuple<int, int, int>> thrown;
  for (const Vec3 v : velocities)
    thrown.insert({std::lround(v.x), std::lround(v.y), std::lround(v.z)});
  EXPECT_EQ(thrown, (std::multiset<std::tuple<int, int, int>>{{20, 0, 0}, {0, 0, -20}, {0, 0, 0}}))
      << "20 units/s away from the blast; a body at its very point is not thrown";

  Run(1.6f);
  EXPECT_EQ(Coins(), coins) << "the coins are still on their way";
  Run(0.2f);
  EXPECT_EQ(Coins(), coins + 3);
  EXPECT_EQ(CoinsOnDisk(store), coins + 3) << "and saved";

  store.SetDataMain(DataMainPeremen::countCoin, coins + 10, false);
  Manager().BigBoom({0, 0, -60});
  Run(2);
  EXPECT_EQ(Coins(), coins + 10) << "a blast that kills nobody shows and adds no coins";
  EXPECT_EQ(CoinsOnDisk(store), coins + 3) << "nor saves";
  EXPECT_EQ(coinPool.FreeCount(), freeCoins);

  // A body handed back through the manager goes back to its pool, once.
  auto& bodies = The<DeadManager>("Services");
  auto& bodyPool = *GetWorld().CurrentScene().GetContainer().Resolve<AbstractDead::Factory>();
  const int freeBodies = bodyPool.FreeCount();
  const Handle<AbstractDead> body = GetWorld().FindAll<AbstractDead>().front();
  bodies.Del(*body);
  bodies.Del(*body);
  EXPECT_FALSE(body->GetObject().IsActive());
  EXPECT_FALSE(bodies.Live().Contains(*body));
  EXPECT_EQ(bodyPool.FreeCount(), freeBodies + 1);
}

TEST_F(Passers, BlastHandlesTwentyCollidersAtMost) {
  std::vector<Passer*> crowd;
  for (int i = 0; i < 24; ++i) {
    Passer& passer = Lend();
    passer.Walk(The<ZonaPasserWalk>("Park"));
    passer.GetObject().Find("HeadHit")->SetActive(false);  // one collider each
    passer.GetObject().SetPosition({20 + i % 6, 0, 40 + i / 6});
    crowd.push_back(&passer);
  }
  Manager().BigBoom({22, 0, 42});
  // The coins start at the blast's place on the screen.
  const Vec3 screen = Camera::Main(GetWorld())->WorldToScreenPoint({22, 0, 42});
  int coins = 0;
  for (const auto& child : Named("Coins").Children()) {
    if (!child->Require<WinCoin>().IsLent()) continue;
    ++coins;
    EXPECT_LT(
        glm::distance(child->Require<RectTransform>().AnchoredPosition(), Vec2(screen.x, screen.y)),
        1e-3f);
  }
  EXPECT_EQ(coins, 20);
  const auto alive =
      std::count_if(crowd.begin(), crowd.end(), [](Passer* p) { return p->IsLent(); });
  EXPECT_EQ(alive, 4);
  EXPECT_EQ(GetWorld().FindAll<AbstractDead>().size(), 20u) << "the body pool grows past its 4";
}

TEST_F(Passers, ATaggedObjectWithoutItsComponentIsAnErrorThatNamesIt) {
  // An object on the blast's layer with neither tag is no concern of the blast.
  Object& other = GetWorld().CreateObject("Other");
  other.SetLayer(GetWorld().GetLayers().Number("ZonaPasser"));
  other.SetPosition({0, 0, -60});
  other.Add<SphereCollider>([](SphereCollider& collider) { collider.SetTrigger(true); });
  EXPECT_EQ(ErrorFrom([&] { Manager().BigBoom({0, 0, -60}); }), "");
  for (const char* tag : {"Passer", "ZonaPasserWalk"}) {
    Object& stray = GetWorld().CreateObject(std::string("Stray") + tag);
    stray.SetTag(tag);
    stray.SetLayer(GetWorld().GetLayers().Number("ZonaPasser"));
    stray.SetPosition({0, 0, -60});
    stray.Add<SphereCollider>([](SphereCollider& collider) { collider.SetTrigger(true); });
    const std::string error = ErrorFrom([&] { Manager().BigBoom({0, 0, -60}); });
    EXPECT_NE(error.find(std::string("Stray") + tag), std::string::npos) << error;
    stray.SetActive(false);
  }
}

}  // namespace
}  // namespace Tests
