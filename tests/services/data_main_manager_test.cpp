#include "framework/services/data_main/data_main_manager.h"

#include <gmock/gmock.h>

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
    bool operator==(const Change&) const = default;
  };
  std::vector<Change> changes;
};

class DataMain : public WorldTest {
 protected:
  DataMain() {
    folder = fs::temp_directory_path() /
             fmt::format("data-main-{}-{}", ::getpid(),
                         testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(folder);
    options.dataFolder = folder;
  }
  ~DataMain() override { fs::remove_all(folder); }

  /// Starts the scene with the store, on the memory disk unless the test wants real files.
  void Start() {
    if (onMemoryDisk) GetWorld().Get<FileAccess>().Use(disk.View());
    LoadObjects(R"([{"name": "Data", "components": {"DataMainManager": {}}}])");
    Store().OnChangeDataMain.Add(changeHandle, log);
  }
  void Restart() {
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
    std::map<std::string, Bytes> files;
    if (onMemoryDisk) {
      for (const auto& [path, contents] : disk.Live()) files[fs::path(path).filename()] = contents;
    } else if (fs::exists(folder)) {
      for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.path().extension() != ".bin") continue;
        std::ifstream file(entry.path(), std::ios::binary);
        files[entry.path().filename()] = {std::istreambuf_iterator<char>(file), {}};
      }
    }
    return files;
  }

  void Put(const std::string& name, const Bytes& contents) {
    if (onMemoryDisk) {
      DiskImage image = disk.Live();
      image[PathOf(name)] = contents;
      disk.Reset(image);
    } else {
      fs::create_directories(folder);
      std::ofstream(folder / name, std::ios::binary)
          .write(reinterpret_cast<const char*>(contents.data()),
                 static_cast<std::streamsize>(contents.size()));
    }
  }

  static Bytes StreamOf(std::initializer_list<std::pair<P, DataMainValue>> values) {
    DataMainStore store;
    for (const auto& [variable, value] : values) {
      store.Put(variable, {value, CheckCodeOf(DataMainTemplate().at(variable), value)});
    }
    return WriteDataMainStream(store);
  }

  fs::path folder;
  bool onMemoryDisk = true;
  MemoryDisk disk;
  ChangeLog log;
  ObserverHandlePtr changeHandle;
};

TEST_F(DataMain, TheFirstRunWritesAnEmptyStoreAndRecordsTheVersion) {
  onMemoryDisk = false;
  Start();
  EXPECT_EQ(Prefs().GetInt("VERSION_DATA_MAIN"), 31);
  EXPECT_THAT(Files(),
              testing::ElementsAre(testing::Pair("DataMain.bin", WriteDataMainStream({}))));
  EXPECT_EQ(Store().GetDataMain(P::nLevel), DataMainValue(1));
  EXPECT_EQ(Store().GetDataMain(P::countCoin), DataMainValue(100));
  EXPECT_EQ(Store().GetDataMain(P::enemyGeneration), DataMainValue(4.01f));
  EXPECT_EQ(Store().GetDataMain(P::healthPL), DataMainValue(400.0f));
  EXPECT_EQ(Store().GetDataMain(static_cast<P>(11)), std::nullopt);
}

TEST_F(DataMain, ValuesSurviveARestart) {
  onMemoryDisk = false;
  Start();
  Store().SetDataMain(P::nLevel, 7, false);
  Store().PlusDataMain(P::enemyGeneration, 0.2f, true);
  Restart();
  EXPECT_EQ(Store().GetDataMainAs<std::int32_t>(P::nLevel), 7);
  EXPECT_EQ(Store().GetDataMainAs<float>(P::enemyGeneration), 4.01f + 0.2f);
  EXPECT_EQ(Store().GetDataMainAs<std::int32_t>(P::countCoin), 100);
}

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

TEST_F(DataMain, AKnownVersionWithoutFilesStartsEmptyAndWritesNothing) {
  Prefs().SetInt("VERSION_DATA_MAIN", 31);
  Start();
  EXPECT_EQ(Store().GetDataMain(P::countCoin), DataMainValue(100));
  EXPECT_TRUE(Files().empty());
}

TEST_F(DataMain, LoadTakesTheNewestWholeFile) {
  const Bytes current = StreamOf({{P::nLevel, 3}});
  const Bytes fresh = StreamOf({{P::nLevel, 4}});
  const Bytes former = StreamOf({{P::nLevel, 2}});
  Bytes cut = current;
  cut.resize(cut.size() - 1);
  struct Case {
    std::string name;
    std::map<std::string, Bytes> files;
    int level;
  };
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
  Store().SetDataMain(P::healthPL, 700.0f, false);
  Store().SetDataMain(P::healthPL, 10.0f, false);
  EXPECT_EQ(Store().GetDataMain(P::healthPL), DataMainValue(50.0f));
  EXPECT_THAT(log.changes, testing::ElementsAre(ChangeLog::Change{P::healthPL, 400.0f, 600.0f},
                                                ChangeLog::Change{P::healthPL, 600.0f, 50.0f}));

  const auto before = Files();
  const int operations = disk.operations;
  log.changes.clear();
  Store().SetDataMain(P::nLevel, 5.0f, true);  // A Float for an Int: nothing, and no save.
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
  const std::vector<Case> cases = {
      {[&] { Store().PlusDataMain(P::enemyGeneration, 0.2f, false); }, P::enemyGeneration,
       4.01f + 0.2f},
      {[&] { Store().MinusDataMain(P::countCoin, 30, false); }, P::countCoin, 70},
      {[&] { Store().PlusDataMain(P::countCoin, std::numeric_limits<std::int32_t>::max(), false); },
       P::countCoin, std::numeric_limits<std::int32_t>::min() + 69},
      {[&] { Store().MinusDataMain(P::healthPL, 1000.0f, false); }, P::healthPL, 50.0f},
      {[&] { Store().MinusDataMain(P::nLevel, std::numeric_limits<std::int32_t>::min(), false); },
       P::nLevel, std::numeric_limits<std::int32_t>::min() + 1},
  };
  for (std::size_t i = 0; i < cases.size(); ++i) {
    cases[i].change();
    EXPECT_EQ(Store().GetDataMain(cases[i].variable), cases[i].expected) << "case " << i;
  }
}

