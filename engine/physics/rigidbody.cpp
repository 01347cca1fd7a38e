/*
 * Keeps a body's settings in plain fields and carries changes over to the Bullet body while there
 * is one. HandleJoined registers the body with the simulation, but it may enter the world later,
 * at a Sync; HandleLeft takes it out again. Velocities and forces go through Live, which brings a
 * waiting body in first. If Live gives null, the velocity fields hold the values instead, and once
 * a body is live, Bullet's own velocities are the ones that count. Changes to a live body's motion
 * also wake it, because Bullet does not move a sleeping body.
 */
#include "engine/physics/rigidbody.h"

#include <btBulletDynamicsCommon.h>

#include <cmath>

#include "engine/base/error.h"
#include "engine/data/codecs.h"
#include "engine/physics/bullet_math.h"
#include "engine/physics/physics.h"
#include "engine/physics/simulation.h"
#include "engine/scene/world.h"

namespace Engine {

using PhysicsDetail::FromBullet;
using PhysicsDetail::ToBullet;

void Axes::DeclareFields(Fields& fields) {
  fields.Data("x", x);
  fields.Data("y", y);
  fields.Data("z", z);
}

namespace {

// Clears the frozen axes: (3, 5, 0) with y frozen becomes (3, 0, 0).
Vec3 Free(const Vec3& vector, const Axes& frozen) {
  return {frozen.x ? 0.0f : vector.x, frozen.y ? 0.0f : vector.y, frozen.z ? 0.0f : vector.z};
}

}  // namespace

Rigidbody::Rigidbody() = default;
Rigidbody::~Rigidbody() = default;

void Rigidbody::DeclareFields(Fields& fields) {
  fields.Data("mass", mass);
  fields.Data("drag", drag);
  fields.Data("angularDrag", angularDrag);
  fields.Data("useGravity", useGravity);
  fields.Data("isKinematic", isKinematic);
  fields.Data("freezePosition", freezePosition);
  fields.Data("freezeRotation", freezeRotation);
  fields.Data("interpolation", interpolation);
  fields.Data("velocity", velocity);
  fields.Data("angularVelocity", angularVelocity);
}

// The comparisons are negated so that NaN fails as well: NaN > 0 is false, which makes the
// condition true.
void Rigidbody::Validate() {
  if (!(mass > 0) || !std::isfinite(mass)) throw Error("\"mass\" must be more than 0");
  if (!(drag >= 0) || !(angularDrag >= 0)) throw Error("drag must not be negative");
}

// `physics_` is set together with `body_`, and the other methods use it after checking that
// `body_` is not null.
void Rigidbody::HandleJoined() {
  physics_ = &GetWorld().Get<Physics>();
  body_ = &physics_->simulation_->AddBody(*this);
}

void Rigidbody::HandleLeft() {
  if (body_ != nullptr) physics_->simulation_->RemoveBody(*body_);
  body_ = nullptr;
  // A body that comes back starts at rest.
  velocity = angularVelocity = kZero;
}

void Rigidbody::SetMass(float value) {
  if (!(value > 0) || !std::isfinite(value))
    throw Error("a mass must be more than 0, not {}", value);
  mass = value;
  if (body_ != nullptr && body_->isInWorld) physics_->simulation_->ApplyMass(*body_);
}

void Rigidbody::SetDrag(float value) {
  drag = std::max(value, 0.0f);
  if (body_ != nullptr) physics_->simulation_->ApplySettings(*body_);
}

void Rigidbody::SetUseGravity(bool value) {
  useGravity = value;
  if (body_ != nullptr) physics_->simulation_->ApplySettings(*body_);
}

void Rigidbody::SetKinematic(bool value) {
  // Setting the same value again must not cost a Sync or a rebuild of the body's state.
  if (isKinematic == value) return;
  isKinematic = value;
  // Outside the world there is nothing to switch, and the field alone records the choice.
  if (body_ == nullptr || !body_->isInWorld) return;
  // Game code may have moved the object since the last step: the switch happens where it is now.
  physics_->simulation_->Sync();
  physics_->simulation_->ApplyKinematic(*body_);
}

// Even the velocity getters come through here, so merely reading a velocity can run a Sync.
btRigidBody* Rigidbody::Live() const {
  if (body_ == nullptr) return nullptr;
  // A body that joined since the last step takes its place in the world now.
  if (!body_->isInWorld) physics_->simulation_->Sync();
  return body_->isInWorld ? body_->object.get() : nullptr;
}

Vec3 Rigidbody::Velocity() const {
  const btRigidBody* object = Live();
  return object != nullptr ? FromBullet(object->getLinearVelocity()) : velocity;
}

// There are three cases: without a live body the value is stored for later, a live dynamic body
// takes it at once, and a live kinematic one ignores it.
void Rigidbody::SetVelocity(const Vec3& value) {
  btRigidBody* object = Live();
  if (object == nullptr) {
    velocity = value;
  } else if (!isKinematic) {
    object->setLinearVelocity(ToBullet(Free(value, freezePosition)));
    // True forces the active state and restarts Bullet's sleep timer, so the new velocity takes
    // effect even on a sleeping body.
    object->activate(true);
  }
}

Vec3 Rigidbody::AngularVelocity() const {
  const btRigidBody* object = Live();
  return object != nullptr ? FromBullet(object->getAngularVelocity()) : angularVelocity;
}

void Rigidbody::SetAngularVelocity(const Vec3& value) {
  btRigidBody* object = Live();
  if (object == nullptr) {
    angularVelocity = value;
  } else if (!isKinematic) {
    object->setAngularVelocity(ToBullet(Free(value, freezeRotation)));
    object->activate(true);
  }
}

Vec3 Rigidbody::Position() const { return GetObject().Position(); }

Quat Rigidbody::Rotation() const { return GetObject().Rotation(); }

void Rigidbody::AddForce(const Vec3& force, ForceMode mode) {
  if (isKinematic) return;
  btRigidBody* live = Live();
  if (live == nullptr) {
    // Without a step to spread it over, only an instant change can be kept.
    if (mode == ForceMode::Impulse) velocity += force / mass;
    if (mode == ForceMode::VelocityChange) velocity += force;
    return;
  }
  btRigidBody& object = *live;
  switch (mode) {
    case ForceMode::Force:
      object.applyCentralForce(ToBullet(force));
      break;
    case ForceMode::Acceleration:
      object.applyCentralForce(ToBullet(force * mass));
      // Bullet divides a force by the mass, so multiplying first cancels that out: an acceleration
      // of 3 on a mass of 4 is applied as a force of 12.
      break;
    case ForceMode::Impulse:
      object.applyCentralImpulse(ToBullet(force));
      break;
    case ForceMode::VelocityChange:
      // Setting a velocity directly bypasses the linear factor that Bullet applies to forces and
      // impulses, so it is applied here by hand, to the added part alone.
      object.setLinearVelocity(object.getLinearVelocity() +
                               ToBullet(force) * object.getLinearFactor());
      break;
  }
  object.activate(true);
}

void Rigidbody::AddTorque(const Vec3& torque, ForceMode mode) {
  if (isKinematic) return;
  btRigidBody* live = Live();
  if (live == nullptr) {
    if (mode == ForceMode::VelocityChange) angularVelocity += torque;
    return;
  }
  btRigidBody& object = *live;
  switch (mode) {
    case ForceMode::Force:
      object.applyTorque(ToBullet(torque));
      break;
    case ForceMode::Acceleration:
      // Inverting the inverse inertia tensor gives the inertia about world axes, which turns an
      // angular acceleration into the torque that causes it.
      object.applyTorque(object.getInvInertiaTensorWorld().inverse() * ToBullet(torque));
      break;
    case ForceMode::Impulse:
      object.applyTorqueImpulse(ToBullet(torque));
      break;
    case ForceMode::VelocityChange:
      object.setAngularVelocity(object.getAngularVelocity() +
                                ToBullet(torque) * object.getAngularFactor());
      break;
  }
  object.activate(true);
}

// For a kinematic body in the world this just notes the target, and a second call before the step
// replaces the first.
void Rigidbody::MovePosition(const Vec3& position) {
  if (isKinematic && body_ != nullptr && body_->isInWorld) {
    body_->movePosition = position;
  } else {
    GetObject().SetPosition(position);
  }
}

void Rigidbody::WakeUp() {
  if (btRigidBody* object = Live()) object->activate(true);
}

// Does not go through Live, so asking never runs a Sync; a body that is not in the world yet
// counts as awake.
bool Rigidbody::IsSleeping() const {
  return body_ != nullptr && body_->isInWorld &&
         body_->object->getActivationState() == ISLAND_SLEEPING;
}

}  // namespace Engine
