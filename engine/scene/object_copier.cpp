/*
 * Copies a tree in two passes: objects and their components first, field values second. The first
 * pass fills a map from originals to copies. The second uses it to redirect references into the
 * copy, while a reference to something outside the tree stays as it is.
 */
#include "engine/scene/object_copier.h"

#include <vector>

namespace Engine {
namespace {

void ListTree(const Object& object, std::vector<const Object*>& objects) {
  objects.push_back(&object);
  for (const auto& child : object.Children()) ListTree(*child, objects);
}

}  // namespace

Object& ObjectCopier::Copy(const Object& original, Scene& scene, Object* parent) {
  // Listed first, as the copy may be going inside the original.
  std::vector<const Object*> objects;
  ListTree(original, objects);

  ObjectCopier copier;
  std::vector<std::pair<Component*, Component*>> components;
  for (const Object* object : objects) {
    // A parent is listed before its children, so its copy is already in the map when `at` asks for
    // it.
    Object& copy = scene.MakeObject(
        object->name_,
        object == &original ? parent : static_cast<Object*>(copier.copies_.at(object->parent_)));
    copy.local_ = object->local_;
    copy.isActiveSelf_ = object->isActiveSelf_;
    copy.layer_ = object->layer_;
    copy.tag_ = object->tag_;
    copier.copies_[object] = &copy;

    for (const auto& component : object->components_) {
      Component& twin = copy.Attach(component->GetType(), component->IsEnabled());
      copier.copies_[component.get()] = &twin;
      components.emplace_back(component.get(), &twin);
    }
  }

  // Waits until all twins exist, since a field may refer to something later in the tree.
  for (const auto& [from, to] : components) FieldsOf(*to).CopyFrom(FieldsOf(*from), copier);
  return static_cast<Object&>(*copier.copies_.at(&original));
}

Tracked* ObjectCopier::operator()(Tracked* original) const {
  const auto copy = copies_.find(original);
  return copy != copies_.end() ? copy->second : original;
}

}  // namespace Engine
