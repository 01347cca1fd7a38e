/*
 * Checks how the program finds its two folders: the player's data folder, from environment
 * variables, and the root that holds its assets, from the path of the executable. The variables
 * come from a made-up environment and the folder trees are built under the temporary folder, so
 * only the last test depends on the real build.
 */
#include "app/folders.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>

#include "tests/support/world_test.h"

namespace Tests {
namespace {

namespace fs = std::filesystem;

// Stands in for the process environment. The map is captured by value, so the returned function
// can outlive the argument, and a name not in the map reads as unset.
App::Environment With(std::map<std::string, std::string> variables) {
  return [variables](const char* name) -> std::optional<std::string> {
    const auto found = variables.find(name);
    if (found == variables.end()) return std::nullopt;
    return found->second;
  };
}

TEST(Folders, ThePlayersFolderFollowsTheDesktopsRules) {
  struct Case {
    std::map<std::string, std::string> environment;
    fs::path expected;
  };
  // An absolute XDG_DATA_HOME wins over HOME; a relative one is passed over as if it were unset.
  const std::vector<Case> cases = {
      {{{"XDG_DATA_HOME", "/data"}, {"HOME", "/home/ann"}}, "/data/corvane"},
      {{{"HOME", "/home/ann"}}, "/home/ann/.local/share/corvane"},
      {{{"XDG_DATA_HOME", "relative"}, {"HOME", "/home/ann"}}, "/home/ann/.local/share/corvane"},
  };
  for (const Case& c : cases) EXPECT_EQ(App::DefaultDataFolder(With(c.environment)), c.expected);
  // With neither variable there is no folder to choose, and an error is expected instead of a
  // guess.
  EXPECT_NE(ErrorFrom([] { App::DefaultDataFolder(With({})); }), "");
}

TEST(Folders, TheRootIsFoundAboveTheProgramWhereverItIsBuiltOrInstalled) {
  const fs::path top = fs::temp_directory_path() / fmt::format("folders-{}", ::getpid());
  fs::remove_all(top);
  // Two layouts, a source tree and an installed one, each marked as a root by assets/project.json.
  for (const fs::path& root : {top / "repo", top / "usr" / "share" / "corvane"}) {
    fs::create_directories(root / "assets");
    std::ofstream(root / "assets" / "project.json") << "{}";
  }
  fs::create_directories(top / "repo" / "build" / "release");
  fs::create_directories(top / "usr" / "bin");
  fs::create_directories(top / "elsewhere");

  EXPECT_EQ(App::FindRoot(top / "repo" / "build" / "release" / "corvane"), top / "repo");
  EXPECT_EQ(App::FindRoot(top / "usr" / "bin" / "corvane"), top / "usr" / "share" / "corvane");
  // No folder above this one holds the marker or an installed share folder, so the search must
  // fail.
  EXPECT_NE(ErrorFrom([&] { App::FindRoot(top / "elsewhere" / "corvane"); }), "");
  fs::remove_all(top);
}

TEST(Folders, TheBuiltProgramFindsThisRepository) {
  // Both sides are made canonical, so links or dots in either path do not matter.
  EXPECT_EQ(fs::weakly_canonical(App::FindRoot(CORVANE_PROGRAM)),
            fs::weakly_canonical(SourceFolder()));
}

}  // namespace
}  // namespace Tests
