// Projectiles in flight, at a hit, and lent again after they went back.
#include <algorithm>
#include <cmath>

#include "engine/graphics/material.h"
#include "engine/graphics/particle_system.h"
#include "engine/graphics/renderer.h"
#include "tests/kit/projectile_scene.h"

namespace Tests {
namespace {

class ProjectileFlight : public ProjectileScene {};

Color ColourOf(Object& object) { return object.Require<Renderer>().GetMaterial()->Color(); }

TEST_F(ProjectileFlight, AGrenadeOnTheGroundReachesEveryTargetWithinHalfAUnit) {
  // Three small targets stand around where the grenade lands on a ground that declares no kind.
  Load("bullet_granatomet", R"(
    {"name": "Ground", "position": [0, -0.5, 0], "scale": [20, 1, 20], "components": {"BoxCollider": {}}},
    {"name": "A", "position": [0.3, 0.1, 0], "scale": 0.2, "components": {"Rigidbody": {"isKinematic": true}, "BoxCollider": {}, "TargetBullet_fly": {"whereTargetBullet": "enemyStaticElive"}}},
    {"name": "B", "position": [-0.3, 0.1, 0], "scale": 0.2, "components": {"Rigidbody": {"isKinematic": true}, "BoxCollider": {}, "TargetBullet_fly": {"whereTargetBullet": "wall"}}},
    {"name": "C", "position": [0, 0.1, 0.3], "scale": 0.2, "components": {"Rigidbody": {"isKinematic": true}, "BoxCollider": {}, "TargetBullet_fly": {}}},
    {"name": "Far", "position": [3, 0.1, 0], "scale": 0.2, "components": {"Rigidbody": {"isKinematic": true}, "BoxCollider": {}, "TargetBullet_fly": {}}},
    {"name": "Edge", "position": [0, 0.1, -0.55], "scale": 0.2, "components": {"Rigidbody": {"isKinematic": true}, "BoxCollider": {}, "TargetBullet_fly": {}}},
    {"name": "Out", "position": [0, 0.1, 0.7], "scale": 0.2, "components": {"Rigidbody": {"isKinematic": true}, "BoxCollider": {}, "TargetBullet_fly": {}}}
  )");
  AbstractBullet& grenade = Bullets().Shot(Vec3(0, 3, 0), Vec3(0, -1, 0), nullptr);
  Run(1);
  EXPECT_FALSE(Bullets().IsLive(grenade));
  EXPECT_EQ(Explosions(), 1);
  // The grenade lies on the ground at the origin; the sides of Edge and Out are 0.45 and 0.6 away.
  for (const char* name : {"A", "B", "C", "Edge"}) EXPECT_TRUE(Heard(name)) << name;
  EXPECT_FALSE(Heard("Far"));
  EXPECT_FALSE(Heard("Out"));
}

TEST_F(ProjectileFlight, AShellFlashedByAWallBlastsOnAnEnemyOnlyWithinItsFlash) {
  struct Case {
    float pause;  ///< Seconds between the two hits.
    int explosions;
    bool enemyHears;
    bool white;  ///< Before the second hit: the flash turns white over its whole 1.5 s.
  };
  const Color white{1, 1, 1, 1};
  for (const Case& c :
       {Case{0.5f, 1, true, false}, Case{1.1f, 1, true, false}, Case{2.0f, 0, false, true}}) {
    Load("bullet_one_mat", Target("Wall", Vec3(0, 1, 0), "wall") + "," +
                               Target("Enemy", Vec3(0, 1, 30), "enemyStaticElive") + "," +
                               Target("Bin", Vec3(0, 1, 60), "needDel") + "," +
                               Target("Wall2", Vec3(20, 1, 0), "wall"));
    // It aims behind the wall, so only the hit can end its homing.
    AbstractBullet& shell = Bullets().Shot(Vec3(0, 1, -5), Vec3(0, 1, 2), nullptr);
    Run(0.6f);
    ASSERT_TRUE(Heard("Wall"));
    // The hit ends the homing: the shell falls from the wall.
    EXPECT_TRUE(shell.GetObject().Require<Rigidbody>().UsesGravity()) << c.pause;
    Run(c.pause);
    EXPECT_EQ(ColourOf(shell.GetObject()) == white, c.white) << c.pause;
    // The enemy is brought to the shell, as if it drove into it.
    Named("Enemy").SetPosition(shell.GetObject().Position());
    Run(0.2f);
    EXPECT_EQ(Explosions(), c.explosions) << c.pause;
    EXPECT_EQ(Heard("Enemy"), c.enemyHears) << c.pause;
    EXPECT_EQ(Bullets().IsLive(shell), !c.enemyHears) << c.pause;
    if (!c.enemyHears) {
      // A spent shell answers no; none of the targets it reaches hears of it.
      Bullets().BulletHitTargetS(shell, {&Named("Enemy")});
      EXPECT_FALSE(Heard("Enemy"));
      // It lies there, white, until a target that deletes touches it.
      Named("Bin").SetPosition(shell.GetObject().Position());
      Run(0.2f);
      EXPECT_FALSE(Bullets().IsLive(shell));
    } else {
      // Blasted in the middle of its flash, it flashes again on its next flight.
      ASSERT_EQ(&Bullets().Shot(Vec3(20, 1, -5), Vec3(20, 1, 0), nullptr), &shell) << c.pause;
      Run(2.2f);
      ASSERT_TRUE(Heard("Wall2")) << c.pause;
      EXPECT_EQ(ColourOf(shell.GetObject()), white) << c.pause;
    }
  }
}

TEST_F(ProjectileFlight, AHitOnAPartTakesTheKindOfTheTargetAboveIt) {
  Load("bullet_one_mat", R"(
    {"name": "Tank", "position": [0, 1, 0], "components": {"TargetBullet": {"whereTargetBullet": "enemyDinamicElive"}},
     "children": [{"name": "Hull", "components": {"BoxCollider": {}}}]},
    {"name": "Rock", "position": [5, 1, 0], "components": {"BoxCollider": {}}}
  )");
  AbstractBullet& first = Bullets().Shot(Vec3(0, 1, -5), Vec3(0, 1, 0), nullptr);
  Run(0.8f);
  EXPECT_FALSE(Bullets().IsLive(first));
  EXPECT_EQ(Explosions(), 1);

  // With no target anywhere above it, the rock counts as `not`: a flash.
  AbstractBullet& second = Bullets().Shot(Vec3(5, 1, -5), Vec3(5, 1, 0), nullptr);
  Run(0.8f);
  EXPECT_TRUE(Bullets().IsLive(second));
  EXPECT_EQ(Explosions(), 1);
  Bullets().DelBullet(second);
  Bullets().DelBullet(second);
  EXPECT_FALSE(Bullets().IsLive(second));
  // One that went back cannot hit: the tank would have blasted it.
  Bullets().BulletHitTarget(second, Named("Tank/Hull"));
  Bullets().BulletHitTargetS(second, {&Named("Tank/Hull")});
  EXPECT_EQ(Explosions(), 1);
}

TEST_F(ProjectileFlight, AHitKnocksItsTargetAwayFromWhereTheProjectileWas) {
  // The blast hands the projectile back to the origin; the target below it must not fly up.
  for (const char* variant : {"bullet_one_mat", "bullet_granatomet"}) {
    Load(variant, R"({"name": "Crate", "position": [0, 1, 0], "components": {
      "Rigidbody": {"isKinematic": true, "useGravity": false}, "BoxCollider": {},
      "TargetBullet_fly": {"whereTargetBullet": "enemyStaticElive", "SilaFly": 2}}})");
    AbstractBullet& bullet = Bullets().Shot(Vec3(0, 1, -5), Vec3(0, 1, 0), nullptr);
    Run(0.8f);
    ASSERT_FALSE(Bullets().IsLive(bullet)) << variant;
    const Vec3 velocity = The<Rigidbody>("Crate").Velocity();
    EXPECT_GT(velocity.z, 1.5f) << variant;
    EXPECT_LT(std::abs(velocity.y), 0.5f) << variant;
  }
}

