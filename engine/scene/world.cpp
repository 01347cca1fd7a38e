/*
 * Owns the scenes, clocks and systems and drives them through each frame. `Step` runs input,
 * physics steps, the frame's steps and the late steps in a fixed order, then destroys doomed
 * objects and applies the requested scenes. A new scene is prepared in full before the old one is
 * emptied, so one that cannot be prepared leaves the running scene in place. Systems are made on
 * first use and run in the order of the list, where an exception from one is reported and the next
 * still runs.
 */
#include "engine/scene/world.h"

#include <algorithm>
#include <cmath>

#include "engine/async/task_scheduler.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/base/type_name.h"
#include "engine/data/assets.h"
#include "engine/data/scene_reader.h"
#include "engine/inject/container.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/object_copier.h"
#include "engine/tween/tweener.h"

namespace Engine {
namespace {

constexpr const char* kProjectFile = "project.json";

// Only an index is checked here. A name passes as it is, and `PrepareScene` finds out whether its
// file exists.
std::string SceneName(const SceneId& id, const Project& project) {
  if (const auto* name = std::get_if<std::string>(&id)) return *name;
  const int index = std::get<int>(id);
  if (index < 0 || index >= std::ssize(project.scenes)) {
    throw Error("there is no scene with build index {}", index);
  }
  return project.scenes[index];
}

void CollectTagged(Object& object, std::string_view tag, std::vector<Handle<Object>>& found) {
  // Whatever is below an inactive object is inactive too, so the walk ends here and each object
  // needs to test only its own flag.
  if (!object.IsActiveSelf()) return;
  if (object.Tag() == tag) found.emplace_back(&object);
  for (const auto& child : object.Children()) CollectTagged(*child, tag, found);
}

}  // namespace

// Members are built in the order the class declares them: `options_` before the assets that take
// its folders, and `application_` before `current_`, whose container falls back on the
// application's.
World::World(WorldOptions options)
    : options_(std::move(options)),
      assets_(std::make_unique<Assets>(*this, options_.assetFolders)),
      tasks_(std::make_unique<TaskScheduler>(*this)),
      tweens_(std::make_unique<Tweener>(*this)),
      lifecycle_(std::make_unique<Lifecycle>(*this)),
      templates_(std::make_unique<Scene>(*this, "templates", -1, nullptr)),
      application_(std::make_unique<Scene>(*this, "application", -1, nullptr)),
      current_(std::make_unique<Scene>(*this, "", -1, &application_->GetContainer())) {
  PlayRandom::Shared().Seed(options_.seed);
  // Without the file the project keeps its defaults: no scenes to load by index, and "Default" as
  // the only named layer.
  if (assets_->Exists(kProjectFile)) project_ = Project::Read(assets_->ReadData(kProjectFile));
}

World::~World() {
  // The application's last steps may still put something into the running scene.
  for (Scene* scene : {current_.get(), application_.get(), current_.get(), templates_.get()}) {
    lifecycle_->Empty(*scene);
  }
  // Systems go from last to first, so each outlives those listed after it. It leaves the list
  // before it is destroyed, so a lookup from its destructor does not return it.
  while (!systems_.empty()) {
    const std::unique_ptr<System> last = std::move(systems_.back().second);
    systems_.pop_back();
  }
}

// The frame.

void World::Step(float seconds) {
  if (isInFrame_) throw Error("a frame cannot run inside another");
  if (seconds < 0 || !std::isfinite(seconds)) throw Error("a frame cannot last {} s", seconds);
  isInFrame_ = true;
  time_.BeginFrame(seconds);

  RunSystems(&System::BeginFrame);
  RunSystems(&System::DispatchInput);
  lifecycle_->RunFirstFrames();

  // Runs no times, once or more, depending on the time gathered. The simulation comes last in a
  // step and so sees what components, tasks and tweens have just set.
  while (time_.TakePhysicsStep()) {
    lifecycle_->RunPhysicsStep();
    tasks_->Resume(Wait::Phase::PhysicsStep);
    tweens_->AdvancePhysicsStep();
    RunSystems(&System::Simulate);
  }

  lifecycle_->RunFrame();
  tasks_->Resume(Wait::Phase::Frame);
  tweens_->AdvanceFrame();
  RunSystems(&System::Animate);
  lifecycle_->RunLateFrame();

  tasks_->ReportUnobservedErrors();
  lifecycle_->DestroyDoomed();
  ApplyRequestedScenes();
  RunSystems(&System::EndFrame);
  isInFrame_ = false;
}

void World::Draw(const std::function<void()>& draw) {
  RunSystems(&System::BeforeDraw);
  // The exception stops here so that `AfterDraw` still follows `BeforeDraw`.
  try {
    draw();
  } catch (const std::exception& error) {
    Report("drawing", error);
  }
  RunSystems(&System::AfterDraw);
}

// Scenes.

Scene& World::LoadScene(const SceneId& id) {
  if (isInFrame_) throw Error("during a frame, a scene is loaded with RequestScene");
  ChangeScene(id);
  return *current_;
}

// The caller shares the record that `ApplyRequestedScenes` updates, and can watch its status from
// frame to frame.
std::shared_ptr<const SceneChange> World::RequestScene(SceneId id) {
  return requestedScenes_.emplace_back(std::make_shared<SceneChange>(SceneChange{std::move(id)}));
}

void World::ApplyRequestedScenes() {
  // The list is emptied before the loop, so a request made while a scene starts waits for the next
  // frame. Several requests are carried out in turn, and the last to succeed stays.
  for (const std::shared_ptr<SceneChange>& change : std::exchange(requestedScenes_, {})) {
    try {
      ChangeScene(change->scene);
      change->status = SceneChange::Status::Done;
    } catch (const std::exception& error) {
      Log::Error("{}", error.what());
      change->status = SceneChange::Status::Failed;
    }
  }
}

void World::ChangeScene(const SceneId& id) {
  // Comes first because it may replace `application_`, and the new scene's container must fall
  // back on the one that stays.
  StartApplication();
  std::unique_ptr<Scene> scene = PrepareScene(id, &application_->GetContainer());

  lifecycle_->Empty(*current_);
  // Set before `Start`, so that objects created without a parent by the starting scene land in it
  // and not in the old one.
  current_ = std::move(scene);
  reported_.clear();
  // Drops handles whose objects are gone. Those to living objects, such as the application
  // scene's, wait for `TakeChangedObjects`.
  std::erase_if(changedObjects_, [](const Handle<Object>& object) { return !object; });
  lifecycle_->Start(*current_);
}

void World::StartApplication() {
  if (hasApplicationStarted_ || project_.application.empty()) return;
  // If this throws, `hasApplicationStarted_` is still false and the next change of scene tries
  // again.
  std::unique_ptr<Scene> scene = PrepareScene(project_.application, nullptr);

  lifecycle_->Empty(*application_);
  application_ = std::move(scene);
  hasApplicationStarted_ = true;
  lifecycle_->Start(*application_);
}

std::unique_ptr<Scene> World::PrepareScene(const SceneId& id, Container* outer) {
  const std::string name = SceneName(id, project_);
  // "menu" is read from scenes/menu.json, while "levels/one.json" is used as it stands.
  const std::string file = name.ends_with(".json") ? name : fmt::format("scenes/{}.json", name);
  if (!assets_->Exists(file)) throw Error("there is no scene \"{}\"", name);

  // Searched by name whichever way the scene was asked for, so one loaded by name gets its index
  // too. If a name is listed twice, the first index counts.
  const auto listed = std::find(project_.scenes.begin(), project_.scenes.end(), name);
  const int buildIndex =
      listed != project_.scenes.end() ? static_cast<int>(listed - project_.scenes.begin()) : -1;

  auto scene = std::make_unique<Scene>(*this, name, buildIndex, outer);
  SceneReader(*scene).ReadScene(file);
  try {
    Lifecycle::Wire(*scene);
  } catch (const std::exception& error) {
    throw DataError("{}: {}", file, error.what());
  }
  return scene;
}

// Objects.

Object& World::CreateObject(std::string name, Object* parent) {
  Scene& scene = parent != nullptr ? parent->GetScene() : *current_;
  Object& object = scene.MakeObject(std::move(name), parent);
  lifecycle_->Start(object);
  return object;
}

Object& World::Instantiate(const Object& original, const Placement& placement,
                           Container* container) {
  Scene& scene = placement.parent != nullptr ? placement.parent->GetScene() : *current_;
  Object& copy = ObjectCopier::Copy(original, scene, placement.parent);
  // The place and the active flag are set before wiring and `Start`, so components start with the
  // copy already where it belongs.
  if (placement.position) copy.SetPosition(*placement.position);
  if (placement.rotation) copy.SetRotation(*placement.rotation);
  if (placement.isActive) copy.SetActive(*placement.isActive);

  try {
    Lifecycle::Wire(copy, container != nullptr ? *container : copy.GetContainer());
  } catch (...) {
    // The copy is in the scene's tree by now, so it is detached before the error goes on to the
    // caller.
    copy.Detach();
    throw;
  }
  lifecycle_->Start(copy);
  return copy;
}

std::vector<Handle<Object>> World::FindAllTagged(std::string_view tag) const {
  std::vector<Handle<Object>> found;
  for (const Scene* scene : {current_.get(), application_.get()}) {
    for (const auto& root : scene->Roots()) CollectTagged(*root, tag, found);
  }
  return found;
}

void World::TakeChangedObjects(std::vector<Handle<Object>>& changed) {
  changed.clear();
  for (const Handle<Object>& object : changedObjects_) {
    if (!object) continue;
    // Cleared for inactive objects as well, or `NoteChanged` would never list them again.
    object->isListedAsChanged_ = false;
    if (object->IsActive()) changed.push_back(object);
  }
  changedObjects_.clear();
}

// Systems.

System* World::FindSystem(const std::type_info& type) const {
  // Comparing the types themselves would compare their names at every miss.
  for (const auto& [id, system] : systems_) {
    // Compares the addresses of the names and not their text, which relies on a type having a
    // single name string throughout the program.
    if (id->name() == type.name()) return system.get();
  }
  return nullptr;
}

System& World::AddSystem(const std::type_info& type, std::unique_ptr<System> system) {
  // `Get` has built the system before this call, so others that its constructor asks for are
  // listed ahead of it and outlive it.
  return *systems_.emplace_back(&type, std::move(system)).second;
}

// The size is read again at each turn, so a system added during the pass still gets this moment.
void World::RunSystems(void (System::*moment)()) {
  // By index: a system may come into being meanwhile.
  for (std::size_t i = 0; i < systems_.size(); ++i) {
    try {
      (*systems_[i].second.*moment)();
    } catch (const std::exception& error) {
      Report(TypeName(*systems_[i].first), error);
    }
  }
}

WallTime World::WallClock() const {
  if (options_.wallClock) return options_.wallClock();
  // Starting from a fixed day makes runs with the same steps see the same times: after 90 s of
  // unscaled time it is a minute and a half past midnight.
  constexpr std::chrono::sys_days kStart = std::chrono::year(2025) / 1 / 1;
  return kStart + std::chrono::duration_cast<WallTime::duration>(
                      std::chrono::duration<double>(time_.Now(Clock::Unscaled)));
}

void World::Report(const std::string& where, const std::exception& error) {
  // Place and message together are the key, so an error repeated every frame is logged once until
  // `ChangeScene` clears the set.
  const auto [message, isNew] = reported_.insert(fmt::format("{}: {}", where, error.what()));
  if (isNew) Log::Write(Log::Level::Error, *message);
}

}  // namespace Engine
