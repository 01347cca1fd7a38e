/*
 * Tests DataMainManager on the real file system and on a disk in memory, where a chosen operation
 * can fail or cut the power. The base fixture loads a scene with one store, which reads its files
 * as the scene loads, so files, version and disk choice must be set before Start. A log then hears
 * the changes that follow. The fault tests repeat a save or a whole run, failing operation 1, then
 * 2 and so on until one goes through, and after a power cut they read back the images a crash
 * could leave.
 */
#include "framework/services/data_main/data_main_manager.h"

#include <gmock/gmock.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/storage/failed_writes.h"
#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "framework/services/data_main/data_main_sablon.h"
#include "tests/services/data_main_disk.h"
#include "tests/support/world_test.h"

namespace Tests {
namespace {

using namespace Corvane;  // NOLINT(google-build-using-namespace)
namespace fs = std::filesystem;
using P = DataMainPeremen;

/// Hears every change of the store.
struct ChangeLog : IOnChangeDataMain {
  void Do(On<IOnChangeDataMain>, DataMainPeremen variable, const DataMainValue& oldValue,
          const DataMainValue& newValue) override {
    changes.push_back({variable, oldValue, newValue});
  }
  struct Change {
    DataMainPeremen variable;
    DataMainValue oldValue, newValue;
    // Lets a matcher compare whole records, so a test checks variable, old value and new value
    // together.
    bool operator==(const Change&) const = default;
  };
  // Oldest first. A restart does not clear it, so a test that wants only later changes clears it
  // by hand.
  std::vector<Change> changes;
};

class DataMain : public WorldTest {
 protected:
  DataMain() {
    // The process id and the test's name keep test processes that run side by side out of each
    // other's folders, and the removal clears what an earlier run with the same id may have left.
    folder = fs::temp_directory_path() /
             fmt::format("data-main-{}-{}", ::getpid(),
                         testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(folder);
    options.dataFolder = folder;
  }
  ~DataMain() override { fs::remove_all(folder); }

  /// Starts the scene with the store, on the memory disk unless the test wants real files.
  void Start() {
    // The view must be in place before the objects load, since the store reads its files during
    // the load.
    if (onMemoryDisk) GetWorld().Get<FileAccess>().Use(disk.View());
    LoadObjects(R"([{"name": "Data", "components": {"DataMainManager": {}}}])");
    // Added after the load, so the log hears only changes made through the running store and not
    // those of starting it.
    Store().OnChangeDataMain.Add(changeHandle, log);
  }
  void Restart() {
    // The handle goes first, while the store it listens to still exists. The disk and the folder
    // stay as they are, so the next start finds what this one left, and the disk's operation count
    // runs on.
    changeHandle->Dispose();
    DropWorld();
    Start();
  }

  DataMainManager& Store() { return The<DataMainManager>("Data"); }
  Preferences& Prefs() { return GetWorld().Get<Preferences>(); }
  /// The failed writes reported so far.
  int Failures() { return GetWorld().Get<FailedWrites>().Count(); }
  std::string PathOf(const std::string& name) const { return (folder / name).string(); }

  /// The files of the store, by name, wherever they are kept.
  std::map<std::string, Bytes> Files() {
    // Both branches give bare file names, so the same expectation fits either kind of disk.
    std::map<std::string, Bytes> files;
    if (onMemoryDisk) {
      for (const auto& [path, entry] : disk.Live()) {
        // Folders, pipes and other odd entries are left out, since they have no contents to
        // compare.
        if (entry.kind == DiskEntry::Kind::File) files[fs::path(path).filename()] = entry.bytes;
      }
    } else if (fs::exists(folder)) {
      for (const auto& entry : fs::directory_iterator(folder)) {
        // The preferences stand in the same real folder and are not part of the store.
        if (entry.path().extension() != ".bin") continue;
        std::ifstream file(entry.path(), std::ios::binary);
        files[entry.path().filename()] = {std::istreambuf_iterator<char>(file), {}};
      }
    }
    return files;
  }

  void Put(const std::string& name, const Bytes& contents) {
    if (onMemoryDisk) {
      // Goes through Reset with a copy of all that is there, which also marks every entry as
      // flushed: a file laid this way survives any later crash.
      DiskImage image = disk.Live();
      image[PathOf(name)] = contents;
      disk.Reset(image);
    } else {
      // The constructor removed the folder, and a stream cannot create a file in a folder that is
      // missing.
      fs::create_directories(folder);
      std::ofstream(folder / name, std::ios::binary)
          .write(reinterpret_cast<const char*>(contents.data()),
                 static_cast<std::streamsize>(contents.size()));
    }
  }

  // The bytes of a store with just these values, each with the check code worked out for it, so
  // that they read back as they are and not as defaults.
  static Bytes StreamOf(std::initializer_list<std::pair<P, DataMainValue>> values) {
    DataMainStore store;
    for (const auto& [variable, value] : values) {
      store.Put(variable, {value, CheckCodeOf(DataMainTemplate().at(variable), value)});
    }
    return WriteDataMainStream(store);
  }

  fs::path folder;
  // Set it before Start or Put, as both choose by it where the files are; changing it later would
  // make Files look in the other place.
  bool onMemoryDisk = true;
  MemoryDisk disk;
  ChangeLog log;
  // Belongs to the latest start. Tests that start several times in a loop dispose of it at the end
  // of each round, before the next one drops the world.
  ObserverHandlePtr changeHandle;
};

TEST_F(DataMain, TheFirstRunWritesAnEmptyStoreAndRecordsTheVersion) {
  onMemoryDisk = false;
  Start();
  EXPECT_EQ(Prefs().GetInt("VERSION_DATA_MAIN"), 31);
  // The file has no entries at all: the defaults checked below come from the template and are not
  // written out.
  EXPECT_THAT(Files(),
              testing::ElementsAre(testing::Pair("DataMain.bin", WriteDataMainStream({}))));
  EXPECT_EQ(Store().GetDataMain(P::nLevel), DataMainValue(1));
  EXPECT_EQ(Store().GetDataMain(P::countCoin), DataMainValue(100));
  EXPECT_EQ(Store().GetDataMain(P::enemyGeneration), DataMainValue(4.01f));
  EXPECT_EQ(Store().GetDataMain(P::healthPL), DataMainValue(400.0f));
  // A number that is no variable has no default either, so it reads as no value.
  EXPECT_EQ(Store().GetDataMain(static_cast<P>(11)), std::nullopt);
}

TEST_F(DataMain, ValuesSurviveARestart) {
  onMemoryDisk = false;
  Start();
  // Not saved by itself. The save that the next line asks for writes the whole store, so both
  // values are there after the restart.
  Store().SetDataMain(P::nLevel, 7, false);
  Store().PlusDataMain(P::enemyGeneration, 0.2f, true);
  Restart();
  EXPECT_EQ(Store().GetDataMainAs<std::int32_t>(P::nLevel), 7);
  EXPECT_EQ(Store().GetDataMainAs<float>(P::enemyGeneration), 4.01f + 0.2f);
  EXPECT_EQ(Store().GetDataMainAs<std::int32_t>(P::countCoin), 100);
}

// The version 30 differs from 31, so level 9 is not read. Its file takes the old file's name,
// replacing the three bytes there, and an empty store becomes the current one.
TEST_F(DataMain, AStoreOfAnotherVersionIsPutAsideUnread) {
  Put("DataMain.bin", StreamOf({{P::nLevel, 9}}));
  Put("DataMain_old.bin", Bytes{1, 2, 3});
  Prefs().SetInt("VERSION_DATA_MAIN", 30);
  Start();
  EXPECT_EQ(Prefs().GetInt("VERSION_DATA_MAIN"), 31);
  EXPECT_EQ(Store().GetDataMain(P::nLevel), DataMainValue(1));
  EXPECT_THAT(Files(),
              testing::ElementsAre(testing::Pair("DataMain.bin", WriteDataMainStream({})),
                                   testing::Pair("DataMain_old.bin", StreamOf({{P::nLevel, 9}}))));
}

// Unlike a first run, a start that finds the version but no files leaves the disk alone until
// something is saved.
TEST_F(DataMain, AKnownVersionWithoutFilesStartsEmptyAndWritesNothing) {
  Prefs().SetInt("VERSION_DATA_MAIN", 31);
  Start();
  EXPECT_EQ(Store().GetDataMain(P::countCoin), DataMainValue(100));
  EXPECT_TRUE(Files().empty());
}

TEST_F(DataMain, LoadTakesTheNewestWholeFile) {
  // Each file has its own level, so the level read tells which file was chosen.
  const Bytes current = StreamOf({{P::nLevel, 3}});
  const Bytes fresh = StreamOf({{P::nLevel, 4}});
  const Bytes former = StreamOf({{P::nLevel, 2}});
  Bytes cut = current;
  // One missing byte at the end is enough for a file not to count as whole.
  cut.resize(cut.size() - 1);
  struct Case {
    std::string name;
    std::map<std::string, Bytes> files;
    int level;
  };
  // A whole current file wins even beside a new one, so the first row reads 3 and not 4. Without a
  // current file the new one comes before the old one, giving 4. A cut current file falls back to
  // the old one, giving 2, and with nothing readable the level is the default 1.
  const std::vector<Case> cases = {
      {"all three", {{"DataMain.bin", current}, {"DataMain_new.bin", fresh}}, 3},
      {"cut between the moves", {{"DataMain_new.bin", fresh}, {"DataMain_old.bin", former}}, 4},
      {"current cut short", {{"DataMain.bin", cut}, {"DataMain_old.bin", former}}, 2},
      {"another object",
       {{"DataMain.bin", Bytes{0, 1, 0, 0, 0, 0xff, 0xff, 0xff, 0xff, 1, 0,   0, 0,
                               0, 0, 0, 0, 6, 1,    0,    0,    0,    1, 'x', 11}}},
       1},
      {"nothing readable", {{"DataMain_new.bin", Bytes{}}}, 1},
  };
  for (const Case& c : cases) {
    // The former world goes before the files are laid, so no running store sees them change.
    DropWorld();
    disk.Reset({});
    for (const auto& [name, contents] : c.files) Put(name, contents);
    Prefs().SetInt("VERSION_DATA_MAIN", 31);
    Start();
    EXPECT_EQ(Store().GetDataMain(P::nLevel), DataMainValue(c.level)) << c.name;
    changeHandle->Dispose();
  }
}

TEST_F(DataMain, ValuesAreClampedAndTypesAreExact) {
  Start();
  // 700 is brought down to 600, and the 10 after it up to 50. The observers hear the clamped
  // values, with 600 as the old value of the second change.
  Store().SetDataMain(P::healthPL, 700.0f, false);
  Store().SetDataMain(P::healthPL, 10.0f, false);
  EXPECT_EQ(Store().GetDataMain(P::healthPL), DataMainValue(50.0f));
  EXPECT_THAT(log.changes, testing::ElementsAre(ChangeLog::Change{P::healthPL, 400.0f, 600.0f},
                                                ChangeLog::Change{P::healthPL, 600.0f, 50.0f}));

  const auto before = Files();
  // Counting operations shows that no save was even tried; the files alone would look the same
  // after a save of unchanged values.
  const int operations = disk.operations;
  log.changes.clear();
  Store().SetDataMain(P::nLevel, 5.0f, true);  // A Float for an Int: nothing, and no save.
  // Nothing is converted. An empty value, a bool for an Int, an Int for a Float and a Float for an
  // Int are all refused, and so is 99, which is no variable. A refused change does not save,
  // although each call asks for it.
  Store().SetDataMain(P::nLevel, std::nullopt, true);
  Store().SetDataMain(P::nLevel, true, true);
  Store().PlusDataMain(P::enemyGeneration, 1, true);
  Store().MinusDataMain(P::countCoin, 1.0f, true);
  Store().SetDataMain(static_cast<P>(99), 1, true);
  EXPECT_TRUE(log.changes.empty());
  EXPECT_EQ(disk.operations, operations);
  EXPECT_EQ(Files(), before);
}

TEST_F(DataMain, SumsKeepTheVariablesType) {
  Start();
  struct Case {
    std::function<void()> change;
    P variable;
    DataMainValue expected;
  };
  // The rows run in order on one store and build on each other. Coins go 100 - 30 = 70, then 70
  // plus the largest Int wraps round to the smallest plus 69. Likewise level 1 minus the smallest
  // Int wraps to the smallest plus 1, and health 400 - 1000 = -600 is clamped to 50.
  const std::vector<Case> cases = {
      {[&] { Store().PlusDataMain(P::enemyGeneration, 0.2f, false); }, P::enemyGeneration,
       4.01f + 0.2f},
      {[&] { Store().MinusDataMain(P::countCoin, 30, false); }, P::countCoin, 70},
      {[&] { Store().PlusDataMain(P::countCoin, std::numeric_limits<std::int32_t>::max(), false); },
       P::countCoin, std::numeric_limits<std::int32_t>::min() + 69},
      {[&] { Store().MinusDataMain(P::healthPL, 1000.0f, false); }, P::healthPL, 50.0f},
      {[&] { Store().MinusDataMain(P::nLevel, std::numeric_limits<std::int32_t>::min(), false); },
       P::nLevel, std::numeric_limits<std::int32_t>::min() + 1},
      // A sum beyond any float reads as the default, as the file it would be saved in reads.
      {[&] {
         Store().PlusDataMain(P::enemyGeneration, std::numeric_limits<float>::infinity(), false);
       },
       P::enemyGeneration, 4.01f},
  };
  for (std::size_t i = 0; i < cases.size(); ++i) {
    cases[i].change();
    EXPECT_EQ(Store().GetDataMain(cases[i].variable), cases[i].expected) << "case " << i;
  }
}

TEST_F(DataMain, AValueThatFailsItsCheckReadsAsTheDefault) {
  DataMainStore store;
  // The code belongs to 7 but the value is 8, so the pair does not match and the level reads as 1.
  store.Put(P::nLevel, {std::int32_t{8}, Get_kodData(DataMainTemplate().at(P::nLevel).shifr, 7)});
  store.Put(P::countCoin, {5.0f, 0});        // Of another type.
  store.Put(P::enemyGeneration, {5.0f, 3});  // A Float carries the code 0.
  // The code is the right one for a Float, yet a value that is not a number still reads as the
  // default.
  store.Put(P::healthPL, {std::numeric_limits<float>::quiet_NaN(), 0});
  Put("DataMain.bin", WriteDataMainStream(store));
  Prefs().SetInt("VERSION_DATA_MAIN", 31);
  Start();
  EXPECT_EQ(Store().GetDataMain(P::nLevel), DataMainValue(1));
  EXPECT_EQ(Store().GetDataMain(P::countCoin), DataMainValue(100));
  EXPECT_EQ(Store().GetDataMain(P::enemyGeneration), DataMainValue(4.01f));
  EXPECT_EQ(Store().GetDataMain(P::healthPL), DataMainValue(400.0f));

  // The sum starts from 1, not from the stored 8, so the observers hear 1 become 2.
  Store().PlusDataMain(P::nLevel, 1, false);  // From the default, which the observers hear.
  EXPECT_THAT(log.changes, testing::ElementsAre(ChangeLog::Change{P::nLevel, 1, 2}));
  EXPECT_EQ(Store().GetDataMain(P::nLevel), DataMainValue(2));
}

TEST_F(DataMain, AStoreFromAnEarlierBuildReadsWithTheFormatsOwnCheckCodes) {
  // The codes are fixed values of the format: a build that changed the multiplier, the addend or
  // a variable's own code would read every saved integer of an earlier one as its default.
  struct Case {
    P variable;
    DataMainValue value;
    std::int16_t code;
  };
  // The codes are written out and not worked out by CheckCodeOf. With StreamOf, a changed formula
  // would change the writing and the reading alike, and the test would still pass.
  const std::vector<Case> cases = {
      {P::nLevel, 7, -23519},
      {P::nLevel, 7072, 1},  // Its code's low 16 bits are 0, which is
                             // never a code.
      {P::countCoin, 250, -12708},
      {P::countCoin, 27254, 1},
      {P::enemyGeneration, 4.21f, 0},
      {P::healthPL, 300.0f, 0},
  };
  Prefs().SetInt("VERSION_DATA_MAIN", 31);
  for (const Case& c : cases) {
    DataMainStore store;
    store.Put(c.variable, {c.value, c.code});
    disk.Reset({{PathOf("DataMain.bin"), WriteDataMainStream(store)}});
    DropWorld();
    Start();
    EXPECT_EQ(Store().GetDataMain(c.variable), c.value) << testing::PrintToString(c.value);
    changeHandle->Dispose();
  }

  // The sample's floats carry the code 0; its integers carry placeholders, which read as defaults.
  std::ifstream sample(SourceFolder() / "tests/services/fixtures/data_main_four.bin",
                       std::ios::binary);
  // Only the third check below tells the sample from an empty store: 4.21 is not the default of
  // 4.01, while the other three expect what an empty store would give.
  disk.Reset({{PathOf("DataMain.bin"), Bytes(std::istreambuf_iterator<char>(sample), {})}});
  DropWorld();
  Start();
  EXPECT_EQ(Store().GetDataMain(P::nLevel), DataMainValue(1));
  EXPECT_EQ(Store().GetDataMain(P::countCoin), DataMainValue(100));
  EXPECT_EQ(Store().GetDataMain(P::enemyGeneration), DataMainValue(4.21f));
  EXPECT_EQ(Store().GetDataMain(P::healthPL), DataMainValue(400.0f));
}

TEST_F(DataMain, SavesRotateTheFiles) {
  onMemoryDisk = false;
  Start();
  // Three saves in a row: each leaves the store before it as the old file, so levels 4 and 3
  // remain, level 2 is gone, and no new file is left lying about.
  for (int level = 2; level <= 4; ++level) Store().SetDataMain(P::nLevel, level, true);
  EXPECT_THAT(Files(),
              testing::ElementsAre(testing::Pair("DataMain.bin", StreamOf({{P::nLevel, 4}})),
                                   testing::Pair("DataMain_old.bin", StreamOf({{P::nLevel, 3}}))));
}

/// What each file of a disk image loads as, in the store's order of preference.
std::optional<DataMainStore> LoadImage(const DiskImage& image, const std::string& folder) {
  // The first name with a whole store wins, even if a later one holds a higher level.
  for (const char* name : {"/DataMain.bin", "/DataMain_new.bin", "/DataMain_old.bin"}) {
    const auto file = image.find(folder + name);
    // An entry of another kind is passed over like a missing one, and the next name is tried.
    if (file == image.end() || file->second.kind != DiskEntry::Kind::File) continue;
    if (auto store = ReadDataMainStream(file->second.bytes)) return store;
  }
  // With no whole file the result is an empty store and not nullopt, as a start then goes on with
  // the defaults.
  return DataMainStore{};
}

TEST_F(DataMain, AFailureAtAnyStepOfASaveLeavesAWholeStore) {
  Start();
  // Two saves, so that the disk holds both a current and an old file before the first fault.
  Store().SetDataMain(P::nLevel, 5, true);
  Store().SetDataMain(P::countCoin, 250, true);
  const DiskImage before = disk.Live();
  const std::optional<DataMainStore> former = LoadImage(before, folder.string());
  // An empty former store would equal what LoadImage gives when everything is lost, and the checks
  // below could not tell the two apart.
  ASSERT_TRUE(former && !former->Entries().empty());

  for (const MemoryDisk::Failure failure :
       {MemoryDisk::Failure::DiskFull, MemoryDisk::Failure::PowerCut}) {
    // Has no upper limit of its own: once n is past the last operation of a save, nothing fails
    // and the round ends the loop.
    for (int n = 1;; ++n) {
      // Every round starts from the same disk and counts from 1 again, so n means the nth
      // operation of this save.
      disk.Reset(before);
      disk.operations = 0;
      disk.failAt = n;
      disk.failure = failure;
      const int failures = Failures();
      bool failed = false;
      // The two faults show in different ways. A full disk is caught by the store and counted as a
      // failed write, while a power cut comes out of the call as an exception.
      try {
        Store().SetDataMain(P::nLevel, 6, true);
        failed = Failures() > failures;
      } catch (const PowerCut&) {
        failed = true;
      }
      // Switched off before the checks, so that the fault belongs to the save alone.
      disk.failAt = 0;
      const std::optional<DataMainStore> latest = LoadImage(disk.Live(), folder.string());
      ASSERT_TRUE(latest);

      if (!failed) {
        // A save that reports success has its store on disk, crash or no crash.
        EXPECT_GT(n, 3) << "a save needs several steps";
        EXPECT_EQ(latest->Find(P::nLevel)->v, DataMainValue(6));
        for (const DiskImage& image : disk.CrashImages()) {
          EXPECT_EQ(LoadImage(image, folder.string()), latest);
        }
        break;
      }
      EXPECT_EQ(Store().GetDataMain(P::nLevel), DataMainValue(6)) << "kept in memory";
      // Whole means either the store before the save, or the new level 6 together with the coins
      // 250 that were saved earlier. Level 6 with other coins would be a torn store.
      const auto isWhole = [&](const std::optional<DataMainStore>& store) {
        return store == former || (store && store->Find(P::nLevel)->v == DataMainValue(6) &&
                                   store->Find(P::countCoin)->v == DataMainValue(250));
      };
      EXPECT_TRUE(isWhole(latest)) << "failing operation " << n;
      for (const DiskImage& image : disk.CrashImages()) {
        EXPECT_TRUE(isWhole(LoadImage(image, folder.string())))
            << "crash after failing operation " << n;
      }
      // Takes the level in memory back to 5 without saving, to match the disk that the next round
      // lays.
      Store().SetDataMain(P::nLevel, 5, false);
    }
  }
}

TEST_F(DataMain, AFullDiskAtTheFirstRunIsReportedAndPlayGoesOn) {
  disk.failAt = 5;  // Creating the first file, once the three names are seen to be free.
  Start();
  EXPECT_EQ(Failures(), 1);
  EXPECT_THAT(messages, testing::Contains(testing::AllOf(testing::HasSubstr("cannot save"),
                                                         testing::HasSubstr("no space left"))));
  // The version is recorded only once the empty store is on disk. Recorded earlier, it would make
  // the next start take the run for one that had already been set up.
  EXPECT_FALSE(Prefs().HasKey("VERSION_DATA_MAIN"));
  Store().SetDataMain(P::nLevel, 2, false);
  EXPECT_EQ(Store().GetDataMain(P::nLevel), DataMainValue(2));

  // The count has gone past 5 and is not reset, so the same fault does not strike twice.
  Restart();  // The next start tries again.
  EXPECT_EQ(Prefs().GetInt("VERSION_DATA_MAIN"), 31);
  EXPECT_THAT(Files(),
              testing::ElementsAre(testing::Pair("DataMain.bin", WriteDataMainStream({}))));
}

/// What a start meets: the disk, and the preferences' file (none when there is none).
struct DiskState {
  DiskImage disk;
  // No file and an empty file are different states, and the fault tests start from both.
  std::optional<std::string> preferences;
  // The ordering lets a whole state be the key of a map, which is how repeated states are found.
  auto operator<=>(const DiskState&) const = default;
};

/// Where a fault strikes: the operation, counted from 1 from the start of the game or from the
/// start of its first save.
struct Fault {
  // With 0 nothing fails, so a default Fault gives a plain run.
  int at = 0;
  MemoryDisk::Failure failure = MemoryDisk::Failure::DiskFull;
  bool fromSave = false;
};

/// One run of the game: it starts, reads the store, and saves a new level.
struct GameRun {
  std::optional<int> level;      ///< What the start read; none if the power went before.
  bool saved = false;            ///< The save worked.
  bool faulted = false;          ///< The fault struck.
  int newestOnDisk = 0;          ///< The newest level whole on disk once the store was read.
  // One state if the game went on to the end; after a power cut, one for each image that a crash
  // could leave.
  std::vector<DiskState> after;  ///< What the disk may hold when the game is next started.
};

class DataMainFaults : public DataMain {
 protected:
  static constexpr const char* kScene =
      R"([{"name": "Data", "components": {"DataMainManager": {}}}])";