TEST_F(ProjectileFlight, WithNoSinkOrLiftAShellFliesStraightAndFallsOnceItReachesItsAim) {
  Load("bullet_more_mat", R"({"name": "Launcher", "position": [0, 5, -6]})");
  AbstractBullet& shell = Bullets().Shot(Vec3(0, 5, -5), Vec3(0, 5, 0), &Named("Launcher"));
  Object& object = shell.GetObject();
  const Rigidbody& body = object.Require<Rigidbody>();
  Run(0.3f);
  EXPECT_NEAR(object.Position().y, 5, 1e-3f);
  EXPECT_NEAR(body.Velocity().z, 10, 1e-3f);
  EXPECT_EQ(object.Parent(), &Named("Launcher"));  // Attached while it homes.
  // Homing ends in the physics step that finds it less than 0.5 short on every axis.
  ASSERT_TRUE(RunUntil([&] { return body.UsesGravity(); }, 1));
  EXPECT_GT(object.Position().z, -0.45f);
  EXPECT_LT(object.Position().z, 0);
  EXPECT_EQ(object.Parent(), nullptr);
  Run(0.5f);
  EXPECT_LT(object.Position().y, 4.9f);
  EXPECT_GT(object.Position().z, 0.5f);  // It flies on with the speed it had.
}

