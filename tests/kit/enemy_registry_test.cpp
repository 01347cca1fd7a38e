// The enemy registry: counting scene enemies and telling when the last one is gone.
#include "framework/kit/registries/enemy_manager.h"
#include "tests/support/world_test.h"

namespace Tests {
namespace {

using namespace Corvane;  // NOLINT(google-build-using-namespace)

// Tells an `EnemyManager` about two scene enemies and compares everything its two observer lists
// announce with one expected sequence. `Tally` writes both announcements into the same list, with
// -1 for the last death, so their order is checked too. Both component types must be added to the
// options before the scene that names them is loaded.
class Foe final : public Component, public IEnemy {
 public:
  // Does nothing, so enemies are counted only through the test's own `EnemyAdd` calls.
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
  // Adding `a` again still announces the unchanged count, hence 1, 1, 2. The repeated death
  // announces nothing, and the count of 0 comes before -1.
  EXPECT_EQ(The<Tally>("Services").counts, (std::vector<int>{1, 1, 2, 1, 0, -1}));
  EXPECT_EQ(Registry().GetCountEnemy(), 0);
}

}  // namespace
}  // namespace Tests
