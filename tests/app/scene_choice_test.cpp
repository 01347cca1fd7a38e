/*
 * Checks how the text that names a scene becomes a `SceneId`: an index, a name or an asset path.
 * `App::ChooseScene` may also add to the list of asset folders it is given, so the tests look at
 * the list as well as the id. The fixture lays out one folder that is in the list and one that is
 * not.
 */
#include "app/scene_choice.h"

#include <fstream>

#include "tests/support/world_test.h"

namespace Tests {
namespace {

namespace fs = std::filesystem;

class SceneChoice : public testing::Test {
 protected:
  SceneChoice() {
    fs::remove_all(top);
    fs::create_directories(top / "assets" / "scenes");
    fs::create_directories(top / "mine");
    std::ofstream(top / "assets" / "scenes" / "arena.json") << "{}";
    std::ofstream(top / "mine" / "test.json") << "{}";
    std::ofstream(top / "mine" / "notes.txt") << "";
  }
  ~SceneChoice() override { fs::remove_all(top); }

  // Must stay declared above `folders`, whose first entry is built from it.
  const fs::path top = fs::temp_directory_path() / fmt::format("scenes-{}", ::getpid());
  std::vector<fs::path> folders{top / "assets"};
};

TEST_F(SceneChoice, NamesAndIndicesPassThrough) {
  EXPECT_EQ(App::ChooseScene("", folders), SceneId(0));
  EXPECT_EQ(App::ChooseScene("12", folders), SceneId(12));
  EXPECT_EQ(App::ChooseScene("level_03", folders), SceneId("level_03"));
  EXPECT_EQ(App::ChooseScene("scenes/none.json", folders), SceneId("scenes/none.json"));
  // All digits, but more than 32 bits can hold, so it must be refused and not wrapped or read as a
  // name.
  EXPECT_NE(ErrorFrom([&] { App::ChooseScene("99999999999", folders); }), "");
  EXPECT_EQ(folders.size(), 1u);
}

TEST_F(SceneChoice, AFileBecomesAnAssetName) {
  EXPECT_EQ(App::ChooseScene((top / "assets" / "scenes" / "arena.json").string(), folders),
            SceneId("scenes/arena.json"));
  EXPECT_EQ(folders.size(), 1u);

  // One outside every asset folder brings its folder along, after the others.
  EXPECT_EQ(App::ChooseScene((top / "mine" / "test.json").string(), folders), SceneId("test.json"));
  ASSERT_EQ(folders.size(), 2u);
  // The added folder is compared in resolved form, since the temporary folder may be reached
  // through a symbolic link.
  EXPECT_EQ(folders[1], fs::weakly_canonical(top / "mine"));

  EXPECT_NE(ErrorFrom([&] { App::ChooseScene((top / "mine" / "notes.txt").string(), folders); }),
            "");
}

}  // namespace
}  // namespace Tests
