/*
 * Runs a world for tests without a window: it is built on first use, fed scenes from JSON text and
 * stepped by hand. The log is redirected for the fixture's whole life, and errors still unclaimed
 * at its end become test failures.
 */
#include "tests/support/world_test.h"

#include <cmath>

#include "app/catalog.h"

namespace Tests {
namespace {

/// The first object of that name, parents before children, with the rest of the path below it.
Object* Search(const std::vector<std::unique_ptr<Object>>& objects, std::string_view path) {
  const std::size_t slash = path.find('/');
  for (const auto& object : objects) {
    if (object->Name() == path.substr(0, slash)) {
      if (slash == std::string_view::npos) return object.get();
      if (Object* found = object->Find(path.substr(slash + 1))) return found;
    }
    // Searches below with the whole path, so a path may start at any depth, and an "A" without a
    // "B" doesn't end the search for "A/B".
    if (Object* found = Search(object->Children(), path)) return found;
  }
  return nullptr;
}

}  // namespace

WorldOptions ShippedWorldOptions() { return App::CatalogOptions(SourceFolder()); }

WorldTest::WorldTest()
    : redirect_([this](Log::Level level, const std::string& message) {
        (level == Log::Level::Error ? errors_ : messages).push_back(message);
      }) {}

WorldTest::~WorldTest() {
  // The world goes first, so that errors logged during its teardown are reported too.
  DropWorld();
  for (const std::string& error : errors_) ADD_FAILURE() << "logged error: " << error;
}

World& WorldTest::GetWorld() {
  if (!world_) {
    world_ = std::make_unique<World>(options);
    if (!withApplication) world_->GetProject().application.clear();
  }
  return *world_;
}

void WorldTest::LoadObjects(const std::string& objects) {
  const std::string file = fmt::format("scenes/test_{}.json", ++scenesMade_);
  GetWorld().GetAssets().Provide(file, "{\"objects\": " + objects + "}");
  GetWorld().LoadScene(file);
}

void WorldTest::Step(int frames, float frameTime) {
  for (int i = 0; i < frames; ++i) GetWorld().Step(frameTime);
}

void WorldTest::Run(float seconds) {
  // Keeps float error from adding a frame: 2 s is 120 frames even if the division lands just above
  // 120.
  constexpr float kRounding = 1e-3f;
  Step(static_cast<int>(std::ceil(seconds / kFrame - kRounding)));
}

bool WorldTest::RunUntil(const std::function<bool()>& condition, float seconds) {
  // The condition is tested before the first step and after each one, so 10 s allows 600 steps and
  // 601 tests.
  for (int frames = static_cast<int>(std::lround(seconds / kFrame)); !condition(); --frames) {
    if (frames <= 0) return false;
    Step();
  }
  return true;
}

Object& WorldTest::Named(std::string_view path) {
  for (const Scene* scene : {&GetWorld().CurrentScene(), &GetWorld().ApplicationScene()}) {
    if (Object* found = Search(scene->Roots(), path)) return *found;
  }
  throw Error("the scene has no object \"{}\"", path);
}

std::string ErrorFrom(const std::function<void()>& action) {
  try {
    action();
  } catch (const std::exception& error) {
    return error.what();
  }
  return "";
}

}  // namespace Tests