  fs::path PreferencesFile() const { return folder / Preferences::kFileName; }

  // Joins two places: the store's files come from the image in memory, the preferences from the
  // real folder. All the crash images of one run therefore share the same preferences.
  DiskState Snapshot(const DiskImage& image) const {
    DiskState state{image, std::nullopt};
    // Opening a pipe to read would wait for a writer, and a folder has no text, so both count as
    // no preferences.
    if (fs::is_regular_file(PreferencesFile())) {
      std::ifstream file(PreferencesFile(), std::ios::binary);
      state.preferences = std::string(std::istreambuf_iterator<char>(file), {});
    }
    return state;
  }

  void Lay(const DiskState& state) {
    // Clears the real folder first, or a state without preferences would keep those of the run
    // before. Call it with no world running.
    fs::remove_all(folder);
    fs::create_directories(folder);
    if (state.preferences) std::ofstream(PreferencesFile(), std::ios::binary) << *state.preferences;
    disk.Reset(state.disk);
  }

  /// The newest level of the whole stores under the store's three names.
  int NewestOnDisk(const DiskImage& image) const {
    // Stays 0 when no file is whole, which ranks below a whole store without a level: that one
    // counts as the default 1.
    int newest = 0;
    for (const char* name : {"DataMain.bin", "DataMain_new.bin", "DataMain_old.bin"}) {
      const auto file = image.find(PathOf(name));
      if (file == image.end() || file->second.kind != DiskEntry::Kind::File) continue;
      if (const auto store = ReadDataMainStream(file->second.bytes)) {
        const ST* level = store->Find(P::nLevel);
        // Takes the highest level of the three files, where LoadImage takes the first that reads.
        // The tests can so tell that a newer store was passed over.
        newest = std::max(newest, level ? std::get<std::int32_t>(*level->v) : 1);
      }
    }
    return newest;
  }

