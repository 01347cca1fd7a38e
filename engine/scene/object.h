#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/enum_names.h"
#include "engine/base/handle.h"
#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace Engine {

class Container;
class Scene;

/// What stays the same when an object changes its parent.
enum class Keep {
  WorldPose,   ///< Position, rotation and size as the world sees them.
  WorldPlace,  ///< World position and rotation; the local scale stays, so the size may change.
  LocalPose,
};

enum class Space { World, Self };

constexpr auto EnumNames(Space) {
  return std::to_array<EnumName<Space>>({{"world", Space::World}, {"self", Space::Self}});
}

/// Which objects a search of a tree looks at, besides the one it starts from.
enum class Among { Active, All };

/// Counts changes to the world poses of the objects that watch through it: one for each time a
/// pose that had been read since its last change changes again. Whoever reads the poses of many
/// objects can thus tell, in one look, whether any of them may have moved since.
class PoseWatch final {
 public:
  std::uint64_t Changes() const { return changes_; }

 private:
  friend class Object;
  std::uint64_t changes_ = 0;
};

/// A named node of a scene, with a transform, components and children, all of which it owns.
class Object final : public Tracked {
 public:
  Object(Scene& scene, Object* parent, std::string name);
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  ~Object() override;

  World& GetWorld() const;
  Scene& GetScene() const { return *scene_; }
  /// The container that filled this object's injected fields.
  Container& GetContainer() const { return *container_; }

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  /// The names from the scene's root down to this object, joined by '/'.
  std::string Path() const;
  const std::string& Tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  int Layer() const { return layer_; }
  /// Throws for a number outside 0..31.
  void SetLayer(int layer);

  /// The object's own switch.
  bool IsActiveSelf() const { return isActiveSelf_; }
  /// True if it and all its ancestors are switched on, in a scene that runs.
  bool IsActive() const { return isActive_; }
  /// The lifecycle steps that follow from the change have run when this returns.
  void SetActive(bool isActive);
  /// How often the object has stopped being active.
  unsigned DeactivationCount() const { return deactivationCount_; }

  /// Destroys the object and its children at the end of the frame. Asking twice is harmless.
  void Destroy();

  // The tree.

  /// Null at the root of the scene.
  Object* Parent() const { return parent_; }
  /// Makes this the last child of `parent`, or of the scene. Throws if that would make a loop.
  void SetParent(Object* parent, Keep keep = Keep::WorldPose);
  /// True for itself too.
  bool IsWithin(const Object& ancestor) const;
  int ChildCount() const { return static_cast<int>(children_.size()); }
  /// Throws for an index out of range.
  Object& Child(int index) const;
  /// Not to be walked while anything may add or move a child.
  const std::vector<std::unique_ptr<Object>>& Children() const { return children_; }
  /// The descendant at a path of names such as "Hull/Turret", or null.
  Object* Find(std::string_view path) const;

  // The transform. What is not called local is in world space.

  const Pose& LocalPose() const { return local_; }
  const Pose& WorldPose() const { return isWorldPoseStale_ ? RefreshWorldPose() : world_; }
  Vec3 LocalPosition() const { return local_.position; }
  Quat LocalRotation() const { return local_.rotation; }
  Vec3 LocalEuler() const { return ToEuler(local_.rotation); }
  Vec3 LocalScale() const { return local_.scale; }
  Vec3 Position() const { return WorldPose().position; }
  Quat Rotation() const { return WorldPose().rotation; }
  Vec3 Euler() const { return ToEuler(Rotation()); }
  Vec3 Scale() const { return WorldPose().scale; }
  Vec3 Right() const { return Rotation() * kRight; }
  Vec3 Up() const { return Rotation() * kUp; }
  Vec3 Forward() const { return Rotation() * kForward; }

  void SetLocalPose(const Pose& pose);
  void SetLocalPosition(const Vec3& position);
  void SetLocalRotation(const Quat& rotation);
  void SetLocalEuler(const Vec3& degrees) { SetLocalRotation(FromEuler(degrees)); }
  void SetLocalScale(const Vec3& scale);
  void SetPosition(const Vec3& position);
  void SetRotation(const Quat& rotation);
  void SetEuler(const Vec3& degrees) { SetRotation(FromEuler(degrees)); }
  void Rotate(const Vec3& degrees, Space space = Space::Self);
  /// Turns the forward axis to the point; a point at the object's own position changes nothing.
  void LookAt(const Vec3& point, const Vec3& up = kUp);
  /// For the physics system alone: moves the object without listing it as changed.
  void SetSimulatedPlace(const Vec3& position, const Quat& rotation);
  /// Counts the changes to this object's world pose, from whatever cause, in `watch` from now on;
  /// null stops. An object has one watch at a time, and copies of it have none.
  void WatchPose(std::shared_ptr<PoseWatch> watch) { poseWatch_ = std::move(watch); }

