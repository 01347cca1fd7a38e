#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/data/assets.h"
#include "engine/inject/container.h"
#include "engine/scene/world.h"

namespace Tests {

using namespace Engine;  // NOLINT(google-build-using-namespace)

/// The root of the repository.
std::filesystem::path SourceFolder();

/// Every component that ships, and the shipped and sample assets.
WorldOptions ShippedWorldOptions();

/// A fixture with a real world and no window. An error that is logged and that the test does not
/// claim with `TakeErrors` fails it.
class WorldTest : public testing::Test {
 protected:
  static constexpr float kFrame = 1.0f / 60;

  WorldTest();
  ~WorldTest() override;

  /// Made from `options` on first use, so a test changes those first.
  World& GetWorld();
  /// Drops the world, as quitting does. The next use makes a new one.
  void DropWorld() { world_.reset(); }

  /// Loads a scene whose "objects" are the given JSON list.
  void LoadObjects(const std::string& objects);

  void Step(int frames = 1, float frameTime = kFrame);
  /// Steps whole frames until that much unscaled time has passed.
  void Run(float seconds);
  /// Steps until the condition holds. False if it has not after `seconds`.
  bool RunUntil(const std::function<bool()>& condition, float seconds = 10);

  /// The object of that name or path in the running scene, at any depth, active or not.
  Object& Named(std::string_view path);
  /// The component on the object of that name.
  template <class T>
  T& The(std::string_view path) {
    return Named(path).Require<T>();
  }
  /// The first such component on an active object.
  template <class T>
  T& The() {
    return *Handle<T>(GetWorld().Find<T>());
  }

  /// The errors logged so far, which then no longer fail the test.
  std::vector<std::string> TakeErrors() { return std::exchange(errors_, {}); }

  WorldOptions options = ShippedWorldOptions();
  /// False leaves out the application scene and its services.
  bool withApplication = false;
  /// Everything logged that is not an error.
  std::vector<std::string> messages;

 private:
  std::vector<std::string> errors_;
  Log::Redirect redirect_;
  std::unique_ptr<World> world_;
  int scenesMade_ = 0;
};

/// The message of the error that `action` throws, or "" if it throws none.
std::string ErrorFrom(const std::function<void()>& action);

}  // namespace Tests
