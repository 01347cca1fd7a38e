// Merge cubes on real physics: throws that slide and stop, merges, hops, and figures that pay
// coins.
#include <filesystem>

#include "engine/graphics/camera.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/ui/rect_transform.h"
#include "framework/core/scene_state.h"
#include "framework/kit/coins/win_coin_manager.h"
#include "framework/kit/cubes/cube.h"
#include "framework/kit/cubes/cube_manager.h"
#include "framework/kit/cubes/figur.h"
#include "framework/kit/fire_boom/fire_boom.h"
#include "framework/services/data_main/data_main_manager.h"
#include "tests/support/world_test.h"

namespace Tests {
namespace {

using namespace Corvane;  // NOLINT(google-build-using-namespace)
namespace fs = std::filesystem;

/// Counts the far stops.
struct FarStops : IOnCubeStopFar {
  void Do(On<IOnCubeStopFar>) override { ++count; }
  int count = 0;
};

/// A figure of a level at a place on the ground, as a scene object.
std::string FigurAt(const std::string& name, int level, Vec3 at) {
  return fmt::format(
      R"(, {{"template": "templates/kit/figur.json", "name": "{}", "position": [{}, {}, {}],
            "components": {{"Figur": {{"levelFigur": {}}}}}}})",
      name, at.x, at.y, at.z, level);
}

class Cubes : public WorldTest {
 protected:
  Cubes() {
    folder = fs::temp_directory_path() /
             fmt::format("cubes-{}-{}", ::getpid(),
                         testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(folder);
    options.dataFolder = folder;
  }
  ~Cubes() override { fs::remove_all(folder); }

  /// The play area, its services and pools, and whatever `extra` adds (each item led by a comma).
  void Start(const std::string& extra = "") {
    LoadObjects(R"([
      {"name": "Camera", "tag": "MainCamera", "position": [0, 14, -12], "rotation": [50, 0, 0],
       "components": {"Camera": {}}},
      {"name": "States", "components": {"SceneStateManager": {"InitialStates": ["@Game"]}}},
      {"name": "Game", "components": {"SceneState": {}}},
      {"name": "Services", "components": {"DataMainManager": {}, "VibroManager": {},
        "FireBoomManager": {}, "FigurManager": {}, "CubeManager": {"_cubeConfig": "configs/cubes.json"}}},
      {"name": "Pools", "components": {"FireBoomFactory": {"sablon": "templates/kit/fire_boom.json"},
        "CubeFactory": {"poolSize": 6, "sablon": "templates/kit/cube.json"}}},
      {"name": "Ground", "position": [0, -0.5, 0], "components": {"BoxCollider": {"size": [80, 1, 80]}}},
      {"name": "Hand", "position": [0, 0.5, -3]},
      {"name": "Canvas", "components": {"Canvas": {}}, "children": [
        {"name": "Counter", "components": {"RectTransform": {"anchorMin": [1, 1], "anchorMax": [1, 1]}}},
        {"name": "Coins", "components": {"WinCoinFactory": {"sablon": "@Coin"},
          "WinCoinManager": {"canvas": "@Canvas", "target_4": "@Counter"}}},
        {"name": "Coin", "active": false, "components": {"RectTransform": {}, "Image": {},
          "WinCoin": {}}}]})" +
                extra + "]");
    Step();
    Manager().OnCubeStopFar.Add(farHandle, farStops);
  }

