// The pooled-object pattern, shown by its four plainest families.
#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/graphics/material.h"
#include "engine/graphics/particle_system.h"
#include "engine/graphics/renderer.h"
#include "engine/haptics/haptics.h"
#include "framework/kit/eee/eee_config.h"
#include "framework/kit/eee/eee_manager.h"
#include "framework/kit/fire_boom/fire_boom_manager.h"
#include "framework/kit/kljksa/kljksa_config.h"
#include "framework/kit/kljksa/kljksa_manager.h"
#include "framework/kit/projectiles/bullet_manager.h"
#include "framework/kit/projectiles/target_bullet.h"
#include "framework/kit/simple_projectiles/bullet2_manager.h"
#include "framework/kit/texts/text_manager.h"
#include "tests/support/world_test.h"

namespace Tests {
namespace {

using namespace Corvane;  // NOLINT(google-build-using-namespace)

/// Counts the rumbles and keeps the strengths of the last, so the preset played shows.
class RecordingHaptics final : public HapticDevice {
 public:
  // The counters are held by reference because the device is handed over to Haptics. The fixture
  // keeps no handle to it and reads its own two fields instead, so they have to outlive the
  // device's last rumble.
  RecordingHaptics(int& rumbles, Vec2& strength) : rumbles_(rumbles), strength_(strength) {}
  void Rumble(float low, float high, float /*seconds*/) override {
    ++rumbles_;
    strength_ = Vec2(low, high);
  }

 private:
  int& rumbles_;
  Vec2& strength_;
};

class PooledFamilies : public WorldTest {
 protected:
  // The four templates are inactive objects outside the pools, so searching a pool's children
  // finds only its copies. Pool sizes are kept tiny so that a test can drain a pool in a call or
  // two. BoomPool gives no size and so also shows the default of 5.
  void SetUp() override {
    LoadObjects(R"([
      {"name": "Services", "components": {"VibroManager": {}, "EEEManager": {},
        "FireBoomManager": {}, "FireStandManager": {}, "KljksaManager": {}}},
      {"name": "EEEPool", "components": {"EEEFactory": {"poolSize": 2, "sablon": "@Eee"}}},
      {"name": "BoomPool", "components": {"FireBoomFactory": {"sablon": "@Boom"}}},
      {"name": "FirePool", "components": {"FireStandFactory": {"poolSize": 3, "sablon": "@Fire"}}},
      {"name": "BlotPool", "components": {"KljksaFactory": {"poolSize": 1, "sablon": "@Blot"}}},
      {"name": "Eee", "active": false, "components": {"EEE": {}}},
      {"name": "Boom", "active": false, "components": {"ParticleSystem": {}, "FireBoom": {}}},
      {"name": "Fire", "active": false, "components": {"ParticleSystem": {}, "FireStand": {}}},
      {"name": "Blot", "active": false, "components": {
        "MeshFilter": {"mesh": "meshes/rounded_cube.json"},
        "MeshRenderer": {"materials": ["materials/sample_red.json"]}, "Kljksa": {}}}
    ])");
    GetWorld().Get<Haptics>().SetDevice(std::make_unique<RecordingHaptics>(rumbles, strength));
  }

  // The scene and its container are looked up on each call, so a test that loads other objects
  // gets the pools of its own scene, not those from SetUp.
  template <class T>
  typename T::Factory& FactoryOf() {
    return *GetWorld().CurrentScene().GetContainer().Resolve<typename T::Factory>();
  }

