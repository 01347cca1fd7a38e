/*
 * Passes gravity, syncing and stepping on to the simulation. For the length of a draw it also
 * shows interpolated bodies between their last two places. BeforeDraw keeps the real places in the
 * shared `drawn` list and AfterDraw puts them back, so the two must run as a pair with no step in
 * between.
 */
#include "engine/physics/physics.h"

#include "engine/physics/rigidbody.h"
#include "engine/physics/simulation.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace Engine {

Physics::Physics(World& world)
    : world_(world), simulation_(std::make_unique<PhysicsDetail::Simulation>(world)) {}

Physics::~Physics() = default;

Vec3 Physics::Gravity() const { return simulation_->Gravity(); }

void Physics::SetGravity(const Vec3& gravity) { simulation_->SetGravity(gravity); }

void Physics::Sync() { simulation_->Sync(); }

void Physics::Simulate() {
  simulation_->Step(Time::kPhysicsStep);
  simulation_->Report();
}

void Physics::BeforeDraw() {
  const float fraction = world_.GetTime().PhysicsStepFraction();
  for (const auto& body : simulation_->bodies) {
    const Rigidbody& rigidbody = *body->rigidbody;
    if (!body->isInWorld || rigidbody.IsKinematic() ||
        rigidbody.GetInterpolation() != Interpolation::Interpolate) {
      continue;
    }
    Object& object = rigidbody.GetObject();
    // The real place is saved before it is overwritten. At a fraction of 0.25, a body that went
    // from x = 2 to x = 4 is drawn at 2.5.
    simulation_->drawn.push_back({&object, object.Position(), object.Rotation()});
    object.SetSimulatedPlace(glm::mix(body->previousPosition, object.Position(), fraction),
                             Slerp(body->previousRotation, object.Rotation(), fraction));
  }
}

void Physics::AfterDraw() {
  for (const auto& drawn : simulation_->drawn) {
    if (drawn.object) drawn.object->SetSimulatedPlace(drawn.position, drawn.rotation);
  }
  simulation_->drawn.clear();
}

}  // namespace Engine