  CubeManager& Manager() { return The<CubeManager>("Services"); }
  FigurManager& Figures() { return The<FigurManager>("Services"); }
  DataMainManager& Store() { return The<DataMainManager>("Services"); }
  template <class Factory>
  int Lent() {
    auto& pool = *GetWorld().CurrentScene().GetContainer().Resolve<Factory>();
    return pool.TotalCount() - pool.FreeCount();
  }
  int Booms() { return Lent<FireBoom::Factory>(); }
  /// Where the explosions that are out stand.
  std::vector<Vec3> BoomsAt() {
    std::vector<Vec3> at;
    for (const Handle<FireBoom>& boom : GetWorld().FindAll<FireBoom>()) {
      at.push_back(boom->GetObject().Position());
    }
    return at;
  }
  int FlyingCoins() { return Lent<WinCoin::Factory>(); }
  int SavedCoins() { return Store().GetDataMainAs<std::int32_t>(DataMainPeremen::countCoin); }
  /// The coins as the next start of the game reads them from its file.
  int CoinsAfterRestart() {
    farHandle->Dispose();
    DropWorld();
    Start();
    return SavedCoins();
  }

  /// A lent cube of that level standing at a place, facing along `forward`.
  Cube& CubeAt(int level, Vec3 at, Vec3 forward = kForward) {
    auto& cube = static_cast<Cube&>(Manager().Creat(level));
    cube.GetObject().SetPosition(at);
    cube.GetObject().SetRotation(LookRotation(forward));
    return cube;
  }
  static Rigidbody& Body(const AbstractCube& cube) { return cube.GetObject().Require<Rigidbody>(); }
  static const PhysicMaterial* Surface(const AbstractCube& cube) {
    return cube.GetObject().Require<Collider>().Material().get();
  }
  std::shared_ptr<PhysicMaterial> Ice() {
    return GetWorld().GetAssets().Load<PhysicMaterial>("physics/cube_ice.json");
  }
  std::shared_ptr<PhysicMaterial> Std() {
    return GetWorld().GetAssets().Load<PhysicMaterial>("physics/cube_std.json");
  }
  std::shared_ptr<Material> LevelLook(int level) {
    return Manager().cubeConfig().LevelMaterial(level);
  }
  /// The one cube the manager knows of; null unless there is exactly one.
  AbstractCube* OnlyCube() {
    if (Manager().CubeCount() != 1) return nullptr;
    for (const auto& cube : GetWorld().FindAll<AbstractCube>()) {
      if (Manager().Knows(*cube)) return cube.Get();
    }
    return nullptr;
  }

  fs::path folder;
  FarStops farStops;
  ObserverHandlePtr farHandle;
};

TEST_F(Cubes, AHeldCubeThrownSlidesOnIceWithItsTrailStopsAndIsToldOfOnceFarFromTheOrigin) {
  Start();
  Cube& cube = CubeAt(1, Vec3(2, 0.5f, 1), kRight);
  cube.InHold(Named("Hand"));
  EXPECT_TRUE(Body(cube).IsKinematic());
  EXPECT_EQ(cube.GetObject().Parent(), &Named("Hand"));
  EXPECT_EQ(cube.GetObject().Position(), Vec3(0, 0.5f, -3));
  EXPECT_EQ(cube.GetObject().Rotation(), kNoRotation);
  EXPECT_FALSE(cube.isCubePlay);

  auto& updates = The<SceneState>("Game").OnUpdate;
  const int listeners = updates.ObserverCount();
  cube.GoForward();
  cube.GoForward();  // thrown again before it stops: it still listens once
  EXPECT_EQ(updates.ObserverCount(), listeners + 1);
  EXPECT_EQ(cube.GetObject().Parent(), nullptr);
  EXPECT_FALSE(Body(cube).IsKinematic());
  EXPECT_TRUE(cube.isCubePlay);
  EXPECT_NEAR(Body(cube).Velocity().z, 15, 1e-3f);
  EXPECT_EQ(Surface(cube), Ice().get());
  Run(0.5f);
  EXPECT_TRUE(cube.GetObject().Find("Trail")->IsActive());
  EXPECT_GT(Body(cube).Velocity().z, 1);

  ASSERT_TRUE(RunUntil([&] { return !cube.IsListening(); }, 15));
  const Vec3 stop = cube.GetObject().Position();
  EXPECT_GT(stop.z, 6);  // it slid more than nine units from the hand
  EXPECT_NEAR(stop.x, 0, 0.05f);
  EXPECT_NEAR(stop.y, 0.5f, 0.05f);
  EXPECT_EQ(farStops.count, 1);
  EXPECT_EQ(updates.ObserverCount(), listeners);
  Run(1);
  EXPECT_EQ(farStops.count, 1);
  // Nothing on the game elements' layer touched it: it keeps the ice, stays in play and known.
  EXPECT_EQ(Surface(cube), Ice().get());
  EXPECT_TRUE(cube.isCubePlay);
  EXPECT_TRUE(Manager().Knows(cube));
}

