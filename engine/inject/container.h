#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/scene/world.h"

namespace Engine {

class Installer;

/// The bindings of one context: the application's, a scene's or an object's. What it does not bind
/// itself it takes from the context around it. Every container supplies itself as `Container`.
class Container final : public Tracked {
 public:
  Container(World& world, Container* outer);
  Container(const Container&) = delete;
  Container& operator=(const Container&) = delete;

  /// Supplies `instance` wherever a `T` is asked for. Binding one contract twice is an error.
  template <class T>
  void Bind(Tracked& instance, std::string_view id = {}) {
    Bind(typeid(T), id, instance, dynamic_cast<T*>(&instance) != nullptr);
  }

  /// Makes a `T` that lives as long as this container, and binds it.
  template <class T, class... Args>
  T& BindNew(std::string_view id, Args&&... args) {
    owned_.push_back(std::make_unique<T>(std::forward<Args>(args)...));
    Bind<T>(*owned_.back(), id);
    return static_cast<T&>(*owned_.back());
  }

  /// Runs `action` once everything that starts with the calling installer has been injected.
  void AfterInjection(std::function<void()> action);

  /// Null if nothing is bound.
  template <class T>
  T* Resolve(std::string_view id = {}) const {
    return dynamic_cast<T*>(Resolve(typeid(T), id));
  }

  /// Fills the component's injected fields. A missing binding names the object, field and type.
  void Inject(Component& component) const;

  /// Copies an object or a template, and fills the copy's injected fields from this container.
  Object& Instantiate(const Object& original, const Placement& placement = {}) {
    return world_.Instantiate(original, placement, this);
  }

 private:
  friend class Lifecycle;

  using Actions = std::vector<std::function<void()>>;

  void Bind(const std::type_info& contract, std::string_view id, Tracked& instance, bool fits);
  Tracked* Resolve(const std::type_info& contract, std::string_view id) const;
  void Install(Installer& installer, Actions& afterInjection);
  /// How many contexts lie around this one.
  int Depth() const;

  World& world_;
  Handle<Container> outer_;
  std::map<std::pair<std::type_index, std::string>, Handle<Tracked>> bindings_;
  std::vector<std::unique_ptr<Tracked>> owned_;
  Actions* afterInjection_ = nullptr;  ///< Set while an installer runs.
};

}  // namespace Engine
