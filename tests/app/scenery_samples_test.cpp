// The scenery's sample scenes, run in the real program as a player would see them.
#include <SDL_image.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <functional>

#include "tests/support/world_test.h"

namespace Tests {
namespace {

namespace fs = std::filesystem;

struct SampleRun {
  int status = -1;
  std::string errors;
  std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> picture{nullptr, &SDL_FreeSurface};
};

/// Runs one sample scene for half a second of frames with no display or sound device.
SampleRun RunSample(const std::string& scene, const std::string& window = "540x960") {
  const fs::path folder =
      fs::temp_directory_path() / fmt::format("scenery-{}-{}", ::getpid(), scene);
  fs::remove_all(folder);
  fs::create_directories(folder);
  const std::string command = fmt::format(
      "cd '{}' && env SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null '{}' --scene '{}' --window {} "
      "--frames 30 --screenshot shot.png --data-dir data 2>&1 >/dev/null",
      folder.string(), CORVANE_PROGRAM,
      (SourceFolder() / "samples/assets/scenes" / (scene + ".json")).string(), window);
  SampleRun run;
  FILE* pipe = ::popen(command.c_str(), "r");
  if (pipe == nullptr) return run;
  char buffer[4096];
  while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) run.errors += buffer;
  const int status = ::pclose(pipe);
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  run.picture.reset(IMG_Load((folder / "shot.png").c_str()));
  fs::remove_all(folder);
  return run;
}

/// The mean colour of a square of pixels around a point counted from the top left, 0..255.
Vec3 MeanAround(SDL_Surface& surface, int cx, int cy, int radius = 12) {
  Vec3 sum{0};
  int count = 0;
  for (int y = cy - radius; y <= cy + radius; ++y) {
    for (int x = cx - radius; x <= cx + radius; ++x) {
      Uint32 value = 0;
      std::memcpy(&value,
                  static_cast<const Uint8*>(surface.pixels) + y * surface.pitch +
                      x * surface.format->BytesPerPixel,
                  surface.format->BytesPerPixel);
      SDL_Color c{};
      SDL_GetRGBA(value, surface.format, &c.r, &c.g, &c.b, &c.a);
      sum += Vec3(c.r, c.g, c.b);
      ++count;
    }
  }
  return sum / float(count);
}

TEST(ScenerySamples, EachTerrainRunsCleanlyAndShowsItsOwnGround) {
  struct Case {
    const char* scene;
    std::function<bool(Vec3)> looksRight;
  };
  const std::vector<Case> cases = {
      {"scenery_meadow", [](Vec3 c) { return c.g > c.r + 30 && c.g > c.b + 40 && c.g < 235; }},
      {"scenery_desert", [](Vec3 c) { return c.r > c.g + 10 && c.g > c.b + 30 && c.r < 250; }},
      {"scenery_snow", [](Vec3 c) { return c.b > 200 && c.b >= c.r && c.r > 170; }},
  };
  for (const Case& c : cases) {
    const SampleRun run = RunSample(c.scene);
    ASSERT_EQ(run.status, 0) << c.scene << ": " << run.errors;
    EXPECT_EQ(run.errors, "") << c.scene;
    ASSERT_NE(run.picture, nullptr) << c.scene;
    // Open ground in the lower middle, between the tracks and clear of the vehicles.
    const Vec3 ground = MeanAround(*run.picture, 300, 640);
    EXPECT_TRUE(c.looksRight(ground))
        << c.scene << ": " << ground.r << " " << ground.g << " " << ground.b;
  }
}

TEST(ScenerySamples, AWideWindowShowsWoodsAndNoSkyPastTheField) {
  const SampleRun run = RunSample("scenery_meadow", "960x540");
  ASSERT_EQ(run.status, 0) << run.errors;
  ASSERT_NE(run.picture, nullptr);
  // Every corner is scenery: green land or woods, never the sky's blue.
  for (const auto& [x, y] :
       std::vector<std::pair<int, int>>{{15, 15}, {944, 15}, {15, 524}, {944, 524}}) {
    const Vec3 corner = MeanAround(*run.picture, x, y, 10);
    EXPECT_GT(corner.g, corner.b + 20) << x << ", " << y;
  }
}

TEST(ScenerySamples, ThePromptsSampleRunsCleanly) {
  const SampleRun run = RunSample("prompts");
  ASSERT_EQ(run.status, 0) << run.errors;
  EXPECT_EQ(run.errors, "");
  ASSERT_NE(run.picture, nullptr);
}

TEST(ScenerySamples, TheWindPanelRunsCleanlyOverTheMeadow) {
  const SampleRun run = RunSample("wind_panel");
  ASSERT_EQ(run.status, 0) << run.errors;
  EXPECT_EQ(run.errors, "");
  ASSERT_NE(run.picture, nullptr);
  // The panel's dark backing over the lower half, the open meadow above it.
  const Vec3 panel = MeanAround(*run.picture, 140, 600, 6);
  EXPECT_LT(panel.g, 110) << panel.r << " " << panel.g << " " << panel.b;
  const Vec3 meadow = MeanAround(*run.picture, 270, 250);
  EXPECT_GT(meadow.g, meadow.r + 30);
}

}  // namespace
}  // namespace Tests
