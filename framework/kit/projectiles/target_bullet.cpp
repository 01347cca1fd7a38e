/*
 * Loads the data fields of two kinds of hit target and turns a hit on the movable one into an
 * impulse on its rigid body.
 */
#include "framework/kit/projectiles/target_bullet.h"

#include "engine/data/codecs.h"
#include "engine/physics/rigidbody.h"

namespace Corvane {

void TargetBullet::DeclareFields(Fields& fields) {
  fields.Data("whereTargetBullet", whereTargetBullet);
}

void TargetBullet_fly::DeclareFields(Fields& fields) {
  fields.Data("whereTargetBullet", whereTargetBullet);
  fields.Data("SilaFly", SilaFly);
}

void TargetBullet_fly::HandleCreated() { _rigidbody = &GetObject().Require<Rigidbody>(); }

void TargetBullet_fly::BulletGoal(Vec3 posBullet, AbstractBullet& /*bullet*/) {
  const Vec3 away = GetObject().Position() - posBullet;
  const float length = glm::length(away);
  // A hit within 1e-5 units of the object's position gives no usable direction, so the impulse is
  // zero and nothing is divided by a near-zero length.
  const Vec3 direction = length > 1e-5f ? away / length : kZero;
  // Comes before the impulse, because a kinematic body does not respond to forces.
  _rigidbody->SetKinematic(false);
  _rigidbody->AddForce(direction * SilaFly, ForceMode::Impulse);
}

}  // namespace Corvane