TEST_F(ProjectileFlight, ALiftedAimSinksByTheSameAmountInEachPhysicsStep) {
  Load("bullet_one_mat", "", R"("speed_bullet": 10, "offset_up": 2, "speed_down": 0.1)");
  AbstractBullet& shell = Bullets().Shot(Vec3(0, 1, -10), Vec3(0, 1, 0), nullptr);
  const Object& object = shell.GetObject();
  const Rigidbody& body = object.Require<Rigidbody>();
  // The aim starts 2 above the target and has sunk once by the first homing step.
  EXPECT_NEAR(glm::distance(body.Velocity(), glm::normalize(Vec3(0, 1.9f, 10)) * 10.0f), 0, 1e-3f);
  float aim = 2.9f;
  for (int i = 0; i < 5; ++i) {
    const Vec3 from = object.Position();
    Step(1, Time::kPhysicsStep);
    aim -= 0.1f;
    const Vec3 want = glm::normalize(Vec3(0, aim, 0) - from) * 10.0f;
    EXPECT_NEAR(glm::distance(body.Velocity(), want), 0, 1e-3f) << i;
  }
}

TEST_F(ProjectileFlight, TheGrenadeAndTheArrowPointAtTheirAimAndTheShellsDoNotTurn) {
  struct Case {
    const char* variant;
    bool turns;
  };
  for (const Case& c : {Case{"bullet_granatomet", true}, Case{"bullet_strela", true},
                        Case{"bullet_one_mat", false}, Case{"bullet_more_mat", false}}) {
    Load(c.variant, "");
    AbstractBullet& bullet = Bullets().Shot(Vec3(0, 1, -5), Vec3(3, 1, 0), nullptr);
    const Vec3 forward = bullet.GetObject().Forward();
    const Vec3 want = c.turns ? glm::normalize(Vec3(3, 0, 5)) : kForward;
    EXPECT_NEAR(glm::distance(forward, want), 0, 1e-4f) << c.variant;
  }
}

TEST_F(ProjectileFlight, AnArrowPassesAnIgnoredTargetAndSticksInTheNextWithTheBlastAtItsTip) {
  Load("bullet_strela", Target("Ghost", Vec3(0, 1, -2), "ignor") + "," +
                            Target("Enemy", Vec3(0, 1, 0), "enemyStaticElive"));
  AbstractBullet& arrow = Bullets().Shot(Vec3(0, 1, -5), Vec3(0, 1, 0.5f), nullptr);
  Run(1);
  EXPECT_FALSE(Heard("Ghost"));
  EXPECT_TRUE(Heard("Enemy"));
  EXPECT_TRUE(Bullets().IsLive(arrow));
  EXPECT_TRUE(arrow.GetObject().Require<Rigidbody>().IsKinematic());
  EXPECT_EQ(arrow.GetObject().Find("Mesh")->LocalPosition(), Vec3(0, 0, 0.2f));
  const auto booms = Named("BoomPool").GetAllInChildren<FireBoom>();
  ASSERT_EQ(booms.size(), 1u);
  // The tip stands 0.4 ahead of the arrow's middle, and met the enemy's face at z -0.5.
  EXPECT_NEAR(booms[0]->GetObject().Position().z, arrow.GetPos().z, 1e-4f);
  EXPECT_NEAR(arrow.GetPos().z - arrow.GetObject().Position().z, 0.4f, 1e-3f);
}