TEST_F(Cubes, AStopIsFarFromSixUnitsOfTheOriginAndOnlyForAKnownCube) {
  Start();
  struct Case {
    Vec3 at;
    bool isKnown;
    int told;
  };
  for (const Case& c : {Case{{6, 0, 0}, true, 1}, Case{{0, 0, -5.9f}, true, 0},
                        Case{{3, 4, 5}, true, 1}, Case{{9, 0, 9}, false, 0}}) {
    farStops.count = 0;
    Cube& cube = CubeAt(1, c.at);
    if (!c.isKnown) Manager().Del(cube);
    cube.GetObject().SetPosition(c.at);
    Manager().CubeStop(cube);
    EXPECT_EQ(farStops.count, c.told) << glm::length(c.at);
    Manager().Del(cube);
  }
}

TEST_F(Cubes, TwoCubesInPlayOfALevelAboveZeroMergeIntoOneOfTheNextBetweenThem) {
  struct Case {
    int first, second;
    bool isSecondHeld;
    int made;  ///< The level of the cube made, or -1 for no merge.
  };
  for (const Case& c : {Case{2, 2, false, 3}, Case{3, 3, false, 0}, Case{0, 0, false, -1},
                        Case{1, 2, false, -1}, Case{2, 2, true, -1}}) {
    Start();
    Cube& first = CubeAt(c.first, Vec3(0, 0.5f, 0));
    Cube& second = CubeAt(c.second, Vec3(2, 0.5f, 0));
    if (c.isSecondHeld) second.InHold(Named("Hand"));
    Manager().CubeToGameElement(first, second.GetObject());
    SCOPED_TRACE(fmt::format("{} with {}", c.first, c.second));
    if (c.made < 0) {
      EXPECT_EQ(Manager().CubeCount(), 2);
      EXPECT_EQ(Booms(), 0);
      continue;
    }
    AbstractCube* made = OnlyCube();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->levelCube, c.made);
    EXPECT_EQ(made->GetObject().Require<MeshRenderer>().SharedMaterial(), LevelLook(c.made));
    EXPECT_TRUE(made->isCubePlay);
    EXPECT_TRUE(NearlyEqual(made->GetObject().Position(), Vec3(1, 0.5f, 0)));
    EXPECT_GT(made->GetObject().Forward().x, 0.999f);  // facing where the second cube was
    EXPECT_NEAR(Body(*made).Velocity().y, 7, 1e-3f);
    ASSERT_EQ(BoomsAt().size(), 1u);
    EXPECT_TRUE(NearlyEqual(BoomsAt()[0], Vec3(1, 0.5f, 0)));
    // The second hears of the same touch and finds its cube gone.
    Manager().CubeToGameElement(second, first.GetObject());
    EXPECT_EQ(Manager().CubeCount(), 1);
    EXPECT_EQ(Booms(), 1);
  }
}

