// Runs the kit's sample scenes in the real program, as CI does, and wants no logged error.
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>

#include "tests/support/world_test.h"

namespace Tests {
namespace {

namespace fs = std::filesystem;

struct SceneRun {
  // Stays -1 if the command cannot be started, which fails the check for 0.
  int status = -1;
  std::string output;  ///< What it wrote on standard error.
};

// Runs one scene for 150 frames inside the given folder and gathers its messages until the pipe
// closes.
SceneRun RunScene(const std::string& scene, const fs::path& folder) {
  // The order of the redirections matters: standard error is first pointed at the pipe, and only
  // then is standard output thrown away. The other way round, both would be lost.
  const std::string command = fmt::format(
      "cd '{}' && env SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null '{}' --scene {} --frames 150 "
      "--screenshot shot.png --data-dir data 2>&1 >/dev/null",
      folder.string(), CORVANE_PROGRAM, scene);
  SceneRun run;
  FILE* pipe = ::popen(command.c_str(), "r");
  if (pipe == nullptr) return run;
  char buffer[4096];
  while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) run.output += buffer;
  const int status = ::pclose(pipe);
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

class KitScenes : public testing::TestWithParam<const char*> {};

TEST_P(KitScenes, RunInTheProgramWithNoLoggedError) {
  // The scene's name is part of the path, so the cases do not share a data folder or screenshot.
  const fs::path folder =
      fs::temp_directory_path() / fmt::format("kit-{}-{}", ::getpid(), GetParam());
  // Clears what an earlier run with the same process id may have left, since an old shot.png would
  // satisfy the check below.
  fs::remove_all(folder);
  fs::create_directories(folder);
  const SceneRun run = RunScene(GetParam(), folder);
  EXPECT_EQ(run.status, 0) << run.output;
  // Without its first letter the word matches both "Error" and "error".
  EXPECT_EQ(run.output.find("rror"), std::string::npos) << run.output;
  EXPECT_TRUE(fs::exists(folder / "shot.png"));
  fs::remove_all(folder);
}

// Each name becomes a test case of its own, so one failing scene does not stop the others from
// running.
INSTANTIATE_TEST_SUITE_P(Samples, KitScenes,
                         testing::Values("kit_range", "kit_effects", "kit_sand", "kit_sea",
                                         "kit_small", "kit_timers", "kit_coins", "kit_crowd",
                                         "kit_cubes", "kit_hands"));

}  // namespace
}  // namespace Tests