  // GoogleTest builds a new fixture for each test, so the count starts at zero every time.
  int rumbles = 0;
  /// The motors' strengths of the last rumble.
  Vec2 strength{0};
};

TEST_F(PooledFamilies, DeletingTwiceOrDisposingAFreeObjectReturnsItOnce) {
  EEEManager& manager = The<EEEManager>("Services");
  AbstractEEE::Factory& pool = FactoryOf<AbstractEEE>();
  EXPECT_EQ(pool.TotalCount(), 2);
  EXPECT_EQ(pool.FreeCount(), 2);

  AbstractEEE& eee = manager.Creat();
  EXPECT_TRUE(eee.GetObject().IsActive());
  EXPECT_EQ(pool.FreeCount(), 1);
  manager.Del(eee);
  EXPECT_FALSE(eee.GetObject().IsActive());
  EXPECT_EQ(pool.FreeCount(), 2);

  // The free count is already back at 2 here. Neither a second Del nor a direct Dispose may raise
  // it to 3.
  manager.Del(eee);
  eee.Dispose();
  EXPECT_EQ(pool.FreeCount(), 2);  // Not listed twice, so one copy is never lent to two callers.
  // Taken straight from the pool, this copy never enters the manager's live list, which is why Del
  // leaves it active and only its own Dispose returns it.
  AbstractEEE& elsewhere = pool.Create();
  manager.Del(elsewhere);  // Not this manager's to hand back.
  EXPECT_TRUE(elsewhere.GetObject().IsActive());
  elsewhere.Dispose();
  // Both copies are free again, so two calls drain the pool. Had the double return listed one copy
  // twice, both calls could yield the same address.
  AbstractEEE& first = manager.Creat();
  AbstractEEE& second = manager.Creat();
  EXPECT_NE(&first, &second);
  EXPECT_EQ(manager.Live().Count(), 2);
}

TEST_F(PooledFamilies, ExplosionsGoBackTwoSecondsAfterTheirOwnStartAndThePoolGrowsForASixth) {
  FireBoomManager& manager = The<FireBoomManager>("Services");
  FireBoom::Factory& pool = FactoryOf<FireBoom>();
  ASSERT_EQ(pool.TotalCount(), 5);
  // Starts are spaced 0.25 s apart, at 0, 0.25 and so on to 1.25, and the loop ends at 1.5. That
  // is before the first is due back at 2, so the sixth call finds all five copies lent and the
  // pool has to add one.
  for (int i = 0; i < 6; ++i) {
    manager.FireBoom(Vec3(i, 0, 0));
    Run(0.25f);
  }
  EXPECT_EQ(pool.TotalCount(), 6);
  EXPECT_EQ(pool.FreeCount(), 0);
  // One explosion plays the whole preset, with one Rumble for each pulse. The strengths left in
  // the fixture are therefore those of the pattern's last pulse.
  EXPECT_EQ(rumbles, 6 * static_cast<int>(Haptics::Pattern(HapticPreset::SoftImpact).size()));
  const HapticPulse soft = Haptics::Pattern(HapticPreset::SoftImpact).back();
  EXPECT_EQ(strength, Vec2(soft.low, soft.high));
  std::vector<float> where;
  // The x of each copy is the loop index it was fired with, so the positions tell the six apart.
  // They are sorted because the order of the children is not what is being tested.
  for (const auto& boom : Named("BoomPool").GetAllInChildren<FireBoom>(Among::All)) {
    where.push_back(boom->GetObject().Position().x);
  }
  std::sort(where.begin(), where.end());
  EXPECT_EQ(where, (std::vector<float>{0, 1, 2, 3, 4, 5}));
  for (const auto& boom : Named("BoomPool").GetAllInChildren<FireBoom>(Among::All)) {
    EXPECT_TRUE(boom->GetObject().Require<ParticleSystem>().IsPlaying());
  }

  // The first went out at 0 and the sixth at 1.25: at 2.1 only the first is back.
  Run(0.6f);
  EXPECT_EQ(pool.FreeCount(), 1);
  // This brings the clock to 3.4, past the sixth's return at 1.25 + 2 = 3.25.
  Run(1.3f);
  EXPECT_EQ(pool.FreeCount(), 6);
  // All six are free by now, so the search must take in inactive copies too, or the loop would
  // check nothing.
  for (const auto& boom : Named("BoomPool").GetAllInChildren<FireBoom>(Among::All)) {
    EXPECT_FALSE(boom->GetObject().Require<ParticleSystem>().IsPlaying());
  }
  // With six copies free, a seventh explosion reuses one, so the total stays at the peak of 6.
  manager.FireBoom(kZero);
  EXPECT_EQ(pool.TotalCount(), 6);
}

TEST_F(PooledFamilies, WithTimeStoppedExplosionsAndBlotsStayOut) {
  GetWorld().GetTime().SetScale(0);
  The<FireBoomManager>("Services").FireBoom(kZero);
  The<KljksaManager>("Services").Creat(kZero, Vec3(1), Vec3(1, 0, 0));
  // Eight seconds would be enough for both the 2 s explosion and the 5 s blot if their timers
  // ignored the time scale.
  Run(8);
  EXPECT_EQ(FactoryOf<FireBoom>().FreeCount(), 4);
  EXPECT_EQ(FactoryOf<AbstractKljksa>().FreeCount(), 0);
  GetWorld().GetTime().SetScale(1);
  // Once time moves again, the full wait still lies ahead: 5.1 s covers the longer of the two
  // timers.
  Run(5.1f);
  EXPECT_EQ(FactoryOf<FireBoom>().FreeCount(), 5);
  EXPECT_EQ(FactoryOf<AbstractKljksa>().FreeCount(), 1);
}

TEST_F(PooledFamilies, StandingFiresNeverGoBack) {
  FireStandManager& manager = The<FireStandManager>("Services");
  // Ten fires from a pool of three make it grow by seven, since none comes back in between.
  for (int i = 0; i < 10; ++i) manager.FireStand(Vec3(0, 0, i));
  Run(3);
  EXPECT_EQ(FactoryOf<FireStand>().TotalCount(), 10);
  EXPECT_EQ(FactoryOf<FireStand>().FreeCount(), 0);
  // The fires stand at z 0 to 9, which adds up to 45. One missing or left at the origin would
  // lower the sum.
  float sum = 0;
  for (const auto& fire : Named("FirePool").GetAllInChildren<FireStand>()) {
    EXPECT_TRUE(fire->GetObject().Require<ParticleSystem>().IsPlaying());
    sum += fire->GetObject().Position().z;
  }
  EXPECT_EQ(sum, 45);  // Each burns where it was put.
}

TEST_F(PooledFamilies, AReshownBlotTakesTheNewLookAndTurnsFurther) {
  KljksaManager& manager = The<KljksaManager>("Services");
  AbstractKljksa& blot = manager.Creat(Vec3(1, 0, 2), Vec3(2, 1, 2), Vec3(1, 0.5f, 0));
  Object& object = blot.GetObject();
  EXPECT_EQ(object.LocalScale(), Vec3(2, 1, 2));
  const Vec4 colour = object.Require<Renderer>().GetMaterial()->GetVector(Material::kColor);
  // The colour comes in as three numbers and is written with a fourth of 0.
  EXPECT_EQ(colour, Vec4(1, 0.5f, 0, 0));
  EXPECT_EQ(object.Position(), Vec3(1, 0, 2));
  // This has to be a copy: the same object is shown again below and its rotation changes.
  const Quat firstTurn = object.Rotation();

  Run(5.1f);
  ASSERT_FALSE(object.IsActive());
  // The pool holds a single copy, so this call must lend the one that just went back, still
  // carrying its old scale, colour and turn.
  AbstractKljksa& again = manager.Creat(Vec3(-3, 0, 0), Vec3(1), Vec3(0, 0, 1));
  ASSERT_EQ(&again, &blot);
  EXPECT_EQ(object.Position(), Vec3(-3, 0, 0));
  EXPECT_EQ(object.LocalScale(), Vec3(1));
  EXPECT_EQ(object.Require<Renderer>().GetMaterial()->GetVector(Material::kColor),
            Vec4(0, 0, 1, 0));
  // The turn is only ever about the vertical, and adds to the last one.
  EXPECT_NEAR(glm::length(object.Rotation() * kUp - kUp), 0, 1e-5f);
  EXPECT_NE(object.Rotation(), firstTurn);
}

TEST_F(PooledFamilies, EachShowTurnsATiltedBlotFurtherAboutTheWorldsVerticalByAnyAngle) {
  // The template is tilted by 30 degrees about x. On an upright blot, a turn about its own axis
  // and one about the world's vertical would look the same.
  LoadObjects(R"([
    {"name": "Services", "components": {"KljksaManager": {}}},
    {"name": "BlotPool", "components": {"KljksaFactory": {"poolSize": 1, "sablon": "@Blot"}}},
    {"name": "Blot", "active": false, "rotation": [30, 0, 0], "components": {
      "MeshFilter": {"mesh": "meshes/rounded_cube.json"},
      "MeshRenderer": {"materials": ["materials/sample_red.json"]}, "Kljksa": {}}}
  ])");
  AbstractKljksa& blot = The<KljksaManager>("Services").Creat(kZero, Vec3(1), Vec3(1));
  const Object& object = blot.GetObject();
  // The heading is the compass direction in which the up vector leans. It needs the tilt: at 30
  // degrees the horizontal part is 0.5 long, while an upright object would have none and no
  // direction to measure.
  const auto heading = [&] {
    const Vec3 up = object.Up();
    return glm::degrees(std::atan2(up.x, up.z));
  };
  float least = 360;
  float most = 0;
  for (int i = 0; i < 30; ++i) {
    const float before = heading();
    // Show is called on the copy while it is still lent, so each turn adds to the one before
    // without a trip through the pool.
    blot.Show(kZero, Vec3(1), Vec3(1));
    // The tilt stays: the turn adds to the rotation the copy has, about the world's vertical.
    EXPECT_NEAR(glm::degrees(std::acos(glm::dot(object.Up(), kUp))), 30, 1e-2f);
    // Headings run from -180 to 180, so the raw difference can be negative. Adding 720 before the
    // remainder maps it to 0 up to 360: from 170 to -170 gives -340, then 380, then a turn of 20.
    const float turn = std::fmod(heading() - before + 720, 360.0f);
    least = std::min(least, turn);
    most = std::max(most, turn);
  }
  // Thirty turns have to reach both ends of the circle, which a fixed step or a narrow range could
  // not do.
  EXPECT_LT(least, 60);
  EXPECT_GT(most, 300);
}

