/*
 * Ties a collider to its part in the physics simulation. Joining the world adds the part and
 * leaving removes it; between the two, setters tell the simulation what has gone stale. Outside
 * that span `part_` is null, and setters only store their value.
 */
#include "engine/physics/collider.h"

#include "engine/data/codecs.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/simulation.h"
#include "engine/scene/world.h"

namespace Engine {

Collider::Collider() = default;
Collider::~Collider() = default;

void Collider::DeclareFields(Fields& fields) {
  fields.Data("isTrigger", isTrigger);
  fields.Data("material", material);
  fields.Data("center", center);
}

void Collider::HandleJoined() {
  physics_ = &GetWorld().Get<Physics>();
  part_ = &physics_->simulation_->AddPart(*this);
}

void Collider::HandleLeft() {
  if (part_ != nullptr) physics_->simulation_->RemovePart(*part_);
  part_ = nullptr;
}

void Collider::SetTrigger(bool value) {
  if (isTrigger == value) return;
  isTrigger = value;
  if (part_ != nullptr) physics_->simulation_->MarkStale(*part_);
}

void Collider::SetMaterial(std::shared_ptr<const PhysicMaterial> value) {
  if (material == value) return;
  material = std::move(value);
  // CombineMaterials writes friction and bounce into the contact points themselves, so the old
  // points are dropped; the shape stays as it is.
  if (part_ != nullptr) physics_->simulation_->ForgetContacts(*part_);
}

void Collider::ShapeChanged() {
  if (part_ != nullptr) physics_->simulation_->MarkStale(*part_);
}

Rigidbody* Collider::AttachedRigidbody() const {
  // Starts at the collider's own object, so the nearest body wins. One that has not joined is
  // passed over and the climb goes on.
  for (const Object* object = &GetObject(); object != nullptr; object = object->Parent()) {
    for (const auto& component : object->Components()) {
      auto* rigidbody = dynamic_cast<Rigidbody*>(component.get());
      if (rigidbody != nullptr && rigidbody->HasJoined()) return rigidbody;
    }
  }
  return nullptr;
}

Bounds Collider::WorldBounds() const {
  Bounds bounds{GetObject().Position(), GetObject().Position()};
  if (part_ == nullptr) return bounds;
  physics_->Sync();
  // `part_` is read afresh after Sync; if it is null by then, the empty box stands.
  if (part_ != nullptr) physics_->simulation_->GetBounds(*part_, bounds.min, bounds.max);
  return bounds;
}

}  // namespace Engine
