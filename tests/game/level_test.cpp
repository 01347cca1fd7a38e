/*
 * Gives each level test a world with the application's services, a portrait screen and a randomly
 * named temporary folder for its saves, and plays pointer gestures on it by projecting world
 * points to pixels.
 */
#include "tests/game/level_test.h"

#include <random>

#include "engine/graphics/camera.h"

namespace Tests {

LevelTest::LevelTest() {
  std::random_device device;
  folder = std::filesystem::temp_directory_path() / ("corvane-level-" + std::to_string(device()));
  std::filesystem::create_directories(folder);
  options.dataFolder = folder;
  options.screenSize = {540, 960};
  withApplication = true;
}

LevelTest::~LevelTest() {
  // The world saves into the folder, so it has to be gone before the folder is removed.
  DropWorld();
  std::error_code ignored;
  std::filesystem::remove_all(folder, ignored);
}

void LevelTest::Load(const std::string& scene) {
  GetWorld().LoadScene(scene);
  Step();
}

Vec2 LevelTest::PixelOf(Vec3 world) {
  const Vec3 screen = Camera::Main(GetWorld())->WorldToScreenPoint(world);
  return {screen.x, screen.y};
}

void LevelTest::Drag(Vec3 from, const std::vector<Vec3>& through) {
  Down(PixelOf(from));
  Step();
  // Each event gets a frame of its own, so the game sees the press, the moves and the release one
  // after another.
  for (const Vec3& point : through) {
    Move(PixelOf(point));
    Step();
  }
  // An empty vector has no back(), so a drag through no points lifts where it pressed.
  Up(PixelOf(through.empty() ? from : through.back()));
  Step();
}

}  // namespace Tests