TEST_F(Cubes, ACubeThrownAfterAnotherThatStoppedMergesWithItAndTheNewCubeHopsAndSettles) {
  Start();
  Cube& first = CubeAt(2, Vec3(0, 0.5f, -12));
  first.GoForward();
  ASSERT_TRUE(RunUntil([&] { return !first.IsListening(); }, 15));
  const Vec3 stop = first.GetObject().Position();
  EXPECT_GT(stop.z, -2);
  EXPECT_EQ(Manager().CubeCount(), 1);

  Cube& second = CubeAt(2, Vec3(0, 0.5f, -12));
  Run(0.2f);
  second.GoForward();
  ASSERT_TRUE(RunUntil([&] { return Manager().CubeCount() == 1 && !Manager().Knows(first); }, 5));
  AbstractCube* made = OnlyCube();
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->levelCube, 3);
  EXPECT_EQ(Booms(), 1);
  // Halfway between the two as they touched: a cube's width or less short of the first.
  const Vec3 middle = made->GetObject().Position();
  EXPECT_NEAR(middle.x, 0, 0.05f);
  EXPECT_GT(middle.z, stop.z - 1.2f);
  EXPECT_LT(middle.z, stop.z);
  float highest = middle.y;
  for (int i = 0; i < 30; ++i) {
    Step();
    highest = std::max(highest, made->GetObject().Position().y);
  }
  EXPECT_GT(highest, 2);  // it hopped
  ASSERT_TRUE(RunUntil([&] { return Body(*made).IsSleeping(); }, 10));
  EXPECT_NEAR(made->GetObject().Position().y, 0.5f, 0.05f);
  EXPECT_FALSE(static_cast<Cube*>(made)->IsListening());  // a merge makes no stop test
}

TEST_F(Cubes, AHopHeadsForTheNearestFigureOfItsLevelThenForACubeThenForTheOrigin) {
  struct Case {
    std::string scene;
    Vec3 from;
    Vec3 friendAt;  ///< Where a level-2 cube stands; the zero vector for none.
    Vec3 heading;
    bool isFriendHeld = false;  ///< Held, the friend is out of play.
  };
  const std::vector<Case> cases = {
      {FigurAt("Near", 2, {3, 0, 0}) + FigurAt("Other", 1, {-1, 0, 0}),
       {0, 0.5f, 0},
       {0, 0.5f, -2},
       {1, 0, 0}},
      // A figure at the origin reads as none found, and the hop goes to the cube.
      {FigurAt("Origin", 2, kZero), {0, 0.5f, 4}, {2, 0.5f, 4}, {1, 0, 0}},
      {FigurAt("Far", 2, {14, 0, 4}), {3, 0.5f, 4}, kZero, {-0.6f, 0, -0.8f}},
      // A cube exactly 10 units away, or one out of play, is out of reach: toward the origin.
      {"", {3, 0.5f, 4}, {3, 0.5f, 14}, {-0.6f, 0, -0.8f}},
      {"", {3, 0.5f, 4}, {5, 0.5f, 4}, {-0.6f, 0, -0.8f}, true},
      {"", {0, 3, 0}, kZero, kZero},
  };
  for (const Case& c : cases) {
    Start(c.scene);
    if (!NearlyEqual(c.friendAt, kZero)) {
      Cube& other = CubeAt(2, c.friendAt);
      if (c.isFriendHeld) {
        other.InHold(Named("Hand"));
        other.GetObject().SetPosition(c.friendAt);
      }
    }
    Cube& cube = CubeAt(2, c.from);
    cube.Jump();
    SCOPED_TRACE(c.scene + fmt::format(" friend at {}", c.friendAt.z));
    const Vec3 velocity = Body(cube).Velocity();
    EXPECT_TRUE(NearlyEqual(Vec3(velocity.x, 0, velocity.z), c.heading))
        << velocity.x << " " << velocity.z;
    EXPECT_NEAR(velocity.y, 7, 1e-4f);
  }
  // Each hop spins the cube about every axis, by up to 5 radians a second either way.
  Cube& cube = CubeAt(1, Vec3(0, 0.5f, 0));
  Vec3 fastest(0);
  for (int i = 0; i < 40; ++i) {
    cube.Jump();
    const Vec3 spin = Body(cube).AngularVelocity();
    EXPECT_LE(glm::max(glm::abs(spin.x), glm::max(glm::abs(spin.y), glm::abs(spin.z))), 5);
    fastest = glm::max(fastest, glm::abs(spin));
  }
  EXPECT_GT(glm::min(fastest.x, glm::min(fastest.y, fastest.z)), 4.5f);
}

