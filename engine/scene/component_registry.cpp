/*
 * Maps class names to component types. Adding one type twice changes nothing, but a second type
 * under a taken name throws, as a name must pick one type.
 */
#include "engine/scene/component_registry.h"

#include "engine/base/error.h"
#include "engine/base/type_name.h"

namespace Engine {

void ComponentRegistry::Add(const ComponentType& type) {
  const auto [entry, isNew] = types_.emplace(TypeName(type.id), &type);
  if (!isNew && entry->second != &type) throw Error("two components are called {}", entry->first);
}

const ComponentType* ComponentRegistry::Find(std::string_view name) const {
  const auto entry = types_.find(name);
  return entry != types_.end() ? entry->second : nullptr;
}

}  // namespace Engine