TEST_F(PooledFamilies, AnEarlierLendingsTimerNeverSendsBackALaterOne) {
  KljksaManager& manager = The<KljksaManager>("Services");
  AbstractKljksa& blot = manager.Creat(kZero, Vec3(1), Vec3(1));
  Run(1);
  blot.Dispose();
  // Getting the same copy back is what makes the test meaningful, as the first timer then has a
  // lent object it could wrongly return.
  ASSERT_EQ(&manager.Creat(kZero, Vec3(1), Vec3(1)), &blot);
  // The clock stands at 5.5: past the first timer's end at 5, but short of the second's at 1 + 5 =
  // 6.
  Run(4.5f);  // The first lending's 5 s are over.
  EXPECT_TRUE(blot.GetObject().IsActive());
  // At 6.2 the second lending's own timer has run out.
  Run(0.7f);
  EXPECT_FALSE(blot.GetObject().IsActive());
}

TEST_F(PooledFamilies, AnInstallerWithoutATemplateNamesItsObject) {
  // The failure comes while the scene loads, not at the first object asked for, and its message
  // must lead to the object at fault.
  const std::string error =
      ErrorFrom([&] { LoadObjects(R"([{"name": "Empty", "components": {"EEEFactory": {}}}])"); });
  EXPECT_NE(error.find("Empty"), std::string::npos) << error;
  EXPECT_NE(error.find("no template"), std::string::npos) << error;
}

