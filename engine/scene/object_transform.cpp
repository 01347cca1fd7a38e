/*
 * Sets an object's local pose and computes its world pose from its parent's. Most setters that
 * take world values convert them into the parent's space and end in `SetLocalPose`, which marks
 * the cached world pose stale and notes the change. `RefreshWorldPose` fills that cache again, and
 * the flag it leaves on the parent tells `MarkWorldPoseStale` whether to go further down.
 */
#include <utility>

#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace Engine {

void Object::SetLocalPose(const Pose& pose) {
  local_ = pose;
  MarkWorldPoseStale();
  NoteChanged();
}

void Object::SetLocalPosition(const Vec3& position) {
  SetLocalPose({position, local_.rotation, local_.scale});
}

void Object::SetLocalRotation(const Quat& rotation) {
  SetLocalPose({local_.position, glm::normalize(rotation), local_.scale});
}

void Object::SetLocalScale(const Vec3& scale) {
  SetLocalPose({local_.position, local_.rotation, scale});
}

void Object::SetPosition(const Vec3& position) {
  SetLocalPosition(parent_ != nullptr ? parent_->WorldPose().InverseTransformPoint(position)
                                      : position);
}

void Object::SetRotation(const Quat& rotation) {
  SetLocalRotation(parent_ != nullptr ? Inverse(parent_->Rotation()) * rotation : rotation);
}

void Object::Rotate(const Vec3& degrees, Space space) {
  if (space == Space::Self) {
    SetLocalRotation(local_.rotation * FromEuler(degrees));
  } else {
    // On the left the turn acts about the world's axes; on the right, as above, about the object's
    // own.
    SetRotation(FromEuler(degrees) * Rotation());
  }
}

void Object::LookAt(const Vec3& point, const Vec3& up) {
  // A point at the object's own position gives no direction to look in, so the rotation stays.
  if (!NearlyEqual(point, Position())) SetRotation(LookRotation(point - Position(), up));
}

// Writes the local pose directly and skips `NoteChanged`, so the object is not listed as changed
// by this.
void Object::SetSimulatedPlace(const Vec3& position, const Quat& rotation) {
  if (parent_ != nullptr) {
    const Pose& space = parent_->WorldPose();
    local_.position = space.InverseTransformPoint(position);
    local_.rotation = Inverse(space.rotation) * rotation;
  } else {
    local_.position = position;
    local_.rotation = rotation;
  }
  MarkWorldPoseStale();
}

const Pose& Object::RefreshWorldPose() const {
  if (parent_ != nullptr) {
    const Pose& space = parent_->WorldPose();
    world_ = {space.TransformPoint(local_.position), space.rotation * local_.rotation,
              space.scale * local_.scale};
    parent_->hasFreshChild_ = true;
  } else {
    world_ = local_;
  }
  isWorldPoseStale_ = false;
  return world_;
}

void Object::MarkWorldPoseStale() {
  // Whatever is below a stale object is stale already.
  if (isWorldPoseStale_) return;
  isWorldPoseStale_ = true;
  if (poseWatch_) ++poseWatch_->changes_;
  // The flag is set when a child refreshes against this pose. While it is unset the walk ends
  // here.
  if (!std::exchange(hasFreshChild_, false)) return;
  for (const auto& child : children_) child->MarkWorldPoseStale();
}

void Object::NoteChanged() {
  // An object already listed is not added again until `World::TakeChangedObjects` clears its flag.
  if (!isActive_ || isListedAsChanged_) return;
  isListedAsChanged_ = true;
  GetWorld().changedObjects_.emplace_back(this);
}

}  // namespace Engine