  // Components. `T` may be a base class or an interface.

  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

  /// Adds a component and lets `configure` set it up. It is then injected and, on an active object,
  /// created and enabled before this returns.
  template <class T, class Configure = void (*)(T&)>
  T& Add(Configure configure = [](T&) {}) {
    T& component = static_cast<T&>(Attach(ComponentTypeOf<T>()));
    configure(component);
    StartAdded(component);
    return component;
  }

  /// The first on this object, or null.
  template <class T>
  T* Get() const {
    for (const auto& component : components_) {
      if (T* found = dynamic_cast<T*>(component.get())) return found;
    }
    return nullptr;
  }

  /// The first on this object or below it, parents before children, or null.
  template <class T>
  T* GetInChildren(Among among = Among::Active) const {
    if (T* found = Get<T>()) return found;
    for (const auto& child : children_) {
      if (among == Among::Active && !child->isActiveSelf_) continue;
      if (T* found = child->GetInChildren<T>(among)) return found;
    }
    return nullptr;
  }

  /// The first on this object or its nearest ancestor that has one, or null.
  template <class T>
  T* GetInParents() const {
    T* found = Get<T>();
    return found != nullptr || parent_ == nullptr ? found : parent_->GetInParents<T>();
  }

  template <class T>
  std::vector<Handle<T>> GetAllInChildren(Among among = Among::Active) const {
    std::vector<Handle<T>> found;
    CollectInChildren(found, among);
    return found;
  }

  template <class T>
  void CollectInChildren(std::vector<Handle<T>>& found, Among among = Among::Active) const {
    for (const auto& component : components_) {
      if (T* match = dynamic_cast<T*>(component.get())) found.push_back(match);
    }
    for (const auto& child : children_) {
      if (among == Among::All || child->isActiveSelf_) child->CollectInChildren(found, among);
    }
  }

  // The same searches, for what must be there: finding none is an error that names the object.

  template <class T>
  T& Require() const {
    return OrThrow(Get<T>(), "on it");
  }
  template <class T>
  T& RequireInChildren(Among among = Among::Active) const {
    return OrThrow(GetInChildren<T>(among), "on it or below it");
  }
  template <class T>
  T& RequireInParents() const {
    return OrThrow(GetInParents<T>(), "on it or above it");
  }

 private:
  friend class Lifecycle;
  friend class ObjectCopier;
  friend class Scene;
  friend class SceneReader;
  friend class TaskScheduler;
  friend class World;

  template <class T>
  T& OrThrow(T* found, std::string_view where) const {
    if (found == nullptr) ThrowMissing(typeid(T), where);
    return *found;
  }
  [[noreturn]] void ThrowMissing(const std::type_info& type, std::string_view where) const;

  Component& Attach(const ComponentType& type, bool isEnabled = true);
  void StartAdded(Component& component);
  /// Takes this object out of its parent or scene.
  std::unique_ptr<Object> Detach();
  void MoveToScene(Scene& scene);

  const Pose& RefreshWorldPose() const;
  void MarkWorldPoseStale();
  void NoteChanged();

  Pose local_;
  mutable Pose world_;
  mutable bool isWorldPoseStale_ = true;
  /// False while every child's world pose is stale, which lets marking this one stale leave them
  /// alone: with thousands of moving bodies, fetching their children costs more than the marks.
  mutable bool hasFreshChild_ = false;
  std::shared_ptr<PoseWatch> poseWatch_;
  bool isListedAsChanged_ = false;
  bool isActiveSelf_ = true;
  bool isActive_ = false;
  bool hasStarted_ = false;  ///< False while it is being built, and in a template.
  int layer_ = 0;
  unsigned deactivationCount_ = 0;
  /// Set once a routine of one of its components has waited for a time: its deactivations, which
  /// end such routines, are then told to the task scheduler.
  mutable bool hasWaitingRoutines_ = false;
  Scene* scene_;
  Object* parent_;
  Handle<Container> container_;
  std::string name_;
  std::string tag_;
  std::vector<std::unique_ptr<Component>> components_;
  std::vector<std::unique_ptr<Object>> children_;
};

}  // namespace Engine
