#pragma once

#include <memory>
#include <vector>

#include "engine/base/recycler.h"
#include "engine/scene/scene.h"

namespace Engine {

/// Takes components through their steps, in the order that docs/architecture.md gives.
///
/// Nothing is freed while game code runs, so the lists that it walks may hold plain pointers.
class Lifecycle {
 public:
  explicit Lifecycle(World& world) : world_(world) {}

  /// Runs the installers and fills the injected fields. An error reaches the caller.
  static void Wire(Scene& scene);
  static void Wire(Object& root, Container& container);

  /// Lets wired objects take part: all join, then all are created, then all are enabled.
  void Start(Scene& scene);
  /// Below a parent that has not started, it waits to start with that.
  void Start(Object& root);
  void StartAdded(Component& component);

  /// Runs the steps that follow from a changed switch or parent.
  void Refresh(Object& object);
  void Refresh(Component& component);

  void RunFirstFrames();
  void RunPhysicsStep() { Run(physicsStepList_, &Component::HandlePhysicsStep); }
  void RunFrame() { Run(frameList_, &Component::HandleFrame); }
  void RunLateFrame() { Run(lateFrameList_, &Component::HandleLateFrame); }

  void DestroyLater(Object& object) { doomedObjects_.emplace_back(&object); }
  void DestroyLater(Component& component) { doomedComponents_.emplace_back(&component); }
  void DestroyDoomed();
  /// Destroys all its objects now.
  void Empty(Scene& scene);

 private:
  using Step = void (Component::*)();
  using Batch = Recycler::Vector<Component*>;

  static void Collect(const Object& object, Batch& batch);
  static void AssignContainers(Object& object, Container& outer);
  static void InstallAndInject(const Batch& batch);
  static void MarkStarted(Object& object);
  /// Brings `IsActive` up to date, and lists the components of the objects where it changed.
  void UpdateActivity(Object& object, Batch& changed);
  static bool ShouldRun(const Component& component);

  void Call(Component& component, Step step);
  void Run(const std::vector<Component*>& list, Step step);
  void BringUp(const Batch& batch);
  void Join(Component& component);
  void Enable(Component& component);
  void BringDown(Component& component);

  /// False if it had ended before.
  bool End(Component& component);
  /// False if everything in it had ended before.
  bool EndTree(Object& root);
  static void EndLives(const Object& object);
  /// Frees what has been taken out of the scenes, after all that could still reach it.
  void Bury();

  World& world_;
  std::vector<Handle<Component>> awaitingFirstFrame_;
  std::vector<Component*> physicsStepList_;
  std::vector<Component*> frameList_;
  std::vector<Component*> lateFrameList_;
  std::vector<Handle<Object>> doomedObjects_;
  std::vector<Handle<Component>> doomedComponents_;
  std::vector<std::unique_ptr<Object>> deadObjects_;
  std::vector<std::unique_ptr<Component>> deadComponents_;
};

}  // namespace Engine