TEST_F(Cubes, AThrownCubeFeedsAFigureOfItsLevelWhoseCoinsFlyToTheCounterAndAreSaved) {
  Start(FigurAt("Statue", 2, {0, 0, 5}));
  const int before = SavedCoins();
  const Handle<Object> statue = &Named("Statue");
  EXPECT_EQ(Figures().GetCountFigur(), 1);
  // The body shows the level; the stand keeps its own material.
  const auto& looks = statue->Require<MeshRenderer>().SharedMaterials();
  EXPECT_EQ(looks.at(0), LevelLook(2));
  EXPECT_NE(looks.at(1), LevelLook(2));

  Cube& cube = CubeAt(2, Vec3(0, 0.5f, -2));
  cube.GoForward();
  ASSERT_TRUE(RunUntil([&] { return Figures().GetCountFigur() == 0; }, 3));
  EXPECT_EQ(Manager().CubeCount(), 0);
  EXPECT_FALSE(cube.IsLent());
  EXPECT_EQ(cube.GetObject().Position(), kZero);
  EXPECT_EQ(Booms(), 1);
  EXPECT_EQ(FlyingCoins(), 4);
  Step();
  EXPECT_FALSE(statue);
  Run(1.6f);
  EXPECT_EQ(SavedCoins(), before);
  Run(0.15f);
  EXPECT_EQ(SavedCoins(), before + 4);
  EXPECT_EQ(CoinsAfterRestart(), before + 4);
}

TEST_F(Cubes, AFigurePaysTwoCoinsALevelToACubeOfItsLevelHeldOrNot) {
  struct Case {
    int figur, cube;
    bool isHeld;
    int coins;  ///< That fly and are added; -1 when the figure is not fed.
  };
  for (const Case& c : {Case{3, 3, true, 6}, Case{0, 0, false, 0}, Case{1, 2, false, -1}}) {
    Start(FigurAt("Statue", c.figur, {2, 0, 2}));
    // An unsaved change, which only a save by the feeding keeps.
    Store().SetDataMain(DataMainPeremen::countCoin, 50, false);
    Cube& cube = CubeAt(c.cube, Vec3(0, 0.5f, 2));
    if (c.isHeld) cube.InHold(Named("Hand"));
    Manager().CubeToGameElement(cube, Named("Statue"));
    SCOPED_TRACE(fmt::format("figure {}, cube {}", c.figur, c.cube));
    if (c.coins < 0) {
      EXPECT_EQ(Figures().GetCountFigur(), 1);
      EXPECT_TRUE(Manager().Knows(cube));
      EXPECT_EQ(Booms(), 0);
      continue;
    }
    EXPECT_EQ(Figures().GetCountFigur(), 0);
    EXPECT_FALSE(Manager().Knows(cube));
    EXPECT_EQ(FlyingCoins(), c.coins);
    // The explosion and the coins start at the figure.
    ASSERT_EQ(BoomsAt().size(), 1u);
    EXPECT_TRUE(NearlyEqual(BoomsAt()[0], Vec3(2, 0, 2)));
    const Vec3 screen = Camera::Main(GetWorld())->WorldToScreenPoint(Vec3(2, 0, 2));
    for (const auto& child : Named("Coins").Children()) {
      if (!child->Require<WinCoin>().IsLent()) continue;
      EXPECT_LT(glm::distance(child->Require<RectTransform>().AnchoredPosition(),
                              Vec2(screen.x, screen.y)),
                1e-3f);
    }
    Run(1.75f);
    EXPECT_EQ(SavedCoins(), 50 + c.coins);
    EXPECT_EQ(CoinsAfterRestart(), 50 + c.coins);
  }
}

