// The enemy and figure registries: counting scene objects, and telling when the last is gone.
#include "engine/data/codecs.h"
#include "framework/kit/registries/enemy_manager.h"
#include "framework/kit/registries/figur_manager.h"
#include "tests/support/world_test.h"

namespace Tests {
namespace {

using namespace Corvane;  // NOLINT(google-build-using-namespace)

// Checks two registries by listening to them: small components stand in for enemies and figures,
// and tally components write down each message in one list, with -1 for the message that all are
// dead. Each SetUp registers the component types, loads a scene that uses them by name, and steps
// it before anything is looked up. The tests then add and remove entries and compare the whole
// list, so the order of messages counts as much as their values.
class Foe final : public Component, public IEnemy {
 public:
  void RegistationEnemy() override {}
};

class Tally final : public Component, public IOnChangeCountEnemy, public IOnAllEnemysDie {
 public:
  void Do(On<IOnChangeCountEnemy>, int count) override { counts.push_back(count); }
  void Do(On<IOnAllEnemysDie>) override { counts.push_back(-1); }
  std::vector<int> counts;
};

class EnemyRegistry : public WorldTest {
 protected:
  void SetUp() override {
    options.components.Add<Foe, Tally>();
    LoadObjects(R"([{"name": "Services", "components": {"EnemyManager": {}, "Tally": {}}},
                    {"name": "A", "components": {"Foe": {}}}, {"name": "B", "components": {"Foe": {}}}])");
    Step();
    auto& tally = The<Tally>("Services");
    // The handles are fields because one local to SetUp would be destroyed before the test body
    // runs.
    Registry().OnChangeCountEnemy.Add(countHandle, tally);
    Registry().OnAllEnemysDie.Add(allHandle, tally);
  }
  EnemyManager& Registry() { return The<EnemyManager>("Services"); }

  ObserverHandlePtr countHandle;
  ObserverHandlePtr allHandle;
};

TEST_F(EnemyRegistry, CountsEachEnemyOnceAndTellsWhenTheLastDies) {
  auto& a = The<Foe>("A");
  auto& b = The<Foe>("B");
  Registry().EnemyAdd(a);
  Registry().EnemyAdd(a);  // told twice, counted once
  Registry().EnemyAdd(b);
  EXPECT_EQ(Registry().GetCountEnemy(), 2);
  Registry().EnemyDie(a);
  Registry().EnemyDie(a);  // no longer there: nothing
  Registry().EnemyDie(b);
  // The adds tell 1, 1 again for the repeat, then 2. The deaths tell 1, nothing for the repeat,
  // then 0, and the final -1 shows that the last count comes before the message that all are dead.
  EXPECT_EQ(The<Tally>("Services").counts, (std::vector<int>{1, 1, 2, 1, 0, -1}));
  EXPECT_EQ(Registry().GetCountEnemy(), 0);
}

class Statue final : public Component, public IFigur {
 public:
  void DeclareFields(Fields& fields) override { fields.Data("level", level); }
  int LevelFigur() const override { return level; }
  void RegistationFigur() override {}
  Vec3 GetPos() const override { return GetObject().Position(); }
  void Dispose() override { GetObject().Destroy(); }
  int level = 0;
};

class FigureTally final : public Component, public IOnChangeCountFigur, public IOnAllFigursDie {
 public:
  void Do(On<IOnChangeCountFigur>, int count) override { counts.push_back(count); }
  void Do(On<IOnAllFigursDie>) override { counts.push_back(-1); }
  std::vector<int> counts;
};

class FigurRegistry : public WorldTest {
 protected:
  void SetUp() override {
    options.components.Add<Statue, FigureTally>();
    LoadObjects(R"([{"name": "Services", "components": {"FigurManager": {}}},
      {"name": "Origin", "components": {"Statue": {"level": 1}}},
      {"name": "Near", "position": [3, 0, 0], "components": {"Statue": {"level": 1}}},
      {"name": "West", "position": [-3, 0, 0], "components": {"Statue": {"level": 1}}},
      {"name": "Other", "position": [1, 0, 0], "components": {"Statue": {"level": 2}}},
      {"name": "Far", "position": [0, 0, 10], "components": {"Statue": {"level": 3}}}])");
    Step();
    // All five are registered before a test can subscribe, so a tally added later starts from a
    // registry that already holds five.
    for (const char* name : {"Origin", "Near", "West", "Other", "Far"}) {
      Registry().FigurAdd(The<Statue>(name));
    }
  }
  FigurManager& Registry() { return The<FigurManager>("Services"); }
};

TEST_F(FigurRegistry, FindsTheNearestOfALevelWithinTenUnitsAndZeroForNone) {
  EXPECT_EQ(Registry().FindByFigur(Vec3(0.5f, 0, 0), 1), kZero);  // the one at the origin
  // Near is 1 away, Origin 2 and West 5.
  EXPECT_EQ(Registry().FindByFigur(Vec3(2, 0, 0), 1), Vec3(3, 0, 0));
  // Other is about 5.1 away. Origin is closer at 5, but its level is 1, so level filters before
  // distance decides.
  EXPECT_EQ(Registry().FindByFigur(Vec3(0, 5, 0), 2), Vec3(1, 0, 0));
  EXPECT_EQ(Registry().FindByFigur(kZero, 3), kZero);  // exactly 10 away is out of reach
  EXPECT_EQ(Registry().FindByFigur(kZero, 4), kZero);
}

TEST_F(FigurRegistry, ADeadFigureLeavesTheSceneAndTheLastTellsThatAllAreDead) {
  auto& tally = Named("Services").Add<FigureTally>();
  ObserverHandlePtr countHandle;
  ObserverHandlePtr allHandle;
  Registry().OnChangeCountFigur.Add(countHandle, tally);
  Registry().OnAllFigursDie.Add(allHandle, tally);
  Handle<Statue> near = &The<Statue>("Near");
  Registry().FigurAdd(*near);  // told again: counted once, and the count is told again
  Registry().FigurDie(*near);
  Step();
  EXPECT_FALSE(near);
  for (const char* name : {"Origin", "West", "Other", "Far"})
    Registry().FigurDie(The<Statue>(name));
  // The repeated add tells 5, Near's death 4, and the other four count down to 0 before the -1.
  EXPECT_EQ(tally.counts, (std::vector<int>{5, 4, 3, 2, 1, 0, -1}));
}

}  // namespace
}  // namespace Tests