  GameRun StartAndSave(const DiskState& state, Fault fault, int level) {
    DropWorld();
    Lay(state);
    disk.operations = 0;
    // A fault meant for the save is held back while the game starts. Once the store is read, the
    // count begins again and the fault is armed: with at = 2 it strikes the second operation of
    // the save.
    disk.failAt = fault.fromSave ? 0 : fault.at;
    disk.failure = fault.failure;
    GameRun run;
    bool isCut = false;
    // Covers both start and save, as the power may go in either. If it goes before the store is
    // read, the level stays empty.
    try {
      GetWorld().Get<FileAccess>().Use(disk.View());
      LoadObjects(kScene);
      run.level = Store().GetDataMainAs<std::int32_t>(P::nLevel);
      run.newestOnDisk = NewestOnDisk(disk.Live());
      if (fault.fromSave) {
        disk.operations = 0;
        disk.failAt = fault.at;
      }
      // Counted from here, so a write that failed during the start does not make a save that
      // worked look failed.
      const int failures = Failures();
      Store().SetDataMain(P::nLevel, level, true);
      run.saved = Failures() == failures;
    } catch (const PowerCut&) {
      isCut = true;
    }
    // Must be worked out before failAt is cleared. A run of 11 operations with the fault at 12 was
    // not struck, which is how EveryFault knows that it is done.
    run.faulted = disk.operations >= disk.failAt && disk.failAt > 0;
    disk.failAt = 0;
    if (isCut) {
      // After a power cut the live contents prove nothing, so every possible image is kept. A run
      // that went on leaves just the disk as it stands.
      for (const DiskImage& image : disk.CrashImages()) run.after.push_back(Snapshot(image));
    } else {
      run.after.push_back(Snapshot(disk.Live()));
    }
    DropWorld();
    return run;
  }

