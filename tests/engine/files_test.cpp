#include "engine/storage/files.h"

#include <gmock/gmock.h>

#include <filesystem>

#include "tests/support/world_test.h"

namespace Tests {
namespace {

namespace fs = std::filesystem;

class PosixFileOperations : public testing::Test {
 protected:
  PosixFileOperations() {
    folder = fs::temp_directory_path() /
             fmt::format("files-{}-{}", ::getpid(),
                         testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(folder);
  }
  ~PosixFileOperations() override { fs::remove_all(folder); }

  void Write(const fs::path& path, const std::vector<std::uint8_t>& bytes) {
    const auto file = files.Create(path);
    file->Write(bytes);
    file->Flush();
    file->Close();
  }

  fs::path folder;
  PosixFiles files;
};

TEST_F(PosixFileOperations, FilesAreWrittenMovedAndDeleted) {
  files.CreateFolder(folder / "deep");
  const fs::path a = folder / "deep" / "a.bin";
  const fs::path b = folder / "deep" / "b.bin";
  Write(a, {1, 2, 3});
  Write(b, {9});
  Write(a, {4, 5});  // Emptied, then written.
  EXPECT_EQ(ReadWholeFile(files, a, 100), (std::vector<std::uint8_t>{4, 5}));

  files.Move(a, b);  // Replaces.
  files.SyncFolder(folder / "deep");
  EXPECT_FALSE(files.Exists(a));
  EXPECT_EQ(ReadWholeFile(files, b, 100), (std::vector<std::uint8_t>{4, 5}));
  EXPECT_THROW(ReadWholeFile(files, b, 1), FileError);

  files.Delete(b);
  files.Delete(b);  // Gone already: no error.
  EXPECT_FALSE(files.Exists(b));
}

TEST_F(PosixFileOperations, EveryFailureIsReported) {
  const fs::path missing = folder / "missing";
  struct Case {
    std::string name;
    std::function<void()> operation;
  };
  const std::vector<Case> cases = {
      {"create in a missing folder", [&] { files.Create(missing / "a.bin"); }},
      {"open a missing file", [&] { files.Open(missing); }},
      {"move a missing file", [&] { files.Move(missing, folder / "b.bin"); }},
      {"flush a missing folder", [&] { files.SyncFolder(missing); }},
      // A device that is always full: the failure shows at the write or, at the latest, the flush.
      {"write to a full disk",
       [&] {
         const auto file = files.Create("/dev/full");
         const std::vector<std::uint8_t> bytes(4096, 7);
         file->Write(bytes);
         file->Flush();
         file->Close();
       }},
  };
  for (const Case& c : cases) {
    EXPECT_THAT(ErrorFrom(c.operation), testing::HasSubstr("cannot")) << c.name;
    EXPECT_THROW(c.operation(), FileError) << c.name;
  }
}

}  // namespace
}  // namespace Tests
