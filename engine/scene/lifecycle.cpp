/*
 * Takes components from wiring through start and frames to destruction, running a step only where
 * the component's flags say it is due. Trees are flattened into batches, parents first, so that
 * steps do not walk the tree they may change. Switches settle isActive_ for a whole tree before
 * any step runs. Destruction is put off: DestroyLater only notes a handle, and DestroyDoomed runs
 * the last steps, ends the lives and frees the memory.
 */
#include "engine/scene/lifecycle.h"

#include <algorithm>

#include "engine/async/task_scheduler.h"
#include "engine/inject/container.h"
#include "engine/inject/installer.h"
#include "engine/scene/world.h"
#include "engine/tween/tweener.h"

namespace Engine {

void Lifecycle::Collect(const Object& object, Batch& batch) {
  for (const auto& component : object.components_) batch.push_back(component.get());
  for (const auto& child : object.children_) Collect(*child, batch);
}

// Wiring.

void Lifecycle::Wire(Scene& scene) {
  Batch batch;
  for (const auto& root : scene.roots_) {
    AssignContainers(*root, scene.GetContainer());
    Collect(*root, batch);
  }
  InstallAndInject(batch);
}

void Lifecycle::Wire(Object& root, Container& container) {
  Batch batch;
  AssignContainers(root, container);
  Collect(root, batch);
  InstallAndInject(batch);
}

void Lifecycle::AssignContainers(Object& object, Container& outer) {
  object.container_ = &outer;
  if (auto* context = object.Get<ObjectContext>()) {
    context->container_ = std::make_unique<Container>(object.GetWorld(), &outer);
    object.container_ = context->container_.get();
  }
  for (const auto& child : object.children_) AssignContainers(*child, object.GetContainer());
}

void Lifecycle::InstallAndInject(const Batch& batch) {
  std::vector<Installer*> installers;
  for (Component* component : batch) {
    if (auto* installer = dynamic_cast<Installer*>(component)) installers.push_back(installer);
  }
  // Lower depths install first, 0 before 1, and the stable sort keeps tree order among equals.
  std::stable_sort(installers.begin(), installers.end(), [](Installer* a, Installer* b) {
    return a->GetObject().GetContainer().Depth() < b->GetObject().GetContainer().Depth();
  });

  Container::Actions actions;
  for (Installer* installer : installers) {
    installer->GetObject().GetContainer().Install(*installer, actions);
  }
  // Injection waits for every installer in the batch, and the actions collected from them wait
  // until every component is injected.
  for (Component* component : batch) component->GetObject().GetContainer().Inject(*component);
  for (const auto& action : actions) action();
}

// Starting, and the switches.

void Lifecycle::MarkStarted(Object& object) {
  object.hasStarted_ = true;
  for (const auto& child : object.children_) MarkStarted(*child);
}

void Lifecycle::Start(Scene& scene) {
  Batch batch;
  for (const auto& root : scene.roots_) {
    MarkStarted(*root);
    UpdateActivity(*root, batch);
  }
  BringUp(batch);
}

void Lifecycle::Start(Object& root) {
  if (root.parent_ != nullptr && !root.parent_->hasStarted_) return;
  MarkStarted(root);
  Refresh(root);
}

void Lifecycle::StartAdded(Component& component) {
  const Batch batch{&component};
  try {
    InstallAndInject(batch);
  } catch (...) {
    // End sets isEnding_, so no later switch can start the half-wired component while it waits for
    // DestroyDoomed to take it out.
    End(component);
    DestroyLater(component);
    throw;
  }
  BringUp(batch);
}

// Runs no step itself. The parent's flag is written before its children read it. The walk stops
// where an object's state stays the same, since nothing below can change either: switching off A
// above B, which was already off, lists A's components and none from B down.
void Lifecycle::UpdateActivity(Object& object, Batch& changed) {
  const bool isActive = object.hasStarted_ && object.isActiveSelf_ &&
                        (object.parent_ == nullptr || object.parent_->isActive_);
  if (isActive == object.isActive_) return;

  object.isActive_ = isActive;
  if (!isActive) {
    ++object.deactivationCount_;
    if (object.hasWaitingRoutines_) world_.GetTasks().NoteEnding();
  }
  for (const auto& component : object.components_) changed.push_back(component.get());
  for (const auto& child : object.children_) UpdateActivity(*child, changed);
}

void Lifecycle::Refresh(Object& object) {
  Batch batch;
  UpdateActivity(object, batch);
  if (object.isActive_) {
    BringUp(batch);
  } else {
    for (Component* component : batch) BringDown(*component);
  }
}

// Each of the three checks whether it is due: switching off makes the first two return and the
// last act. Creation has no place here, as BringUp creates disabled components too.
void Lifecycle::Refresh(Component& component) {
  Join(component);
  Enable(component);
  BringDown(component);
}

bool Lifecycle::ShouldRun(const Component& component) {
  return component.isEnabled_ && component.object_->isActive_ && !component.isEnding_;
}

// Any step may flip any switch, so each of these looks afresh at what is due.

void Lifecycle::BringUp(const Batch& batch) {
  for (Component* component : batch) Join(*component);
  for (Component* component : batch) {
    // Does not ask for isEnabled_. A component skipped because its object was just switched off is
    // created when that object is next active.
    if (component->wasCreated_ || component->isEnding_ || !component->object_->isActive_) continue;
    component->wasCreated_ = true;
    Call(*component, &Component::HandleCreated);
  }
  for (Component* component : batch) Enable(*component);
}

void Lifecycle::Join(Component& component) {
  if (component.hasJoined_ || !ShouldRun(component)) return;
  // Set before the call, like the other flags, so that a step that flips a switch and leads back
  // here is not repeated.
  component.hasJoined_ = true;
  Call(component, &Component::HandleJoined);
}

void Lifecycle::Enable(Component& component) {
  if (component.isRunning_ || !component.wasCreated_ || !ShouldRun(component)) return;
  component.isRunning_ = true;
  if (!component.hadFirstFrame_) awaitingFirstFrame_.emplace_back(&component);
  Call(component, &Component::HandleEnabled);
}

void Lifecycle::BringDown(Component& component) {
  if (component.isRunning_ && !ShouldRun(component)) {
    component.isRunning_ = false;
    Call(component, &Component::HandleDisabled);
  }
  // Tested again, because HandleDisabled may have switched the component back on, and it must then
  // stay joined.
  if (component.hasJoined_ && !ShouldRun(component)) {
    component.hasJoined_ = false;
    Call(component, &Component::HandleLeft);
  }
}

// The steps of a frame.

void Lifecycle::Call(Component& component, Step step) {
  world_.Guard(component, [&] { (component.*step)(); });
}

void Lifecycle::RunFirstFrames() {
  // By index: what a first frame enables has its own first frame in this pass too.
  for (std::size_t i = 0; i < awaitingFirstFrame_.size(); ++i) {
    Component* component = awaitingFirstFrame_[i].Get();
    // One that is off now leaves the queue; Enable queues it again later, because hadFirstFrame_
    // is still false.
    if (component == nullptr || !component->isRunning_ || component->hadFirstFrame_) continue;

    component->hadFirstFrame_ = true;
    // Listed once and kept while switched off, since Run skips what is not running.
    if (component->type_->hasPhysicsStep) physicsStepList_.push_back(component);
    if (component->type_->hasFrame) frameList_.push_back(component);
    if (component->type_->hasLateFrame) lateFrameList_.push_back(component);
    Call(*component, &Component::HandleFirstFrame);
  }
  awaitingFirstFrame_.clear();
}

void Lifecycle::Run(const std::vector<Component*>& list, Step step) {
  // Only RunFirstFrames and Bury change these lists. Neither may run from within a step, or this
  // walk would lose its iterators.
  for (Component* component : list) {
    if (component->isRunning_) Call(*component, step);
  }
}

// Destruction.

bool Lifecycle::End(Component& component) {
  if (component.isEnding_) return false;
  component.isEnding_ = true;
  BringDown(component);
  if (component.wasCreated_) Call(component, &Component::HandleDestroyed);
  return true;
}

bool Lifecycle::EndTree(Object& root) {
  // Switches the whole tree off before the first HandleDestroyed, and before collecting, so that
  // components added meanwhile are included.
  root.SetActive(false);
  Batch batch;
  Collect(root, batch);
  bool endedAny = false;
  for (Component* component : batch) endedAny |= End(*component);
  return endedAny;
}

void Lifecycle::DestroyDoomed() {
  while (!doomedObjects_.empty() || !doomedComponents_.empty()) {
    const std::vector<Handle<Object>> objects = std::exchange(doomedObjects_, {});
    const std::vector<Handle<Component>> components = std::exchange(doomedComponents_, {});

    // Every last step runs while all are still in place. One may add what needs ending in turn.
    for (bool endedAny = true; endedAny;) {
      // Stops after a round that ends nothing. If a HandleDestroyed adds a component to a tree
      // being ended, round one ends the old ones, round two the new one, and round three finds
      // none.
      endedAny = false;
      for (const Handle<Component>& component : components) {
        if (component) endedAny |= End(*component);
      }
      for (const Handle<Object>& object : objects) {
        if (object) endedAny |= EndTree(*object);
      }
    }

    for (const Handle<Component>& handle : components) {
      Component* component = handle.Get();
      if (component == nullptr) continue;
      auto& siblings = component->object_->components_;
      const auto place = std::find_if(siblings.begin(), siblings.end(),
                                      [&](const auto& other) { return other.get() == component; });
      component->GetLife().End();
      deadComponents_.push_back(std::move(*place));
      siblings.erase(place);
    }
    // Components were taken out first, while their objects were still in place. A doomed child
    // whose parent went earlier in this loop has an empty handle and is freed with that parent.
    for (const Handle<Object>& handle : objects) {
      Object* object = handle.Get();
      if (object == nullptr) continue;
      EndLives(*object);
      deadObjects_.push_back(object->Detach());
    }
    Bury();
  }
}

void Lifecycle::Empty(Scene& scene) {
  while (!scene.roots_.empty()) {
    // Handles are copied because steps run by SetActive may change roots_. The outer loop repeats
    // if last steps leave new roots.
    std::vector<Handle<Object>> roots;
    roots.reserve(scene.roots_.size());
    for (const auto& root : scene.roots_) roots.emplace_back(root.get());
    // All stop listening before the first is destroyed.
    for (const Handle<Object>& root : roots) root->SetActive(false);
    for (const Handle<Object>& root : roots) root->Destroy();
    DestroyDoomed();
  }
}

void Lifecycle::EndLives(const Object& object) {
  object.GetLife().End();
  for (const auto& component : object.components_) component->GetLife().End();
  for (const auto& child : object.children_) EndLives(*child);
}

void Lifecycle::Bury() {
  for (auto* list : {&physicsStepList_, &frameList_, &lateFrameList_}) {
    // Reads isEnding_ through plain pointers, so it must come before the components are freed.
    // Tasks and tweens are dropped before that too.
    std::erase_if(*list, [](const Component* component) { return component->isEnding_; });
  }
  world_.GetTasks().DropEnded();
  world_.GetTweens().DropEnded();
  deadComponents_.clear();
  deadObjects_.clear();
}

}  // namespace Engine