  /// Every fault of both kinds at every operation, until the run goes through without one.
  template <class Each>
  void EveryFault(const DiskState& state, bool fromSave, int level, Each each) {
    for (const auto failure : {MemoryDisk::Failure::DiskFull, MemoryDisk::Failure::PowerCut}) {
      for (int at = 1;; ++at) {
        // The last run of each kind meets no fault and is still handed to the callback, so the
        // case where all goes well is checked too.
        const GameRun run = StartAndSave(state, {at, failure, fromSave}, level);
        each(run,
             fmt::format("{} at operation {}",
                         failure == MemoryDisk::Failure::PowerCut ? "power cut" : "full disk", at));
        if (!run.faulted) break;
        ASSERT_LT(at, 100) << "a save that never ends";
      }
    }
  }
};

TEST_F(DataMainFaults, NoPairOfFaultsLosesAStoreThatWasWhole) {
  const auto level = [&](int n) { return StreamOf({{P::nLevel, n}}); };
  Bytes cut = level(5);
  cut.resize(cut.size() / 2);
  const std::string version31 = R"({"ints": {"VERSION_DATA_MAIN": 31}})";
  const auto folderEntry = DiskEntry::Of(DiskEntry::Kind::Folder);
  const auto pipe = DiskEntry::Of(DiskEntry::Kind::Pipe);
  const auto loop = DiskEntry::Of(DiskEntry::Kind::LinkLoop);
  struct Case {
    std::string name;
    std::map<std::string, DiskEntry> files;
    std::optional<std::string> preferences;
    int reads;  ///< The level the first start reads.
    /// What stands in the preferences' place instead of a file.
    std::function<void(const fs::path&)> oddPreferences = nullptr;
    // The level in such a file must never be read, so it does not count as the newest store.
    bool isAnotherVersion = false;
  };
  // The level a start should read is mostly 5, with 4 in an older file, so a wrong choice shows.
  // Preferences that are missing, broken or hold the version as another type still read 5. Only a
  // version of 30 stored as an Int puts the store aside and reads 1.
  const std::vector<Case> cases = {
      {"first run", {}, std::nullopt, 1},
      {"current and old",
       {{"DataMain.bin", level(5)}, {"DataMain_old.bin", level(4)}},
       version31,
       5},
      {"cut between the moves",
       {{"DataMain_new.bin", level(5)}, {"DataMain_old.bin", level(4)}},
       version31,
       5},
      {"only the new file", {{"DataMain_new.bin", level(5)}}, version31, 5},
      {"only the old file", {{"DataMain_old.bin", level(5)}}, version31, 5},
      {"current cut short", {{"DataMain.bin", cut}, {"DataMain_old.bin", level(4)}}, version31, 4},
      {"new cut short", {{"DataMain.bin", level(5)}, {"DataMain_new.bin", cut}}, version31, 5},
      {"nothing readable", {{"DataMain.bin", cut}, {"DataMain_new.bin", Bytes{}}}, version31, 1},
      {"no preferences",
       {{"DataMain.bin", level(5)}, {"DataMain_old.bin", level(4)}},
       std::nullopt,
       5},
      {"broken preferences",
       {{"DataMain.bin", level(5)}},
       R"({"ints": {"VERSION_DATA_MAIN": 3)",
       5},
      {"empty preferences", {{"DataMain.bin", level(5)}}, "", 5},
      {"version as text",
       {{"DataMain.bin", level(5)}},
       R"({"strings": {"VERSION_DATA_MAIN": "31"}})",
       5},
      {"version as a float",
       {{"DataMain.bin", level(5)}},
       R"({"floats": {"VERSION_DATA_MAIN": 31.0}})",
       5},
      {"a folder for the preferences",
       {{"DataMain.bin", level(5)}},
       std::nullopt,
       5,
       [](const fs::path& file) { fs::create_directories(file / "inside"); }},
      {"a pipe for the preferences",
       {{"DataMain.bin", level(5)}},
       std::nullopt,
       5,
       [](const fs::path& file) { ASSERT_EQ(::mkfifo(file.c_str(), 0644), 0); }},
      {"a folder for the current file",
       {{"DataMain.bin", folderEntry}, {"DataMain_old.bin", level(5)}},
       version31,
       5},
      {"a folder for the old file",
       {{"DataMain.bin", level(5)}, {"DataMain_old.bin", folderEntry}},
       version31,
       5},
      {"a folder for the new file",
       {{"DataMain.bin", level(5)}, {"DataMain_new.bin", folderEntry}},
       version31,
       5},
      {"a pipe for the current file",
       {{"DataMain.bin", pipe}, {"DataMain_old.bin", level(5)}},
       version31,
       5},
      {"a link loop for the current file",
       {{"DataMain.bin", loop}, {"DataMain_new.bin", level(5)}},
       version31,
       5},
      {"another version",
       {{"DataMain.bin", level(9)}},
       R"({"ints": {"VERSION_DATA_MAIN": 30}})",
       1,
       nullptr,
       true},
  };

  // Many pairs of faults end in the same state. Each state is started once and its level kept, for
  // all the cases together.
  std::map<DiskState, int> readAfter;  // What a start without faults reads.
  for (const Case& c : cases) {
    DiskState first;
    for (const auto& [name, entry] : c.files) first.disk[PathOf(name)] = entry;
    first.preferences = c.preferences;
    if (c.oddPreferences) {
      // Laid by hand: the state holds files only.
      DropWorld();
      Lay(first);
      c.oddPreferences(PreferencesFile());
    }
    const GameRun plain = StartAndSave(first, {}, 100);
    ASSERT_EQ(plain.level, c.reads) << c.name;
    ASSERT_TRUE(plain.saved) << c.name;
    if (c.oddPreferences) continue;  // The preferences are a file again, as the other rows test.

    // Before the first fault the newest whole store is the one the start read, and no older one
    // may be read after it: not even the one a store of another version left behind.
    const int newest = c.isAnotherVersion ? 1 : plain.newestOnDisk;
    std::map<DiskState, std::vector<GameRun>> secondRuns;
    // The first fault strikes only in the save of level 100, the second anywhere in the next run,
    // which saves 200. The levels rise with each run, so a level read later tells which save it
    // came from.
    EveryFault(first, true, 100, [&](const GameRun& run, const std::string& fault) {
      for (const DiskState& state : run.after) {
        // Several first faults can leave the same state; the second round of faults goes through
        // it once per case.
        if (secondRuns.contains(state)) continue;
        std::vector<GameRun>& runs = secondRuns[state];
        EveryFault(state, false, 200, [&](const GameRun& second, const std::string& secondFault) {
          runs.push_back(second);
          const std::string where = fmt::format("{}: {}, then {}", c.name, fault, secondFault);
          if (second.level) {
            // A save that reported success must be read back as 100 or more. After a failed one
            // the earlier level is enough, though 100 may be there too if the save got far enough.
            EXPECT_GE(*second.level, run.saved ? 100 : newest) << where;
          }
          for (const DiskState& last : second.after) {
            // This start has no fault, so it always has a level to read.
            if (!readAfter.contains(last)) readAfter[last] = *StartAndSave(last, {}, 300).level;
            const int read = readAfter[last];
            EXPECT_GE(read, second.saved ? 200 : run.saved ? 100 : newest) << where;
            if (second.level) {
              // What a player has seen must not go back: if the second start read 100, the third
              // may not read 5, even if the power went in between.
              EXPECT_GE(read, *second.level) << where << ": less than the start before read";
            }
          }
        });
      }
    });
  }
}

TEST_F(DataMainFaults, EachFaultIsToldInOneLineThatNamesThePathAndWhatTheGameDoes) {
  const auto level = [&](int n) { return StreamOf({{P::nLevel, n}}); };
  const std::string current = PathOf("DataMain.bin");
  const std::string old = PathOf("DataMain_old.bin");
  struct Case {
    std::map<std::string, DiskEntry> files;
    bool hasVersion;
    int reads;
    // The second part also names the row in failure messages, so every row needs at least two.
    std::vector<std::string> told;  ///< Parts of the one warning.
    /// What is on disk once the store is read.
    std::map<std::string, DiskEntry::Kind> after;
  };
  // A current file that is odd or unreadable moves to a name ending in ".broken" and the old file
  // takes its place, so no old file is left. A locked one stays where it is, with the old one
  // beside it.
  const std::vector<Case> cases = {
      {{{"DataMain.bin", DiskEntry::Of(DiskEntry::Kind::Folder)}, {"DataMain_old.bin", level(5)}},
       true,
       5,
       {current, "is a folder", "moved to \"" + current + ".broken\""},
       {{"DataMain.bin", DiskEntry::Kind::File}, {"DataMain.bin.broken", DiskEntry::Kind::Folder}}},
      {{{"DataMain.bin", DiskEntry::Of(DiskEntry::Kind::Pipe)}, {"DataMain_old.bin", level(5)}},
       true,
       5,
       {current, "not a regular file", "moved to"},
       {{"DataMain.bin", DiskEntry::Kind::File}, {"DataMain.bin.broken", DiskEntry::Kind::Pipe}}},
      {{{"DataMain.bin", Bytes{0, 1}}, {"DataMain_old.bin", level(4)}},
       true,
       4,
       {current, "cannot be read", "kept as \"" + current + ".broken\"", "goes on from \"" + old},
       {{"DataMain.bin", DiskEntry::Kind::File}, {"DataMain.bin.broken", DiskEntry::Kind::File}}},
      {{{"DataMain_old.bin", level(5)}},
       true,
       5,
       {current, "is missing", "goes on from the save before it"},
       {{"DataMain.bin", DiskEntry::Kind::File}}},
      {{{"DataMain.bin", DiskEntry::Of(DiskEntry::Kind::Locked)}, {"DataMain_old.bin", level(4)}},
       true,
       4,
       {current, "Permission denied", "saves nothing until a later start reads it"},
       {{"DataMain.bin", DiskEntry::Kind::Locked}, {"DataMain_old.bin", DiskEntry::Kind::File}}},
      {{{"DataMain.bin", level(5)}},
       false,
       5,
       {PreferencesFile().string(), "\"VERSION_DATA_MAIN\" is missing", "read as format 31"},
       {{"DataMain.bin", DiskEntry::Kind::File}}},
  };
  for (const Case& c : cases) {
    DropWorld();
    // The real folder holds the preferences, so it goes too, or the version set for one row would
    // be found by the next.
    fs::remove_all(folder);
    DiskImage image;
    for (const auto& [name, entry] : c.files) image[PathOf(name)] = entry;
    disk.Reset(image);
    if (c.hasVersion) Prefs().SetInt("VERSION_DATA_MAIN", 31);
    // Setting up may also report something; only the lines told by this start are to be counted.
    messages.clear();
    Start();
    const std::string name = c.told.at(1);
    EXPECT_EQ(Store().GetDataMain(P::nLevel), DataMainValue(c.reads)) << name;
    std::vector<std::string> told;
    for (const std::string& message : messages) {
      // One message must hold all the parts. The same parts spread over several lines do not
      // count.
      if (std::all_of(c.told.begin(), c.told.end(), [&](const std::string& part) {
            return message.find(part) != std::string::npos;
          })) {
        told.push_back(message);
      }
    }
    // Exactly one: a fault told twice fails as much as one not told.
    EXPECT_EQ(told.size(), 1u) << name << ": " << testing::PrintToString(messages);
    std::map<std::string, DiskEntry::Kind> after;
    for (const auto& [path, entry] : disk.Live()) after[fs::path(path).filename()] = entry.kind;
    EXPECT_EQ(after, c.after) << name;
    EXPECT_EQ(Prefs().FindInt("VERSION_DATA_MAIN"), 31) << name;
    changeHandle->Dispose();
  }
}

TEST_F(DataMain, AFileThatCannotBeReadAtAllIsNeverSavedOver) {
  DiskImage image;
  image[PathOf("DataMain.bin")] = DiskEntry::Of(DiskEntry::Kind::Locked);
  image[PathOf("DataMain_old.bin")] = StreamOf({{P::nLevel, 4}});
  disk.Reset(image);
  Prefs().SetInt("VERSION_DATA_MAIN", 31);
  Start();
  // The old file can still be read, so play goes on from it although the current one is locked.
  EXPECT_EQ(Store().GetDataMain(P::nLevel), DataMainValue(4));
  Store().SetDataMain(P::nLevel, 5, true);
  EXPECT_EQ(Failures(), 1);
  // Compares kinds and contents of all entries, so even a leftover new file would show.
  EXPECT_EQ(disk.Live(), image) << "nothing moved, nothing written";

  // Once it reads again, the store is read from it, and saving goes on.
  image[PathOf("DataMain.bin")] = StreamOf({{P::nLevel, 7}});
  disk.Reset(image);
  Restart();
  EXPECT_EQ(Store().GetDataMain(P::nLevel), DataMainValue(7));
  Store().SetDataMain(P::nLevel, 8, true);
  // The count starts afresh with the new world, so the refused save from before the restart is not
  // in it.
  EXPECT_EQ(Failures(), 0);
}

TEST_F(DataMain, ABackupThatCouldNotBeMadeCurrentAtTheStartIsNeverWrittenOver) {
  // The disk as a power cut between the two moves of a save leaves it: the new file holds the
  // latest store, and there is no current one.
  disk.Reset({{PathOf("DataMain_new.bin"), StreamOf({{P::nLevel, 5}})},
              {PathOf("DataMain_old.bin"), StreamOf({{P::nLevel, 4}})}});
  Prefs().SetInt("VERSION_DATA_MAIN", 31);
  disk.failNext = {"move"};  // Making the new file current.
  Start();
  // The failed move is reported, yet the level comes from the new file all the same.
  EXPECT_EQ(Store().GetDataMain(P::nLevel), DataMainValue(5));
  EXPECT_EQ(Failures(), 1);

  disk.failNext = {"write"};  // And the first save meets a full disk.
  Store().SetDataMain(P::nLevel, 6, true);
  EXPECT_EQ(Failures(), 2);
  Restart();
  // A failed write leaves half a file. Had the save written over the new file, its level 5 would
  // be gone and the start would read 4 from the old one.
  EXPECT_EQ(Store().GetDataMain(P::nLevel), DataMainValue(5));
}

TEST_F(DataMain, ADataFolderRemovedWhileTheGameRunsIsMadeAgainWithThePreferences) {
  onMemoryDisk = false;
  Start();
  Store().SetDataMain(P::nLevel, 5, true);
  Prefs().SetInt("Barrel_5", 2);
  // Takes the store's files and the preferences away behind the running game, which still has both
  // in memory.
  fs::remove_all(folder);
  messages.clear();
  Store().SetDataMain(P::nLevel, 6, true);
  EXPECT_THAT(messages, testing::ElementsAre(testing::AllOf(
                            testing::HasSubstr((folder / "preferences.json").string()),
                            testing::HasSubstr("written again"))));
  messages.clear();
  Restart();
  EXPECT_EQ(Store().GetDataMain(P::nLevel), DataMainValue(6));
  // Shows that the preferences were written again in full, with keys the store knows nothing of.
  EXPECT_EQ(Prefs().GetInt("Barrel_5"), 2);
  EXPECT_THAT(messages, testing::IsEmpty()) << "the version was there";
}

TEST_F(DataMain, SavingThatWorksAgainIsToldAndALaterFailureToo) {
  Start();
  messages.clear();
  // Measures one save instead of assuming its length, so the fault below stays in the middle if
  // the steps of a save change.
  const int saveOperations = [&] {
    const int before = disk.operations;
    Store().Save();
    return disk.operations - before;
  }();
  for (int round = 0; round < 2; ++round) {
    // The count runs on through the test, so the target is relative to it: after 40 operations,
    // with 10 to a save, operation 45 fails. Needs a save of at least two operations, as half of
    // one is 0 and points at an operation already past.
    disk.failAt = disk.operations + saveOperations / 2;
    Store().SetDataMain(P::nLevel, 2 + round, true);
    Store().SetDataMain(P::nLevel, 3 + round, true);  // The disk has room again.
  }
  EXPECT_EQ(Failures(), 2);
  // Two messages a round, the failure and then the recovery, so the even places hold failures and
  // the odd ones recoveries. The second failure is told again because saving had worked in
  // between.
  ASSERT_EQ(messages.size(), 4u) << testing::PrintToString(messages);
  for (int round = 0; round < 2; ++round) {
    EXPECT_THAT(messages[2 * round],
                testing::AllOf(testing::HasSubstr("cannot save in"),
                               testing::HasSubstr("tries again at every save"),
                               testing::Not(testing::HasSubstr("only until"))));
    EXPECT_THAT(messages[2 * round + 1],
                testing::HasSubstr("saves in \"" + folder.string() + "\" again"));
  }
}
}  // namespace
}  // namespace Tests