TEST_F(ProjectileFlight, ALentAgainProjectileStartsAfreshFromWhatItsLastFlightChanged) {
  struct Case {
    const char* variant;
    const char* kind;  ///< Of the first target, which hands the projectile back.
    bool binTakesIt;   ///< Once spent: a shell still goes back at a deleting target, an arrow not.
  };
  for (const Case& c :
       {Case{"bullet_more_mat", "wall", true}, Case{"bullet_more_mat_iskra", "wall", true},
        Case{"bullet_one_mat", "wall", true}, Case{"bullet_strela", "wall", false},
        Case{"bullet_granatomet", "wall", true}}) {
    Load(c.variant,
         Target("First", Vec3(0, 1, 0), c.kind) + "," + Target("Bin", Vec3(50, 1, 0), "needDel"));
    AbstractBullet& bullet = Bullets().Shot(Vec3(0, 1, -5), Vec3(0, 1, 0), nullptr);
    Object& object = bullet.GetObject();
    const Renderer* renderer = object.GetInChildren<Renderer>();
    const Color before = renderer != nullptr ? ColourOf(renderer->GetObject()) : Color();
    const Vec3 firstSpin = object.Require<Rigidbody>().AngularVelocity();
    if (object.GetInChildren<ParticleSystem>() != nullptr) {
      // Each axis draws its own spin from -20 to 20 radians a second.
      const Vec3 spin = glm::abs(firstSpin);
      EXPECT_LE(std::max({spin.x, spin.y, spin.z}), 20) << c.variant;
      EXPECT_GT(std::min({spin.x, spin.y, spin.z}), 0) << c.variant;
      EXPECT_GT(std::max({spin.x, spin.y, spin.z}), 5) << c.variant;
    }
    Run(2.2f);
    if (const auto* sparks = object.GetInChildren<ParticleSystem>()) {
      EXPECT_FALSE(sparks->IsPlaying()) << "the end of its flash stops the sparks";
    }
    // Whatever is left of it is sent into the bin, and what the bin leaves is deleted.
    if (Bullets().IsLive(bullet)) {
      Named("Bin").SetPosition(object.Position());
      Run(0.1f);
      EXPECT_EQ(Bullets().IsLive(bullet), !c.binTakesIt) << c.variant;
      if (Bullets().IsLive(bullet)) Bullets().DelBullet(bullet);
    }
    ASSERT_FALSE(bullet.GetObject().IsActive()) << c.variant;
    if (renderer != nullptr) {
      EXPECT_EQ(ColourOf(renderer->GetObject()), before) << c.variant;
    }

    AbstractBullet& again = Bullets().Shot(Vec3(20, 1, -5), Vec3(20, 1, 0), nullptr);
    ASSERT_EQ(&again, &bullet) << c.variant;
    const auto& body = object.Require<Rigidbody>();
    EXPECT_FALSE(body.UsesGravity()) << c.variant;
    EXPECT_FALSE(body.IsKinematic()) << c.variant;
    EXPECT_EQ(object.Position(), Vec3(20, 1, -5)) << c.variant;
    // Unturned, whatever its tumble on the last flight: it flies straight along z.
    EXPECT_NEAR(glm::distance(object.Forward(), kForward), 0, 1e-4f) << c.variant;
    EXPECT_NEAR(glm::distance(object.Up(), kUp), 0, 1e-4f) << c.variant;
    EXPECT_NEAR(body.Velocity().z, 10, 1e-3f) << c.variant;
    if (const Object* mesh = object.Find("Mesh")) {
      EXPECT_EQ(mesh->LocalPosition(), kZero);
    }
    if (const auto* sparks = object.GetInChildren<ParticleSystem>()) {
      EXPECT_TRUE(sparks->IsPlaying()) << c.variant;
      EXPECT_NE(body.AngularVelocity(), firstSpin) << c.variant;
    }
    Run(0.3f);
    EXPECT_TRUE(static_cast<HomingBullet&>(again).IsActiv()) << c.variant;
  }
}

TEST_F(ProjectileFlight, AFlyingTargetIsKnockedAwayFromWhereTheHitCame) {
  struct Case {
    Vec3 hitAt;
    Vec3 velocity;  ///< Of a body of mass 2 hit with an impulse of 4.
  };
  for (const Case& c : {Case{Vec3(0, 4, 0), Vec3(0, 2, 0)}, Case{Vec3(-3, 5, 0), Vec3(2, 0, 0)},
                        Case{Vec3(0, 5, 0), kZero}}) {
    Load("bullet_one_mat", R"({"name": "Crate", "position": [0, 5, 0], "components": {
      "Rigidbody": {"isKinematic": true, "mass": 2, "useGravity": false}, "BoxCollider": {},
      "TargetBullet_fly": {"SilaFly": 4}}})");
    AbstractBullet& bullet = Bullets().Shot(Vec3(0, 0, -50), Vec3(0, 0, -60), nullptr);
    The<TargetBullet_fly>("Crate").BulletGoal(c.hitAt, bullet);
    Step();
    const Rigidbody& body = The<Rigidbody>("Crate");
    EXPECT_FALSE(body.IsKinematic());
    EXPECT_NEAR(glm::distance(body.Velocity(), c.velocity), 0, 1e-3f)
        << c.hitAt.x << " " << c.hitAt.y;
  }
}

}  // namespace
}  // namespace Tests
