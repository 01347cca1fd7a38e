/*
 * Runs the POSIX file operations against a real temporary folder. The tests write, move, delete
 * and read back files, check that failures arrive as FileError, and try paths that are no regular
 * files: a named pipe, a link to itself, a link to nothing and a folder. The fixture gives each
 * test its own folder and removes it afterwards; the folder is not created up front, so a test
 * that needs it calls CreateFolder first.
 */
#include "engine/storage/files.h"

#include <gmock/gmock.h>
#include <sys/stat.h>

#include <filesystem>

#include "tests/support/world_test.h"

namespace Tests {
namespace {

namespace fs = std::filesystem;

class PosixFileOperations : public testing::Test {
 protected:
  PosixFileOperations() {
    // The process id and the test's name keep tests that run side by side apart. Anything an
    // earlier run left under the same name is removed before the test starts.
    folder = fs::temp_directory_path() /
             fmt::format("files-{}-{}", ::getpid(),
                         testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(folder);
  }
  ~PosixFileOperations() override { fs::remove_all(folder); }

  // Needs the parent folder to exist, as Create does not make it. An existing file is emptied, so
  // a shorter text leaves no tail of the longer one.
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
  // The parent does not exist yet either, so this has to make both levels.
  files.CreateFolder(folder / "deep");
  const fs::path a = folder / "deep" / "a.bin";
  const fs::path b = folder / "deep" / "b.bin";
  Write(a, {1, 2, 3});
  Write(b, {9});
  Write(a, {4, 5});  // Emptied, then written.
  EXPECT_EQ(ReadWholeFile(files, a, 100), (std::vector<std::uint8_t>{4, 5}));

  files.Move(a, b);  // Replaces.
  files.SyncFolder(folder / "deep");
  EXPECT_EQ(files.KindOf(a), FileKind::None);
  EXPECT_EQ(ReadWholeFile(files, b, 100), (std::vector<std::uint8_t>{4, 5}));
  // The last argument is the most bytes to accept. The file has 2, so a limit of 1 throws instead
  // of returning a part.
  EXPECT_THROW(ReadWholeFile(files, b, 1), FileError);

  files.Delete(b);
  files.Delete(b);  // Gone already: no error.
  EXPECT_EQ(files.KindOf(b), FileKind::None);
}

TEST_F(PosixFileOperations, EveryFailureIsReported) {
  // Nothing creates the test's folder here, so every path below it is missing.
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
    // Each operation runs twice, once for its message and once for the type it throws, so it must
    // fail the same way both times.
    EXPECT_THAT(ErrorFrom(c.operation), testing::HasSubstr("cannot")) << c.name;
    EXPECT_THROW(c.operation(), FileError) << c.name;
  }
}

TEST_F(PosixFileOperations, WhatIsNotARegularFileIsRefusedAtOnceAndCanBeMovedAside) {
  files.CreateFolder(folder);
  const fs::path pipe = folder / "pipe";
  const fs::path loop = folder / "loop";
  const fs::path nowhere = folder / "nowhere";
  const fs::path link = folder / "link";
  const fs::path file = folder / "file";
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0644), 0);
  // Neither this link, which leads to itself, nor the next, whose target is missing, can be
  // followed to a file. They still occupy their names, so KindOf must say Other and not None.
  fs::create_symlink(loop, loop);
  fs::create_symlink(folder / "missing", nowhere);
  Write(file, {1});
  fs::create_symlink(file, link);
  EXPECT_EQ(files.KindOf(folder), FileKind::Folder);
  EXPECT_EQ(files.KindOf(file), FileKind::File);
  EXPECT_EQ(files.KindOf(link), FileKind::File) << "a link counts as what it leads to";
  EXPECT_EQ(ReadWholeFile(files, link, 10), (std::vector<std::uint8_t>{1}));
  for (const fs::path& odd : {pipe, loop, nowhere, folder}) {
    if (odd != folder) {
      EXPECT_EQ(files.KindOf(odd), FileKind::Other) << odd;
    }
    // A named pipe with nobody at the other end would hold a plain open for ever.
    EXPECT_THROW(files.Open(odd), FileError) << odd;
    // On POSIX, creating through a link to nothing may make the file it names, so no refusal is
    // expected for this one.
    if (odd != nowhere) {
      EXPECT_THROW(files.Create(odd), FileError) << odd;
    }
  }

  // Aside, under the first free name; the link moves, not what it leads to.
  fs::create_directories(fs::path(loop) += ".broken");
  // ".broken" was taken by the folder made above, so the next name tried is ".broken.2". Each path
  // is built on a temporary, so loop itself keeps its value.
  EXPECT_EQ(MoveAside(files, loop), fs::path(loop) += ".broken.2");
  EXPECT_EQ(MoveAside(files, link), fs::path(link) += ".broken");
  EXPECT_EQ(files.KindOf(loop), FileKind::None);
  EXPECT_EQ(files.KindOf(fs::path(link) += ".broken"), FileKind::File);
  // The file the link led to is still in its old place.
  EXPECT_EQ(files.KindOf(file), FileKind::File);
}

}  // namespace
}  // namespace Tests
