// Runs the two destruction sample scenes in the real program, drawn off screen, as CI does.
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>

#include "tests/support/world_test.h"

namespace Tests {
namespace {

namespace fs = std::filesystem;

TEST(DestructionScenes, RunInTheProgramWithNoErrorLogged) {
  // The process id keeps test processes that run at the same time out of each other's folders.
  const fs::path folder = fs::temp_directory_path() / fmt::format("destruction-{}", ::getpid());
  fs::create_directories(folder);
  for (const char* scene : {"destruction_walls", "destruction_cut"}) {
    // The relative data folder lands inside the temporary folder because of the cd before it.
    // Standard error is joined to standard output, so the checks below see both.
    const std::string command = fmt::format(
        "cd '{}' && env SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null '{}' --scene {} "
        "--frames 150 --data-dir data 2>&1",
        folder.string(), CORVANE_PROGRAM, scene);
    FILE* pipe = ::popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string output;
    char buffer[4096];
    while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) output += buffer;
    // pclose waits for the command and returns a wait status, which has to be decoded before it
    // can be compared with an exit code.
    const int status = ::pclose(pipe);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << scene << ":\n" << output;
    EXPECT_EQ(output.find("error"), std::string::npos) << scene << ":\n" << output;
    // A clean exit is not enough: 150 frames must also be long enough for the show to reach its
    // last message.
    EXPECT_NE(output.find("destruction show finished"), std::string::npos)
        << scene << " did not play its whole show:\n"
        << output;
  }
  fs::remove_all(folder);
}

}  // namespace
}  // namespace Tests
