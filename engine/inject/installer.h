#pragma once

#include <memory>

#include "engine/scene/component.h"

namespace Engine {

class Container;

/// A component that adds bindings to the nearest context: that of an `ObjectContext` on its object
/// or above it, or else the scene's. It does so whether or not it is active.
class Installer : public Component {
 public:
  /// Runs before any injected field is filled, its own included. Throwing refuses the scene.
  virtual void BindIntoContainer(Container& container) = 0;
};

/// Gives its object and all below it a container of their own, whose bindings hide the outer ones.
class ObjectContext final : public Component {
 public:
  ObjectContext();
  ~ObjectContext() override;

 private:
  friend class Lifecycle;

  std::unique_ptr<Container> container_;
};

}  // namespace Engine
