#pragma once

#include <string>

#include "engine/physics/rigidbody.h"
#include "framework/kit/fire_boom/fire_boom_manager.h"
#include "framework/kit/projectiles/bullet_manager.h"
#include "framework/kit/projectiles/bullet_variants.h"
#include "framework/kit/projectiles/target_bullet.h"
#include "tests/support/world_test.h"

namespace Tests {

using namespace Corvane;  // NOLINT(google-build-using-namespace)

/// A scene state, the explosions and the projectile service, lending copies of one variant's
/// template, with whatever targets a test adds.
class ProjectileScene : public WorldTest {
 protected:
  /// `variant` is a template file below templates/kit/; `service` the service's fields.
  void Load(const std::string& variant, const std::string& targets,
            const std::string& service = R"("speed_bullet": 10)") {
    LoadObjects(fmt::format(R"([
      {{"name": "States", "components": {{"SceneStateManager": {{"InitialStates": ["@Game"]}}}}}},
      {{"name": "Game", "components": {{"SceneState": {{}}}}}},
      {{"name": "Services", "components": {{"VibroManager": {{}}, "FireBoomManager": {{}},
        "BulletManager": {{{}}}}}}},
      {{"name": "BoomPool", "components": {{"FireBoomFactory": {{"sablon": "templates/kit/fire_boom.json"}}}}}},
      {{"name": "BulletPool", "components": {{"BulletFactory": {{"poolSize": 2,
        "sablon": "templates/kit/{}.json"}}}}}}{}{}
    ])",
                            service, variant, targets.empty() ? "" : ",", targets));
    Step();
  }

  BulletManager& Bullets() { return The<BulletManager>("Services"); }
  int Explosions() {
    auto& pool = *GetWorld().CurrentScene().GetContainer().Resolve<FireBoom::Factory>();
    return pool.TotalCount() - pool.FreeCount();
  }
  /// A kinematic box of that kind that a hit knocks loose, so whether it heard shows.
  static std::string Target(const std::string& name, Vec3 at, const std::string& kind) {
    return fmt::format(
        R"({{"name": "{}", "position": [{}, {}, {}], "components": {{
          "Rigidbody": {{"isKinematic": true}}, "BoxCollider": {{}},
          "TargetBullet_fly": {{"whereTargetBullet": "{}", "SilaFly": 2}}}}}})",
        name, at.x, at.y, at.z, kind);
  }
  bool Heard(const std::string& target) { return !The<Rigidbody>(target).IsKinematic(); }
};

}  // namespace Tests
