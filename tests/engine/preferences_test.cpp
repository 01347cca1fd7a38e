/*
 * Checks that stored preferences reach the disk, keep their kinds and survive trouble with their
 * file. Most tests set values, drop the world and ask again: the next use of the world builds a
 * new one, which can know the values only from the file. The failure tests put something in the
 * way of the file or of its temporary neighbour, then check both the values in memory and what is
 * left in the folder. The last test uses a store with no folder and needs no world.
 */
#include "engine/storage/preferences.h"

#include <gmock/gmock.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "tests/support/world_test.h"

namespace Tests {
namespace {

namespace fs = std::filesystem;

class PreferencesTest : public WorldTest {
 protected:
  // The folder's name holds the process id and the test's name, so tests that run at the same time
  // don't share files. Whatever an earlier run left there is removed first, and the folder has to
  // be set in the options before the first use of the world.
  PreferencesTest() {
    folder = fs::temp_directory_path() /
             fmt::format("preferences-{}-{}", ::getpid(),
                         testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(folder);
    options.dataFolder = folder;
  }
  ~PreferencesTest() override { fs::remove_all(folder); }

  // Looked up on each call, because a reference kept across DropWorld would point into the world
  // that is gone.
  Preferences& Prefs() { return GetWorld().Get<Preferences>(); }
  fs::path File() const { return folder / Preferences::kFileName; }

  fs::path folder;
};

TEST_F(PreferencesTest, ValuesSurviveARestartWithTheirKinds) {
  Prefs().SetInt("VERSION_DATA_MAIN", 31);
  Prefs().SetFloat("volume", 0.25f);
  Prefs().SetString("name", "Tank \"7\"");
  Prefs().SetInt("Gate_3", 1);
  Prefs().SetFloat("Gate_3", 3.0f);  // Replaces the integer.
  DropWorld();

  EXPECT_EQ(Prefs().GetInt("VERSION_DATA_MAIN"), 31);
  EXPECT_EQ(Prefs().GetFloat("volume"), 0.25f);
  EXPECT_EQ(Prefs().GetString("name"), "Tank \"7\"");
  // A key holds one value of one kind: setting the float removed the integer, so asking for an
  // integer below gives the fallback.
  EXPECT_EQ(Prefs().GetFloat("Gate_3"), 3.0f);
  // A value of another kind, or none, reads as the fallback.
  EXPECT_EQ(Prefs().GetInt("Gate_3", -1), -1);
  EXPECT_EQ(Prefs().GetInt("name", 5), 5);
  EXPECT_EQ(Prefs().GetString("missing", "x"), "x");
  EXPECT_FALSE(Prefs().HasKey("missing"));
}

TEST_F(PreferencesTest, DeletionsAreWrittenThrough) {
  Prefs().SetInt("a", 1);
  Prefs().SetInt("b", 2);
  Prefs().DeleteKey("a");
  // Deleting a key that was never set is not an error.
  Prefs().DeleteKey("never");
  DropWorld();
  EXPECT_FALSE(Prefs().HasKey("a"));
  EXPECT_TRUE(Prefs().HasKey("b"));

  Prefs().DeleteAll();
  DropWorld();
  EXPECT_FALSE(Prefs().HasKey("b"));
  // Clearing all values leaves the file in place rather than removing it.
  EXPECT_TRUE(fs::exists(File()));
}

TEST_F(PreferencesTest, AFailedWriteChangesNothing) {
  Prefs().SetInt("VERSION_DATA_MAIN", 31);
  // Something in the way of the temporary file makes every write fail; a pipe with nobody at the
  // other end makes it fail at once instead of waiting.
  const fs::path temporary = fs::path(File()) += ".new";
  for (const auto& inTheWay : std::vector<std::function<void()>>{
           [&] { fs::create_directories(temporary); },
           [&] { ASSERT_EQ(::mkfifo(temporary.c_str(), 0644), 0); }}) {
    inTheWay();
    EXPECT_NE(ErrorFrom([&] { Prefs().SetInt("VERSION_DATA_MAIN", 32); }), "");
    EXPECT_NE(ErrorFrom([&] { Prefs().DeleteAll(); }), "");
    // The old value must hold in memory as well as on disk. The check after DropWorld covers the
    // disk.
    EXPECT_EQ(Prefs().GetInt("VERSION_DATA_MAIN"), 31);

    DropWorld();
    EXPECT_EQ(Prefs().GetInt("VERSION_DATA_MAIN"), 31);
    // Clears the path for the next round; mkfifo fails if something already has the name.
    fs::remove(temporary);
  }
}

TEST_F(PreferencesTest, WritingLeavesOnlyTheFile) {
  Prefs().SetString("k", "v");
  std::vector<fs::path> files;
  for (const auto& entry : fs::directory_iterator(folder)) files.push_back(entry.path());
  // The temporary file must be gone after a successful write, so the listing has exactly one
  // entry.
  EXPECT_EQ(files, std::vector<fs::path>{File()});
}

TEST_F(PreferencesTest, AnUnreadableFileIsPutAsideAndLogged) {
  // Values beyond their kind's range would come back as other values, and an infinite float would
  // be written back as a file that cannot be read.
  for (const char* text : {"{\"ints\": {\"a\": 1", "[1, 2]", "{\"ints\": {\"a\": \"text\"}}",
                           "{\"floats\": {\"a\": 1e300}}", "{\"ints\": {\"a\": 3000000000}}"}) {
    // Each round ends by removing the folder, so it has to be made again before the text is
    // written.
    fs::create_directories(folder);
    // The stream is a temporary that closes at the end of the statement, so the text is on disk
    // before the preferences read it.
    std::ofstream(File()) << text;
    EXPECT_FALSE(Prefs().HasKey("a")) << text;
    EXPECT_THAT(std::exchange(messages, {}),
                testing::Contains(testing::HasSubstr("cannot be read")))
        << text;
    std::ifstream broken(fs::path(File()) += ".broken");
    // The bad file is kept unchanged under its new name, so its contents can still be recovered.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(broken), {}), text);
    // The next text is read only by a new world; this one has already loaded its preferences.
    DropWorld();
    fs::remove_all(folder);
  }
}

TEST_F(PreferencesTest, AnythingButAFileInTheirPlaceIsMovedAsideWithoutWaitingOnIt) {
  fs::create_directories(folder);
  const fs::path file = File();
  const std::vector<std::pair<std::string, std::function<void()>>> cases = {
      {"a named pipe", [&] { ASSERT_EQ(::mkfifo(file.c_str(), 0644), 0); }},
      {"a folder", [&] { fs::create_directories(file / "inside"); }},
      {"a link in a loop", [&] { fs::create_symlink(file, file); }},
  };
  for (std::size_t i = 0; i < cases.size(); ++i) {
    cases[i].second();
    EXPECT_FALSE(Prefs().HasKey("a")) << cases[i].first;
    EXPECT_THAT(std::exchange(messages, {}),
                testing::Contains(testing::HasSubstr("cannot be read")))
        << cases[i].first;
    // Each is kept under a name of its own; none replaces another.
    fs::path aside = fs::path(file) += i == 0 ? ".broken" : fmt::format(".broken.{}", i + 1);
    // symlink_status looks at the link itself. Following the looping link would end in an error.
    EXPECT_TRUE(fs::symlink_status(aside).type() != fs::file_type::not_found) << cases[i].first;
    Prefs().SetInt("a", 1);
    DropWorld();
    EXPECT_EQ(Prefs().GetInt("a"), 1) << cases[i].first;
    DropWorld();
    // Frees the path so that the next case can put its own obstacle there. The world is dropped
    // first, so the next one loads afresh.
    fs::remove(file);
  }
}

TEST_F(PreferencesTest, AnIntegerIsFoundOnlyAsAnInteger) {
  Prefs().SetInt("n", 31);
  Prefs().SetFloat("f", 31.0f);
  Prefs().SetString("s", "31");
  EXPECT_EQ(Prefs().FindInt("n"), 31);
  // Neither a float of whole value nor a string of digits is converted; an empty result tells "no
  // integer" apart from any stored number.
  EXPECT_EQ(Prefs().FindInt("f"), std::nullopt);
  EXPECT_EQ(Prefs().FindInt("s"), std::nullopt);
  EXPECT_EQ(Prefs().FindInt("missing"), std::nullopt);
}

TEST_F(PreferencesTest, AFileThatWentIsWrittenAgainOnRestore) {
  EXPECT_FALSE(Prefs().Restore()) << "no values, nothing to restore";
  Prefs().SetInt("VERSION_DATA_MAIN", 31);
  EXPECT_FALSE(Prefs().Restore()) << "the file is there";
  // Takes the folder away along with the file, so restoring has to make both again from the values
  // in memory.
  fs::remove_all(folder);
  EXPECT_TRUE(Prefs().Restore());
  DropWorld();
  EXPECT_EQ(Prefs().GetInt("VERSION_DATA_MAIN"), 31);
}

TEST(Preferences, WithNoFolderTheyStayInMemory) {
  Preferences preferences{fs::path()};
  preferences.SetInt("a", 4);
  EXPECT_EQ(preferences.GetInt("a"), 4);
  EXPECT_TRUE(preferences.File().empty());
  EXPECT_NE(ErrorFrom([&] { preferences.SetFloat("a", NAN); }), "");
  // The refused float must not remove the integer already stored under the same key.
  EXPECT_EQ(preferences.GetInt("a"), 4);
}

}  // namespace
}  // namespace Tests