// T is a config type that accepts an empty JSON object and rejects any field. Loading the same
// name twice must give the same shared instance.
template <class T>
void ExpectAnAssetWithNoFields(Assets& assets, const std::string& name) {
  assets.Provide(name + ".json", "{}");
  const auto config = assets.Load<T>(name + ".json");
  EXPECT_NE(config, nullptr);
  EXPECT_EQ(assets.Load<T>(name + ".json"), config);
  // The bad text gets a name of its own because the first is already loaded and would be answered
  // with the existing config.
  assets.Provide(name + "_bad.json", R"({"poolSize": 3})");
  const std::string error = ErrorFrom([&] { assets.Load<T>(name + "_bad.json"); });
  EXPECT_NE(error.find("unknown field"), std::string::npos) << error;
}

TEST_F(PooledFamilies, TheEmptyAndTheBlotConfigsAreAssetsWithNoFields) {
  ExpectAnAssetWithNoFields<EEEConfig>(GetWorld().GetAssets(), "configs/eee");
  ExpectAnAssetWithNoFields<KljksaConfig>(GetWorld().GetAssets(), "configs/kljksa");
}

TEST_F(PooledFamilies, InstallersAndServicesLeftAtTheirDefaultsTakeTheKitsValues) {
  // No pool size or service setting is given here, so the values checked below can only be
  // defaults. Changing one in the kit has to be matched here.
  LoadObjects(R"([
    {"name": "States", "components": {"SceneStateManager": {"InitialStates": ["@Game"]}}},
    {"name": "Game", "components": {"SceneState": {}}},
    {"name": "Services", "components": {"VibroManager": {}, "FireBoomManager": {},
      "BulletManager": {}, "Bullet2Manager": {}, "TextManager": {}}},
    {"name": "Pools", "components": {
      "EEEFactory": {"sablon": "@Eee"},
      "FireBoomFactory": {"sablon": "templates/kit/fire_boom.json"},
      "FireStandFactory": {"sablon": "templates/kit/fire_stand.json"},
      "KljksaFactory": {"sablon": "templates/kit/kljksa.json"},
      "BulletFactory": {"sablon": "templates/kit/bullet_one_mat.json"},
      "Bullet2Factory": {"sablon": "templates/kit/bullet2.json"},
      "TextFactory": {"sablon": "templates/kit/text.json"}}},
    {"name": "Eee", "active": false, "components": {"EEE": {}}},
    {"name": "Target", "components": {"TargetBullet": {}, "TargetBullet_fly": {},
                                      "Rigidbody": {"isKinematic": true}}}
  ])");
  EXPECT_EQ(FactoryOf<AbstractEEE>().TotalCount(), 100);
  EXPECT_EQ(FactoryOf<FireBoom>().TotalCount(), 5);
  EXPECT_EQ(FactoryOf<FireStand>().TotalCount(), 80);
  EXPECT_EQ(FactoryOf<AbstractKljksa>().TotalCount(), 30);
  EXPECT_EQ(FactoryOf<AbstractBullet>().TotalCount(), 100);
  EXPECT_EQ(FactoryOf<AbstractBullet2>().TotalCount(), 50);
  EXPECT_EQ(FactoryOf<AbstractText>().TotalCount(), 100);

  const BulletManager& bullets = The<BulletManager>("Services");
  EXPECT_EQ(bullets.SPEED_BULLET(), 10);
  EXPECT_EQ(bullets.OFFSE_UP(), 0);
  EXPECT_EQ(bullets.SPEED_DOWN(), 0);
  EXPECT_EQ(The<Bullet2Manager>("Services").SPEED_BULLET(), 30);
  EXPECT_EQ(The<TextManager>("Services").hightAnim(), 2);
  EXPECT_EQ(The<TextManager>("Services").timeAmin(), 4);
  // The enumerator ends in an underscore because `not` is a reserved word in C++.
  EXPECT_EQ(The<TargetBullet>("Target").GetWhereTargetBullet(), WhereTargetBullet::not_);
  EXPECT_EQ(The<TargetBullet_fly>("Target").GetWhereTargetBullet(), WhereTargetBullet::not_);
  EXPECT_EQ(The<TargetBullet_fly>("Target").SilaFly, 10);
}

}  // namespace
}  // namespace Tests
