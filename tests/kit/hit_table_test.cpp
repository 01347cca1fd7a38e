// How each projectile variant answers each hit kind, with real bodies colliding in real physics.
#include "engine/graphics/material.h"
#include "engine/graphics/renderer.h"
#include "tests/kit/projectile_scene.h"

namespace Tests {
namespace {

enum class Variant { Grenade, Shell, Arrow };

struct Outcome {
  int explosions;
  bool live;     ///< Still in the service's live set.
  bool heard;    ///< The target's `BulletGoal` ran.
  bool flashed;  ///< Turned white.
  bool stuck;    ///< An arrow that stuck: kinematic, its mesh pushed in.
};

struct Row {
  const char* kind;
  Outcome grenade;
  Outcome shell;
  Outcome arrow;
};

// clang-format off
const Row kTable[] = {
  //                  grenade                    shell                     arrow
  {"not",             {1, 0, 1, 0, 0}, {0, 1, 1, 1, 0}, {0, 1, 1, 1, 1}},
  {"needDel",         {0, 0, 1, 0, 0}, {0, 0, 1, 0, 0}, {0, 0, 1, 0, 0}},
  {"wall",            {1, 0, 1, 0, 0}, {0, 1, 1, 1, 0}, {0, 1, 1, 1, 1}},
  {"enemyStaticElive", {1, 0, 1, 0, 0}, {1, 0, 1, 0, 0}, {1, 1, 1, 0, 1}},
  {"enemyStaticDie",  {1, 0, 1, 0, 0}, {1, 0, 1, 0, 0}, {1, 1, 1, 0, 1}},
  {"enemyDinamicElive", {1, 0, 1, 0, 0}, {1, 0, 1, 0, 0}, {1, 1, 1, 0, 1}},
  {"enemyDinamicDie", {1, 0, 1, 0, 0}, {1, 0, 1, 0, 0}, {1, 1, 1, 0, 1}},
  {"objectStaticElive", {1, 0, 1, 0, 0}, {1, 0, 1, 0, 0}, {1, 1, 1, 0, 1}},
  {"objectStaticDie", {1, 0, 1, 0, 0}, {1, 0, 1, 0, 0}, {1, 0, 1, 0, 0}},
  {"ignor",           {1, 0, 1, 0, 0}, {0, 1, 1, 1, 0}, {0, 1, 0, 0, 0}},
};
// clang-format on

struct VariantCase {
  const char* file;
  Variant variant;
};

const VariantCase kVariants[] = {
    {"bullet_granatomet", Variant::Grenade},   {"bullet_more_mat", Variant::Shell},
    {"bullet_more_mat_iskra", Variant::Shell}, {"bullet_one_mat", Variant::Shell},
    {"bullet_strela", Variant::Arrow},
};

class HitTable : public ProjectileScene {
 protected:
  Outcome Observe(AbstractBullet& bullet) {
    Object& object = bullet.GetObject();
    const Renderer* renderer = object.GetInChildren<Renderer>();
    const bool white = renderer != nullptr && Bullets().IsLive(bullet) &&
                       const_cast<Renderer*>(renderer)->GetMaterial()->Color() == Color{1, 1, 1, 1};
    const Object* mesh = object.Find("Mesh");
    const bool stuck = Bullets().IsLive(bullet) && object.Require<Rigidbody>().IsKinematic() &&
                       mesh != nullptr && mesh->LocalPosition() == Bullet_strela::kPushIn;
    return {Explosions(), Bullets().IsLive(bullet), Heard("Target"), white, stuck};
  }
};

TEST_F(HitTable, EachVariantAnswersEachKind) {
  for (const VariantCase& v : kVariants) {
    for (const Row& row : kTable) {
      Load(v.file, Target("Target", Vec3(0, 1, 0), row.kind));
      AbstractBullet& bullet = Bullets().Shot(Vec3(0, 1, -5), Vec3(0, 1, 0), nullptr);
      // The hit comes at about 0.45 s; a flash is white 1.5 s later, and an explosion lasts 2 s.
      Run(2.2f);
      const Outcome want = v.variant == Variant::Grenade ? row.grenade
                           : v.variant == Variant::Shell ? row.shell
                                                         : row.arrow;
      const Outcome got = Observe(bullet);
      const std::string where = std::string(v.file) + " on " + row.kind;
      EXPECT_EQ(got.explosions, want.explosions) << where;
      EXPECT_EQ(got.live, want.live) << where;
      EXPECT_EQ(got.heard, want.heard) << where;
      EXPECT_EQ(got.flashed, want.flashed) << where;
      EXPECT_EQ(got.stuck, want.stuck) << where;
    }
  }
}

}  // namespace
}  // namespace Tests
