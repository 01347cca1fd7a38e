#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>

#include "engine/base/handle.h"

namespace Engine {

class Collider;
class Component;
class Fields;
class Object;
class World;
struct Collision;

/// What the engine knows about one class of component.
struct ComponentType {
  const std::type_info& id;
  std::unique_ptr<Component> (*make)();
  bool hasPhysicsStep;
  bool hasFrame;
  bool hasLateFrame;
};

/// A piece of behaviour or data on an object. The engine calls the `Handle...` steps, which stay
/// public in derived classes; an error thrown from one is logged and the frame goes on.
class Component : public Tracked {
 public:
  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  Object& GetObject() const { return *object_; }
  World& GetWorld() const { return *world_; }
  const ComponentType& GetType() const { return *type_; }
  /// "Battle/Screens/Win (UIStateWin)", for messages.
  std::string Describe() const;

  /// The component's own switch, which data sets as "enabled".
  bool IsEnabled() const { return isEnabled_; }
  void SetEnabled(bool isEnabled);
  /// True from just before `HandleJoined` until just before `HandleLeft`.
  bool HasJoined() const { return hasJoined_; }

  /// Removes the component at the end of the frame. Asking twice is harmless.
  void Destroy();

  /// Lists the fields that data sets and the container fills; see engine/data/fields.h.
  virtual void DeclareFields(Fields& /*fields*/) {}
  /// Runs once the whole file has been read. Throwing refuses the file, and the error names the
  /// component's place in it.
  virtual void Validate() {}

  /// The component is enabled on an active object, and has stopped being so. These two are for the
  /// engine's own components: everything that starts together joins before anything is created, so
  /// a creation step already finds the scene's colliders and cameras in place.
  virtual void HandleJoined() {}
  virtual void HandleLeft() {}

  /// Once, when the object is first active, even if the component is disabled. Fields are filled.
  virtual void HandleCreated() {}
  virtual void HandleEnabled() {}
  /// Once, before the first per-frame step.
  virtual void HandleFirstFrame() {}
  virtual void HandlePhysicsStep() {}
  virtual void HandleFrame() {}
  virtual void HandleLateFrame() {}
  virtual void HandleDisabled() {}
  /// Once, if the component was created. Whatever is destroyed with it is still there.
  virtual void HandleDestroyed() {}

  /// Another collider began or stopped overlapping a trigger on this object or its body.
  virtual void HandleTriggerEnter(Collider& /*other*/) {}
  virtual void HandleTriggerExit(Collider& /*other*/) {}
  /// This object's body or collider began touching another; see engine/physics/collision.h.
  virtual void HandleCollisionEnter(const Collision& /*collision*/) {}
  /// A renderer on the same object has come into some camera's view, or has left them all.
  virtual void HandleBecameVisible() {}
  virtual void HandleBecameInvisible() {}

 private:
  friend class Lifecycle;
  friend class Object;

  Object* object_ = nullptr;
  World* world_ = nullptr;
  const ComponentType* type_ = nullptr;
  bool isEnabled_ = true;
  bool hasJoined_ = false;
  bool wasCreated_ = false;
  bool isRunning_ = false;  ///< Between `HandleEnabled` and `HandleDisabled`.
  bool hadFirstFrame_ = false;
  bool isEnding_ = false;
};

template <class T>
const ComponentType& ComponentTypeOf() {
  using NotOverridden = void (Component::*)();
  static const ComponentType type{
      typeid(T), []() -> std::unique_ptr<Component> { return std::make_unique<T>(); },
      !std::is_same_v<decltype(&T::HandlePhysicsStep), NotOverridden>,
      !std::is_same_v<decltype(&T::HandleFrame), NotOverridden>,
      !std::is_same_v<decltype(&T::HandleLateFrame), NotOverridden>};
  return type;
}

}  // namespace Engine
