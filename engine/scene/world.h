#pragma once

#include <exception>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "engine/scene/component_registry.h"
#include "engine/scene/project.h"
#include "engine/scene/scene.h"
#include "engine/scene/system.h"
#include "engine/scene/time.h"

namespace Engine {

class Assets;
class Lifecycle;
class TaskScheduler;
class Tweener;

struct WorldOptions {
  ComponentRegistry components;
  /// Where assets are looked for, in order. project.json is read from these if it is there.
  std::vector<std::filesystem::path> assetFolders;
  std::uint64_t seed = 0;
  Vec2i screenSize{540, 960};
  /// The UTC clock. Without one, the wall clock follows the world's unscaled time.
  std::function<WallTime()> wallClock;
  /// The player's own folder: preferences and saved data. Empty keeps them in memory only.
  std::filesystem::path dataFolder;
};

/// A build index, the name of a scene in the asset folder "scenes", or an asset name with ".json".
using SceneId = std::variant<int, std::string>;

/// A change of scene that has been asked for.
struct SceneChange {
  enum class Status { Pending, Done, Failed };

  SceneId scene;
  Status status = Status::Pending;

  bool IsOver() const { return status != Status::Pending; }
  float Progress() const { return IsOver() ? 1.0f : 0.0f; }
};

/// Where a copy goes. What is left out is taken from the original's local pose.
struct Placement {
  Object* parent = nullptr;
  std::optional<Vec3> position = std::nullopt;  ///< In world space.
  std::optional<Quat> rotation = std::nullopt;  ///< In world space.
  std::optional<bool> isActive = std::nullopt;
};

/// Everything that runs: the scenes, the clocks and the engine's systems. It needs no window.
class World {
 public:
  explicit World(WorldOptions options);
  World(const World&) = delete;
  World& operator=(const World&) = delete;
  ~World();

  /// Runs one frame that took `seconds` of real time.
  void Step(float seconds);
  /// Calls `draw` while the systems show the world as it looks between two physics steps.
  void Draw(const std::function<void()>& draw);

  // Scenes.

  /// Replaces the running scene at once; not to be called during a frame. The first load starts the
  /// application scene too. If it throws, the running scene is untouched.
  Scene& LoadScene(const SceneId& id);
  /// Replaces the running scene at the end of the frame. A failure is logged and changes nothing.
  std::shared_ptr<const SceneChange> RequestScene(SceneId id);
  /// An empty scene until one is loaded.
  Scene& CurrentScene() const { return *current_; }
  Scene& ApplicationScene() const { return *application_; }

  // Objects.

  /// A new, empty object, at the root of the running scene unless it has a parent.
  Object& CreateObject(std::string name, Object* parent = nullptr);
  /// Copies an object or a template with all below it, and starts the copy before returning. The
  /// copy is served by `container`, or else by that of its parent or of the running scene.
  Object& Instantiate(const Object& original, const Placement& placement = {},
                      Container* container = nullptr);

  /// The first such component on an active object, in file order and the running scene first.
  template <class T>
  T* Find() const {
    for (const Scene* scene : {current_.get(), application_.get()}) {
      for (const auto& root : scene->Roots()) {
        if (!root->IsActiveSelf()) continue;
        if (T* found = root->GetInChildren<T>()) return found;
      }
    }
    return nullptr;
  }

  template <class T>
  std::vector<Handle<T>> FindAll() const {
    std::vector<Handle<T>> found;
    for (const Scene* scene : {current_.get(), application_.get()}) {
      for (const auto& root : scene->Roots()) {
        if (root->IsActiveSelf()) root->CollectInChildren(found);
      }
    }
    return found;
  }

  /// The active objects that carry the tag, in the order of `Find`.
  std::vector<Handle<Object>> FindAllTagged(std::string_view tag) const;

  /// For the physics system alone: swaps into `changed` the active objects whose local pose, parent
  /// or layer has been set since the last call. Their descendants are not listed.
  void TakeChangedObjects(std::vector<Handle<Object>>& changed);

  // Systems and settings.

  /// The world's one system of that class.
  template <class T>
  T& Get() {
    if (System* system = FindSystem(typeid(T))) return static_cast<T&>(*system);
    return static_cast<T&>(AddSystem(typeid(T), std::make_unique<T>(*this)));
  }

  Time& GetTime() { return time_; }
  const Time& GetTime() const { return time_; }
  WallTime WallClock() const;
  Assets& GetAssets() const { return *assets_; }
  TaskScheduler& GetTasks() const { return *tasks_; }
  Tweener& GetTweens() const { return *tweens_; }
  const ComponentRegistry& GetComponents() const { return options_.components; }
  Project& GetProject() { return project_; }
  const Layers& GetLayers() const { return project_.layers; }
  std::uint64_t Seed() const { return options_.seed; }
  /// The player's own folder, or empty when nothing is to be kept on disk.
  const std::filesystem::path& DataFolder() const { return options_.dataFolder; }
  /// In pixels.
  Vec2i ScreenSize() const { return options_.screenSize; }
  void SetScreenSize(Vec2i size) { options_.screenSize = glm::max(size, Vec2i(1)); }

  // Errors.

  /// Runs game code for the engine: an error is logged with the component's path and goes no
  /// further.
  template <class Action>
  void Guard(const Component& component, Action&& action) {
    try {
      std::forward<Action>(action)();
    } catch (const std::exception& error) {
      Report(component.Describe(), error);
    }
  }
  /// Logs an error, unless the same one has been logged since the scene started.
  void Report(const std::string& where, const std::exception& error);

 private:
  friend class Assets;
  friend class Component;
  friend class Object;

  System* FindSystem(const std::type_info& type) const;
  System& AddSystem(const std::type_info& type, std::unique_ptr<System> system);
  void RunSystems(void (System::*moment)());

  /// Builds, installs and injects a scene, without running any lifecycle step.
  std::unique_ptr<Scene> PrepareScene(const SceneId& id, Container* outer);
  void StartApplication();
  void ChangeScene(const SceneId& id);
  void ApplyRequestedScenes();

  WorldOptions options_;
  Project project_;
  Time time_;
  bool isInFrame_ = false;
  bool hasApplicationStarted_ = false;
  std::set<std::string> reported_;
  std::vector<Handle<Object>> changedObjects_;
  std::vector<std::shared_ptr<SceneChange>> requestedScenes_;
  std::vector<std::pair<const std::type_info*, std::unique_ptr<System>>> systems_;
  std::unique_ptr<Assets> assets_;
  std::unique_ptr<TaskScheduler> tasks_;
  std::unique_ptr<Tweener> tweens_;
  std::unique_ptr<Lifecycle> lifecycle_;
  std::unique_ptr<Scene> templates_;
  std::unique_ptr<Scene> application_;
  std::unique_ptr<Scene> current_;
};

}  // namespace Engine