TEST_F(Cubes, TwoCubesTouchingAFigureInOnePhysicsStepFeedItOnce) {
  Start(FigurAt("Statue", 1, {0, 0, 3}));
  const int before = SavedCoins();
  Cube& left = CubeAt(1, Vec3(-4, 0.5f, 3), kRight);
  Cube& right = CubeAt(1, Vec3(4, 0.5f, 3), -kRight);
  Run(0.5f);
  left.GoForward();
  right.GoForward();
  ASSERT_TRUE(RunUntil([&] { return Figures().GetCountFigur() == 0; }, 3));
  // Both touched it in that step: each took the normal surface. One fed it, the other stays.
  EXPECT_EQ(Surface(left), Std().get());
  EXPECT_EQ(Surface(right), Std().get());
  for (const Cube* cube : {&left, &right}) {
    EXPECT_FALSE(cube->GetObject().Find("Trail")->IsActiveSelf());
  }
  EXPECT_EQ(Manager().CubeCount(), 1);
  EXPECT_EQ(Booms(), 1);
  EXPECT_EQ(FlyingCoins(), 2);
  Run(2);
  EXPECT_EQ(SavedCoins(), before + 2);
}

TEST_F(Cubes, AnObjectTaggedAsACubeOrFigureWithoutOneIsAReportedError) {
  Start(R"(, {"name": "Fake", "tag": "Cube", "layer": "GameElement", "position": [0, 0.5, 4],
              "components": {"BoxCollider": {}}},
            {"name": "Dummy", "tag": "Figur", "layer": "GameElement", "position": [4, 0.5, 0]})");
  const std::vector<std::string> atStart = TakeErrors();
  ASSERT_EQ(atStart.size(), 1u);
  EXPECT_NE(atStart[0].find("\"Fake\" is tagged \"Cube\" but has no cube"), std::string::npos)
      << atStart[0];

  Cube& cube = CubeAt(1, Vec3(0, 0.5f, 0));
  cube.GoForward();
  ASSERT_TRUE(RunUntil([&] { return Surface(cube) == Std().get(); }, 3));
  const std::vector<std::string> atTouch = TakeErrors();
  ASSERT_EQ(atTouch.size(), 1u);
  EXPECT_NE(atTouch[0].find("\"Fake\" is tagged \"Cube\" but has no cube"), std::string::npos)
      << atTouch[0];
  EXPECT_NE(ErrorFrom([&] {
              Manager().CubeToGameElement(cube, Named("Dummy"));
            }).find("\"Dummy\" is tagged \"Figur\" but has no figure"),
            std::string::npos);
  EXPECT_TRUE(Manager().Knows(cube));
}

TEST_F(Cubes, LevelsAndSlotsOutsideTheConfigurationAreIndexErrors) {
  Start(FigurAt("Tall", 4, {3, 0, 0}) +
        R"(, {"template": "templates/kit/figur.json", "name": "Slotless",
              "components": {"Figur": {"nomerMaterial": 2}}},
            {"template": "templates/kit/figur.json", "name": "Stand", "position": [-3, 0, 0],
              "components": {"Figur": {"levelFigur": 2, "nomerMaterial": 1}}})");
  const std::vector<std::string> errors = TakeErrors();
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_NE(errors[0].find("level 4 is not a cube level: there are 4"), std::string::npos)
      << errors[0];
  EXPECT_NE(errors[1].find("no material slot 2"), std::string::npos) << errors[1];
  const int lent = Lent<AbstractCube::Factory>();
  EXPECT_NE(ErrorFrom([&] { Manager().Creat(4); }), "");
  EXPECT_NE(ErrorFrom([&] { Manager().Creat(-1); }), "");
  EXPECT_EQ(Lent<AbstractCube::Factory>(), lent);
  Cube& cube = CubeAt(1, kZero);
  EXPECT_NE(ErrorFrom([&] { cube.SetLevelCube(4); }), "");
  EXPECT_EQ(cube.levelCube, 1);
  // Given its own level again, a cube keeps whatever look it has.
  auto& look = cube.GetObject().Require<MeshRenderer>();
  look.SetSharedMaterial(LevelLook(3));
  cube.SetLevelCube(1);
  EXPECT_EQ(look.SharedMaterial(), LevelLook(3));
  // A figure shows its level in the slot it names, the others keep theirs.
  const auto& stand = Named("Stand").Require<MeshRenderer>().SharedMaterials();
  EXPECT_EQ(stand.at(1), LevelLook(2));
  EXPECT_NE(stand.at(0), LevelLook(2));

  // Without a configuration there are no levels at all: the scene is refused.
  EXPECT_NE(ErrorFrom([&] {
              LoadObjects(R"([{"name": "Bare", "components": {"CubeManager": {}}}])");
            }).find("Bare (CubeManager) has no _cubeConfig"),
            std::string::npos);
}

