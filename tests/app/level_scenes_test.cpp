// Each of the twenty level scenes, started in the real program as a player's phone would, with no
// logged error.
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>

#include "tests/support/world_test.h"

namespace Tests {
namespace {

namespace fs = std::filesystem;

// Runs once for each level number; the number picks the scene file and names the test's folder.
class LevelScenes : public testing::TestWithParam<int> {};

TEST_P(LevelScenes, StartInTheProgramWithNoLoggedError) {
  const std::string scene = fmt::format("level_{:02d}", GetParam());
  // The process id and the scene name keep parallel runs apart, and clearing the folder first
  // means that an old shot.png cannot pass for a new one.
  const fs::path folder = fs::temp_directory_path() / fmt::format("level-{}-{}", ::getpid(), scene);
  fs::remove_all(folder);
  fs::create_directories(folder);
  // Standard error joins the pipe before standard output goes to /dev/null, so `output` holds only
  // errors. In the other order both would be lost.
  const std::string command = fmt::format(
      "cd '{}' && env SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null '{}' --scene '{}' "
      "--frames 30 --screenshot shot.png --data-dir data 2>&1 >/dev/null",
      folder.string(), CORVANE_PROGRAM,
      (SourceFolder() / "assets/scenes" / (scene + ".json")).string());
  std::string output;
  FILE* pipe = ::popen(command.c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  char buffer[4096];
  while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) output += buffer;
  const int status = ::pclose(pipe);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << scene << ": " << output;
  EXPECT_EQ(output, "") << scene;
  EXPECT_TRUE(fs::exists(folder / "shot.png")) << scene;
  fs::remove_all(folder);
}

// Range leaves out its end, so the levels are 1 to 20, and `{:02d}` makes "level_01" of 1.
INSTANTIATE_TEST_SUITE_P(Campaign, LevelScenes, testing::Range(1, 21));

}  // namespace
}  // namespace Tests
