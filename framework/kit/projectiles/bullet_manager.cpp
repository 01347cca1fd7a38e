/*
 * Tracks the projectiles that are out and carries each hit between a projectile and what it
 * struck. `Shot` adds a projectile to the live set, and the hit methods ignore one that is not
 * there. The projectile's `Order` reacts to the kind of target first, and its answer decides
 * whether `BulletGoal` is called.
 */
#include "framework/kit/projectiles/bullet_manager.h"

#include "engine/data/codecs.h"
#include "framework/kit/projectiles/target_bullet.h"

namespace Corvane {

void BulletManager::DeclareFields(Fields& fields) {
  fields.Data("speed_bullet", speed_bullet);
  fields.Data("offset_up", offset_up);
  fields.Data("speed_down", speed_down);
  fields.Inject("bulletFactory", bulletFactory);
}

AbstractBullet& BulletManager::Shot(Vec3 posStart, Vec3 posFinish, Object* paret) {
  AbstractBullet& bullet = bulletFactory->Create({posStart, posFinish, paret});
  ListActivBullet.Add(bullet);
  return bullet;
}

void BulletManager::BulletHitTarget(AbstractBullet& bullet, Object& GOB_Target) {
  if (!ListActivBullet.Contains(bullet)) return;
  const Handle<ITargetBullet> target = GOB_Target.GetInParents<ITargetBullet>();
  if (!target) {
    // With no target to tell, the answer of `Order` is not needed.
    bullet.Order(WhereTargetBullet::not_);
    return;
  }
  // Read first: the order may hand the projectile back, which moves it to the origin.
  const Vec3 posBullet = bullet.GetPos();
  // The handle is tested again because the order may have ended the target's life.
  if (bullet.Order(target->GetWhereTargetBullet()) && target) target->BulletGoal(posBullet, bullet);
}

void BulletManager::BulletHitTargetS(AbstractBullet& bullet,
                                     const std::vector<Handle<Object>>& GOB_TargetS) {
  if (!ListActivBullet.Contains(bullet) || GOB_TargetS.empty() || !GOB_TargetS.front()) return;
  const Vec3 posBullet = bullet.GetPos();
  const ITargetBullet* first = GOB_TargetS.front()->GetInParents<ITargetBullet>();
  const WhereTargetBullet kind =
      first != nullptr ? first->GetWhereTargetBullet() : WhereTargetBullet::not_;
  // One order serves the whole group, and the first object alone sets its kind; the others only
  // receive `BulletGoal`.
  if (!bullet.Order(kind)) return;
  for (const Handle<Object>& object : GOB_TargetS) {
    if (!object) continue;
    if (ITargetBullet* target = object->GetInParents<ITargetBullet>()) {
      target->BulletGoal(posBullet, bullet);
    }
  }
}

void BulletManager::DelBullet(AbstractBullet& bullet) {
  // Removal comes first, so a second call for the same projectile finds nothing and does not
  // dispose of it twice.
  if (ListActivBullet.Remove(bullet)) bullet.Dispose();
}

}  // namespace Corvane
