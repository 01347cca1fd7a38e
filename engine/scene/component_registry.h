#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/scene/component.h"

namespace Engine {

/// The classes of component that data files may name. Each goes by its class name.
class ComponentRegistry {
 public:
  template <class... T>
  void Add() {
    (Add(ComponentTypeOf<T>()), ...);
  }

  /// Null for an unknown name.
  const ComponentType* Find(std::string_view name) const;
  const auto& All() const { return types_; }

 private:
  void Add(const ComponentType& type);

  std::map<std::string, const ComponentType*, std::less<>> types_;
};

}  // namespace Engine
