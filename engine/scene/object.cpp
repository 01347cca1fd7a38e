/*
 * Keeps the tree of a scene together: an object sits in its parent's children_ or, without a
 * parent, in the scene's roots_, and that list owns it. Moving takes it out with Detach, puts it
 * into the new list and then sets its local pose again. Changes of activity, added components and
 * destruction are handed to the world's lifecycle, which runs the steps.
 */
#include "engine/scene/object.h"

#include <algorithm>
#include <cmath>

#include "engine/base/error.h"
#include "engine/base/type_name.h"
#include "engine/inject/container.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/world.h"

namespace Engine {

Object::Object(Scene& scene, Object* parent, std::string name)
    : scene_(&scene),
      parent_(parent),
      container_(parent != nullptr ? parent->container_ : &scene.GetContainer()),
      name_(std::move(name)) {}

Object::~Object() = default;

World& Object::GetWorld() const { return scene_->GetWorld(); }

std::string Object::Path() const {
  return parent_ != nullptr ? parent_->Path() + '/' + name_ : name_;
}

void Object::SetLayer(int layer) {
  if (layer < 0 || layer >= Layers::kCount) throw Error("{}: there is no layer {}", Path(), layer);
  if (layer == layer_) return;
  layer_ = layer;
  NoteChanged();
}

void Object::SetActive(bool isActive) {
  if (isActive == isActiveSelf_) return;
  isActiveSelf_ = isActive;
  GetWorld().lifecycle_->Refresh(*this);
}

void Object::Destroy() { GetWorld().lifecycle_->DestroyLater(*this); }

void Object::SetParent(Object* parent, Keep keep) {
  if (parent == parent_) return;
  if (parent != nullptr && parent->IsWithin(*this)) {
    throw Error("{} cannot become a child of {}", Path(), parent->Path());
  }

  // A copy, taken while the old parent still counts towards the world pose.
  const Pose before = WorldPose();
  std::unique_ptr<Object> self = Detach();
  parent_ = parent;
  if (parent != nullptr && parent->scene_ != scene_) MoveToScene(*parent->scene_);
  (parent != nullptr ? parent->children_ : scene_->roots_).push_back(std::move(self));

  Pose local = local_;
  if (keep != Keep::LocalPose) {
    const Pose space = parent != nullptr ? parent->WorldPose() : Pose();
    local.position = space.InverseTransformPoint(before.position);
    local.rotation = Inverse(space.rotation) * before.rotation;
    // Only Keep::WorldPose enters this loop. A world scale of 6 under a parent of 2 gives a local
    // 3; under a parent of 0 the quotient is not finite, and the old local scale stays.
    for (int axis = 0; keep == Keep::WorldPose && axis < 3; ++axis) {
      // No scale makes up for a parent that has none.
      const float scale = before.scale[axis] / space.scale[axis];
      if (std::isfinite(scale)) local.scale[axis] = scale;
    }
  }
  SetLocalPose(local);
  // Comes last, so that the steps it runs see the new parent, scene and pose.
  GetWorld().lifecycle_->Refresh(*this);
}

bool Object::IsWithin(const Object& ancestor) const {
  return this == &ancestor || (parent_ != nullptr && parent_->IsWithin(ancestor));
}

Object& Object::Child(int index) const {
  if (index < 0 || index >= ChildCount()) throw Error("{} has no child {}", Path(), index);
  return *children_[index];
}

Object* Object::Find(std::string_view path) const {
  const std::size_t slash = path.find('/');
  for (const auto& child : children_) {
    if (child->name_ != path.substr(0, slash)) continue;
    if (slash == std::string_view::npos) return child.get();
    // A null result lets the loop go on to siblings of the same name: of two children called Hull,
    // the second may be the one with a Turret.
    if (Object* found = child->Find(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

void Object::ThrowMissing(const std::type_info& type, std::string_view where) const {
  throw Error("\"{}\" needs a {} {}", Path(), TypeName(type), where);
}

Component& Object::Attach(const ComponentType& type, bool isEnabled) {
  Component& component = *components_.emplace_back(type.make());
  component.object_ = this;
  component.world_ = &GetWorld();
  component.type_ = &type;
  component.isEnabled_ = isEnabled;
  return component;
}

void Object::StartAdded(Component& component) { GetWorld().lifecycle_->StartAdded(component); }

// The caller becomes the sole owner. scene_ is kept, because SetParent still needs it to make the
// object a root.
std::unique_ptr<Object> Object::Detach() {
  auto& siblings = parent_ != nullptr ? parent_->children_ : scene_->roots_;
  const auto place = std::find_if(siblings.begin(), siblings.end(),
                                  [this](const auto& sibling) { return sibling.get() == this; });
  std::unique_ptr<Object> self = std::move(*place);
  siblings.erase(place);
  parent_ = nullptr;
  return self;
}

void Object::MoveToScene(Scene& scene) {
  // Compared before scene_ changes, since it needs the old scene's container. An object with
  // another container, such as one from an ObjectContext, keeps it.
  if (container_.Get() == &scene_->GetContainer()) container_ = &scene.GetContainer();
  scene_ = &scene;
  for (const auto& child : children_) child->MoveToScene(scene);
}

}  // namespace Engine
