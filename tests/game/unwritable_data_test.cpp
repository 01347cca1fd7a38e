// A data folder that takes no writes, as a read-only or full disk: the player is told once, the
// game plays on, and the save made before is what the next start reads.
#include <gmock/gmock.h>

#include "engine/storage/failed_writes.h"
#include "engine/storage/files.h"
#include "framework/services/data_main/data_main_manager.h"
#include "game/flow/during_mm.h"
#include "game/units/agent.h"
#include "tests/game/level_test.h"

namespace Tests {
namespace {

namespace fs = std::filesystem;
using Corvane::DataMainManager;
using Corvane::DataMainPeremen;

/// The real files for reading; every change fails as on a read-only disk.
class ReadOnlyFiles final : public Files {
 public:
  std::unique_ptr<WritableFile> Create(const fs::path& path) override { Refuse(path); }
  std::unique_ptr<ReadableFile> Open(const fs::path& path) override { return disk_.Open(path); }
  FileKind KindOf(const fs::path& path) override { return disk_.KindOf(path); }
  void Delete(const fs::path& path) override { Refuse(path); }
  void Move(const fs::path& from, const fs::path& /*to*/) override { Refuse(from); }
  void CreateFolder(const fs::path& folder) override {
    if (!fs::is_directory(folder)) Refuse(folder);
  }
  void SyncFolder(const fs::path& folder) override { Refuse(folder); }

 private:
  [[noreturn]] static void Refuse(const fs::path& path) {
    throw FileError("cannot change \"{}\": read-only file system", path.string());
  }

  PosixFiles disk_;
};

class UnwritableData : public LevelTest {
 protected:
  int SavedLevel() {
    return The<DataMainManager>("Data").GetDataMainAs<std::int32_t>(DataMainPeremen::nLevel);
  }
  /// Level one from the first touch to its end, every enemy killed.
  void WinLevelOne() {
    Load("level_01");
    FirstTouch();
    ASSERT_EQ(State().stateGame, StateGame::Game);
    for (const Handle<Agent>& unit : std::vector(Registry().ListAgentEnemy)) {
      if (unit) unit->MinusHealth(10000);
    }
    ASSERT_EQ(State().stateGame, StateGame::Win);
    Step(2);
  }
  void BlockWrites() {
    GetWorld().Get<FileAccess>().Use(std::make_unique<ReadOnlyFiles>());
    // The preferences write their file through a new one beside it, which now cannot be made.
    fs::create_directories(folder / "preferences.json.new");
  }
  int ToldOfIt() {
    return static_cast<int>(std::count_if(messages.begin(), messages.end(), [](const auto& line) {
      return line.find("cannot save") != std::string::npos;
    }));
  }
};

TEST_F(UnwritableData, IsToldOnceWhilePlayGoesOnAndTheEarlierSaveIsKept) {
  WinLevelOne();
  ASSERT_EQ(SavedLevel(), 2);
  DropWorld();
  const auto saved = fs::last_write_time(folder / "DataMain.bin");

  BlockWrites();
  WinLevelOne();
  EXPECT_EQ(SavedLevel(), 3) << "the win counts in memory";
  EXPECT_EQ(Reports().back().kind, AnalyticsReport::Kind::LevelFinished);
  EXPECT_FALSE(Mission().Ambience()) << "the win ended as usual";
  // Another level, and a counter of the preferences, meet the same folder.
  LoadObjects(R"([{"name": "Data", "components": {"DataMainManager": {}}},
    {"name": "Barrel", "components": {"ShowGOB": {"isShowS": [false, true]}}}])");
  Step();
  EXPECT_FALSE(Named("Barrel").IsActiveSelf());
  The<DataMainManager>("Data").SetDataMain(DataMainPeremen::countCoin, 40, true);
  // The win's save, the coins' and the barrel's counter at least; the level's own dressing may
  // count its showings too, and whichever fails first is the one told.
  EXPECT_GE(GetWorld().Get<FailedWrites>().Count(), 3);
  EXPECT_EQ(ToldOfIt(), 1);

  DropWorld();
  fs::remove_all(folder / "preferences.json.new");
  EXPECT_EQ(fs::last_write_time(folder / "DataMain.bin"), saved);
  Load("level_01");
  EXPECT_EQ(SavedLevel(), 2) << "the next start reads the earlier save";
}

}  // namespace
}  // namespace Tests
