// Simple projectiles: straight flights in their scene state's frames.
#include <string>

#include "framework/core/scene_state_manager.h"
#include "framework/kit/simple_projectiles/bullet2_manager.h"
#include "tests/support/world_test.h"

namespace Tests {
namespace {

using namespace Corvane;  // NOLINT(google-build-using-namespace)

// Fires projectiles from a pool that holds just one, moves the world on by chosen time steps, and
// reads the outcome from the pooled object itself. A projectile that arrives is switched off and
// put back at the origin, so the active flag and the position together tell flight from return.
// Load builds the scene for a given speed; SetUp uses 10, and a test may load again with another.
class SimpleProjectiles : public WorldTest {
 protected:
  void SetUp() override { Load(10); }
  void Load(float speed) {
    LoadObjects(R"([
      {"name": "States", "components": {"SceneStateManager": {"InitialStates": ["@Game"]}}},
      {"name": "Game", "components": {"SceneState": {}}},
      {"name": "Pause", "components": {"ObjectContext": {}, "SceneState": {}}},
      {"name": "Services", "components": {"Bullet2Manager": {"speed_bullet": )" +
                std::to_string(speed) + R"(}}},
      {"name": "Pool", "components": {"Bullet2Factory": {"poolSize": 1, "sablon": "@Bullet"}}},
      {"name": "Bullet", "active": false, "components": {"Bullet2_std": {}}}
    ])");
    Step();
  }
  Bullet2Manager& Manager() { return The<Bullet2Manager>("Services"); }
};

TEST_F(SimpleProjectiles, AProjectileFliesStraightAndGoesBackWithinHalfAUnitOfItsTarget) {
  AbstractBullet2& bullet = Manager().Shot(Vec3(0, 1, 0), Vec3(0, 1, 10));
  Object& object = bullet.GetObject();
  // At speed 10 a step of 0.1 covers one unit.
  Step(1, 0.1f);
  EXPECT_NEAR(glm::distance(object.Position(), Vec3(0, 1, 1)), 0, 1e-4f);
  Step(8, 0.1f);
  EXPECT_TRUE(object.IsActive());  // At 9, a whole unit short.
  Step(1, 0.04f);
  EXPECT_TRUE(object.IsActive());  // At 9.4, still 0.6 short.
  Step(1, 0.02f);                  // At 9.6: close enough.
  EXPECT_FALSE(object.IsActive());
  EXPECT_EQ(object.Position(), kZero);

  // A step longer than the way left lands on the target rather than past it.
  AbstractBullet2& fast = Manager().Shot(kZero, Vec3(0, 0, 2));
  // Half a second at speed 10 would cover 5 units, but the target is only 2 away.
  Step(1, 0.5f);
  EXPECT_FALSE(fast.GetObject().IsActive());
}

TEST_F(SimpleProjectiles, ItArrivesAtOnceFromCloseByEvenWithTimeStopped) {
  GetWorld().GetTime().SetScale(0);
  // Each axis is 0.4 off while the straight line is about 0.69, so the half unit is not a limit on
  // straight-line distance.
  AbstractBullet2& near = Manager().Shot(Vec3(0, 0, 0), Vec3(0.4f, 0.4f, -0.4f));
  Step();
  EXPECT_FALSE(near.GetObject().IsActive());
  AbstractBullet2& far = Manager().Shot(Vec3(0, 0, 0), Vec3(5, 0, 0));
  Step(10);
  EXPECT_EQ(far.GetObject().Position(), kZero);
  EXPECT_TRUE(far.GetObject().IsActive());
}

TEST_F(SimpleProjectiles, OneFiredWhereItStandsArrivesEvenAtANegativeSpeed) {
  Load(-10);
  // Start and target are the same, so there is no direction to fly in. The start is away from the
  // origin so that a position of zero can only come from the return.
  AbstractBullet2& bullet = Manager().Shot(Vec3(3, 1, 2), Vec3(3, 1, 2));
  Step();
  EXPECT_FALSE(bullet.GetObject().IsActive());
  EXPECT_EQ(bullet.GetObject().Position(), kZero);
}

TEST_F(SimpleProjectiles, ItStandsStillWhileItsStateIsPausedBelowAnother) {
  AbstractBullet2& bullet = Manager().Shot(kZero, Vec3(0, 0, 10));
  Step(1, 0.1f);
  The<SceneStateManager>("States").Push(The<SceneState>("Pause"));
  Step(5, 0.1f);
  const float paused = bullet.GetObject().Position().z;
  // It stood at 1 before the pause, and five free steps would bring it to 6. The bound lets at
  // most one more step through before the pause takes hold.
  EXPECT_LT(paused, 2.1f);
  The<SceneStateManager>("States").Pop(The<SceneState>("Pause"));
  Step(3, 0.1f);
  EXPECT_GT(bullet.GetObject().Position().z, paused + 1);
}

TEST_F(SimpleProjectiles, DeletingOneThatArrivedDoesNothingUntilItFliesAgain) {
  AbstractBullet2& bullet = Manager().Shot(kZero, Vec3(0, 0, 0.1f));
  Step();
  ASSERT_FALSE(bullet.GetObject().IsActive());
  // Both calls come after the projectile has already gone back, and must leave the pool able to
  // lend it again as usual.
  Manager().DelBullet2(bullet);
  Manager().Bullet2HitTarget(bullet);
  AbstractBullet2& again = Manager().Shot(kZero, Vec3(0, 0, 10));
  ASSERT_EQ(&again, &bullet);
  Step(1, 0.1f);
  EXPECT_TRUE(bullet.GetObject().IsActive());
  Manager().Bullet2HitTarget(bullet);
  EXPECT_FALSE(bullet.GetObject().IsActive());
  EXPECT_EQ(bullet.GetObject().Position(), kZero);
}

}  // namespace
}  // namespace Tests