TEST_F(DataMain, AValueThatFailsItsCheckReadsAsTheDefault) {
  DataMainStore store;
  store.Put(P::nLevel, {std::int32_t{8}, Get_kodData(DataMainTemplate().at(P::nLevel).shifr, 7)});
  store.Put(P::countCoin, {5.0f, 0});        // Of another type.
  store.Put(P::enemyGeneration, {5.0f, 3});  // A Float carries the code 0.
  store.Put(P::healthPL, {std::numeric_limits<float>::quiet_NaN(), 0});
  Put("DataMain.bin", WriteDataMainStream(store));
  Prefs().SetInt("VERSION_DATA_MAIN", 31);
  Start();
  EXPECT_EQ(Store().GetDataMain(P::nLevel), DataMainValue(1));
  EXPECT_EQ(Store().GetDataMain(P::countCoin), DataMainValue(100));
  EXPECT_EQ(Store().GetDataMain(P::enemyGeneration), DataMainValue(4.01f));
  EXPECT_EQ(Store().GetDataMain(P::healthPL), DataMainValue(400.0f));

  Store().PlusDataMain(P::nLevel, 1, false);  // From the default, which the observers hear.
  EXPECT_THAT(log.changes, testing::ElementsAre(ChangeLog::Change{P::nLevel, 1, 2}));
  EXPECT_EQ(Store().GetDataMain(P::nLevel), DataMainValue(2));
}

TEST_F(DataMain, SavesRotateTheFiles) {
  onMemoryDisk = false;
  Start();
  for (int level = 2; level <= 4; ++level) Store().SetDataMain(P::nLevel, level, true);
  EXPECT_THAT(Files(),
              testing::ElementsAre(testing::Pair("DataMain.bin", StreamOf({{P::nLevel, 4}})),
                                   testing::Pair("DataMain_old.bin", StreamOf({{P::nLevel, 3}}))));
}

/// What each file of a disk image loads as, in the store's order of preference.
std::optional<DataMainStore> LoadImage(const DiskImage& image, const std::string& folder) {
  for (const char* name : {"/DataMain.bin", "/DataMain_new.bin", "/DataMain_old.bin"}) {
    const auto file = image.find(folder + name);
    if (file == image.end()) continue;
    if (auto store = ReadDataMainStream(file->second)) return store;
  }
  return DataMainStore{};
}

TEST_F(DataMain, AFailureAtAnyStepOfASaveLeavesAWholeStore) {
  Start();
  Store().SetDataMain(P::nLevel, 5, true);
  Store().SetDataMain(P::countCoin, 250, true);
  const DiskImage before = disk.Live();
  const std::optional<DataMainStore> former = LoadImage(before, folder.string());
  ASSERT_TRUE(former && !former->Entries().empty());

  for (const MemoryDisk::Failure failure :
       {MemoryDisk::Failure::DiskFull, MemoryDisk::Failure::PowerCut}) {
    for (int n = 1;; ++n) {
      disk.Reset(before);
      disk.operations = 0;
      disk.failAt = n;
      disk.failure = failure;
      const int failures = Failures();
      bool failed = false;
      try {
        Store().SetDataMain(P::nLevel, 6, true);
        failed = Failures() > failures;
      } catch (const PowerCut&) {
        failed = true;
      }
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
      const auto isWhole = [&](const std::optional<DataMainStore>& store) {
        return store == former || (store && store->Find(P::nLevel)->v == DataMainValue(6) &&
                                   store->Find(P::countCoin)->v == DataMainValue(250));
      };
      EXPECT_TRUE(isWhole(latest)) << "failing operation " << n;
      for (const DiskImage& image : disk.CrashImages()) {
        EXPECT_TRUE(isWhole(LoadImage(image, folder.string())))
            << "crash after failing operation " << n;
      }
      Store().SetDataMain(P::nLevel, 5, false);
    }
  }
}

TEST_F(DataMain, AFullDiskAtTheFirstRunIsReportedAndPlayGoesOn) {
  disk.failAt = 2;  // Creating the first file.
  Start();
  EXPECT_EQ(Failures(), 1);
  EXPECT_THAT(messages, testing::Contains(testing::AllOf(testing::HasSubstr("cannot save"),
                                                         testing::HasSubstr("no space left"))));
  EXPECT_FALSE(Prefs().HasKey("VERSION_DATA_MAIN"));
  Store().SetDataMain(P::nLevel, 2, false);
  EXPECT_EQ(Store().GetDataMain(P::nLevel), DataMainValue(2));

  Restart();  // The next start tries again.
  EXPECT_EQ(Prefs().GetInt("VERSION_DATA_MAIN"), 31);
  EXPECT_THAT(Files(),
              testing::ElementsAre(testing::Pair("DataMain.bin", WriteDataMainStream({}))));
}

}  // namespace
}  // namespace Tests
