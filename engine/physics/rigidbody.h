#pragma once

#include <array>

#include "engine/base/enum_names.h"
#include "engine/base/math.h"
#include "engine/scene/component.h"

class btRigidBody;

namespace Engine {

class Physics;

namespace PhysicsDetail {
struct Body;
struct Simulation;
}  // namespace PhysicsDetail

/// How `Rigidbody::AddForce` and `AddTorque` take their vector.
enum class ForceMode {
  Force,           ///< Units of mass times units/s², spread over the next physics step.
  Acceleration,    ///< Units/s², spread over the next physics step, whatever the mass.
  Impulse,         ///< Units of mass times units/s, at once.
  VelocityChange,  ///< Units/s, at once, whatever the mass.
};

/// Whether a drawn frame shows the body where the last physics step left it, or on its way from
/// the step before.
enum class Interpolation { None, Interpolate };

constexpr auto EnumNames(Interpolation) {
  return std::to_array<EnumName<Interpolation>>(
      {{"None", Interpolation::None}, {"Interpolate", Interpolation::Interpolate}});
}

/// Which world axes something is held on.
struct Axes {
  bool x = false;
  bool y = false;
  bool z = false;

  bool Any() const { return x || y || z; }
  void DeclareFields(Fields& fields);
};

/// Makes its object move under physics. Colliders on the object and below it, down to the next
/// Rigidbody, make up its shape. Angular velocities are in radians per second about world axes.
///
/// Velocities set and forces added while the object is inactive are kept for when it joins.
class Rigidbody final : public Component {
 public:
  Rigidbody();
  ~Rigidbody() override;

  void DeclareFields(Fields& fields) override;
  void Validate() override;
  void HandleJoined() override;
  void HandleLeft() override;

  /// In units of mass; more than 0.
  float Mass() const { return mass; }
  void SetMass(float mass);
  /// Slows the body by itself: at 1 it loses about 2 % of its speed each physics step.
  float Drag() const { return drag; }
  void SetDrag(float drag);
  float AngularDrag() const { return angularDrag; }
  bool UsesGravity() const { return useGravity; }
  void SetUseGravity(bool useGravity);
  /// A kinematic body follows its object and pushes dynamic bodies, but nothing pushes it.
  bool IsKinematic() const { return isKinematic; }
  void SetKinematic(bool isKinematic);
  const Axes& FreezePosition() const { return freezePosition; }
  const Axes& FreezeRotation() const { return freezeRotation; }
  Interpolation GetInterpolation() const { return interpolation; }
  void SetInterpolation(Interpolation value) { interpolation = value; }

  /// In units/s. Setting it wakes the body.
  Vec3 Velocity() const;
  void SetVelocity(const Vec3& velocity);
  /// In radians/s about world axes; a positive y turns the forward axis to the right.
  Vec3 AngularVelocity() const;
  void SetAngularVelocity(const Vec3& angularVelocity);

  /// Where the simulation has the body: the object's place after the last physics step, or after
  /// it was last moved.
  Vec3 Position() const;
  Quat Rotation() const;

  void AddForce(const Vec3& force, ForceMode mode = ForceMode::Force);
  /// About world axes; the same units as `AddForce`, with radians in place of units.
  void AddTorque(const Vec3& torque, ForceMode mode = ForceMode::Force);

  /// A kinematic body glides there during the next physics step, pushing what is in its way; any
  /// other body is put there at once.
  void MovePosition(const Vec3& position);

  void WakeUp();
  bool IsSleeping() const;

 private:
  friend class Physics;
  friend struct PhysicsDetail::Simulation;

  /// The simulated body, brought into the world first if it has just joined; null if there is none.
  btRigidBody* Live() const;

  float mass = 1;
  float drag = 0;
  float angularDrag = 0.05f;
  bool useGravity = true;
  bool isKinematic = false;
  Axes freezePosition;
  Axes freezeRotation;
  Interpolation interpolation = Interpolation::None;
  /// While there is no simulated body: what it starts with when it joins.
  Vec3 velocity = kZero;
  Vec3 angularVelocity = kZero;

  PhysicsDetail::Body* body_ = nullptr;
  Physics* physics_ = nullptr;
};

}  // namespace Engine