TEST_F(Cubes, ACubePlacedInTheSceneIsKnownAndIsDestroyedWhenItMovesUpALevel) {
  Start(R"(, {"template": "templates/kit/cube.json", "name": "Placed", "position": [2, 0.5, 1],
              "rotation": [0, 90, 0], "components": {"Cube": {"levelCube": 1}}})");
  auto& placed = The<Cube>("Placed");
  EXPECT_TRUE(Manager().Knows(placed));
  EXPECT_FALSE(placed.isCubeFromFabrika);
  const Handle<Object> object = &placed.GetObject();
  const Quat turn = placed.GetObject().Rotation();
  Manager().NextLevelCube(placed);
  Step();
  EXPECT_FALSE(object);
  AbstractCube* made = OnlyCube();
  ASSERT_NE(made, nullptr);
  EXPECT_TRUE(made->isCubeFromFabrika);
  EXPECT_EQ(made->levelCube, 2);
  EXPECT_LT(glm::distance(made->GetObject().Position(), Vec3(2, 0.5f, 1)), 0.2f);
  EXPECT_LT(AngleBetween(made->GetObject().Rotation(), turn), 10);
  EXPECT_GT(Body(*made).Velocity().y, 5);
}

TEST_F(Cubes, ACubeGrowsFromHalfItsSizeAndGoesBackAtRestAtTheOrigin) {
  Start();
  Cube& cube = CubeAt(2, Vec3(1, 0.5f, 1));
  cube.ShowSize(0.4f);
  EXPECT_EQ(cube.GetObject().LocalScale(), Vec3(0.5f));
  Run(0.2f);
  EXPECT_GT(cube.GetObject().LocalScale().x, 0.5f);
  EXPECT_LT(cube.GetObject().LocalScale().x, 1);
  Run(0.25f);
  EXPECT_EQ(cube.GetObject().LocalScale(), kOne);

  cube.GoForward();
  Run(0.2f);
  Manager().Del(cube);
  EXPECT_FALSE(cube.IsLent());
  EXPECT_FALSE(cube.GetObject().IsActive());
  EXPECT_EQ(cube.GetObject().Position(), kZero);
  EXPECT_EQ(cube.GetObject().Rotation(), kNoRotation);
  EXPECT_EQ(Body(cube).Velocity(), kZero);
  EXPECT_EQ(Surface(cube), Std().get());
  EXPECT_FALSE(cube.GetObject().Find("Trail")->IsActiveSelf());
  EXPECT_FALSE(cube.isCubePlay);
  Manager().Del(cube);  // no longer known: nothing
  EXPECT_EQ(Manager().CubeCount(), 0);
  // A cube taken back while held is no longer kinematic when it is lent again.
  Cube& held = CubeAt(2, kZero);
  held.InHold(Named("Hand"));
  Manager().Del(held);
  EXPECT_FALSE(Body(held).IsKinematic());
  EXPECT_EQ(Body(held).AngularVelocity(), kZero);
}

}  // namespace
}  // namespace Tests
