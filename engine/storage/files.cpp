/*
 * Carries out file operations through POSIX calls and turns their failures into FileError, with
 * two helpers that work on any Files. Create and Open both pass through OpenRegular, which checks
 * the descriptor before a file object takes ownership of it. For a new file to survive a crash, a
 * caller writes, flushes and closes it, moves it into place, and then syncs the folder.
 */
#include "engine/storage/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <system_error>
#include <utility>

namespace Engine {
namespace {

namespace fs = std::filesystem;

// The default cause is read from errno at the call, so call this straight after the failing
// function, before another can change it.
[[noreturn]] void Fail(std::string_view what, const fs::path& path, int cause = errno) {
  throw FileError("cannot {} \"{}\": {}", what, path.string(), std::strerror(cause));
}

/// Owns a descriptor, which it closes quietly if nobody closed it by hand.
class Descriptor {
 public:
  Descriptor(int fd, fs::path path) : fd_(fd), path_(std::move(path)) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }

  int Get() const {
    // Use after Close or Release stops here instead of handing -1 to the system.
    if (fd_ < 0) throw FileError("\"{}\" is closed", path_.string());
    return fd_;
  }
  const fs::path& Path() const { return path_; }
  /// Hands the descriptor over, to be closed by its new owner.
  int Release() { return std::exchange(fd_, -1); }

  void Close() {
    if (fd_ < 0) return;
    // The descriptor is gone even when close reports an error, so it is never closed twice.
    if (::close(std::exchange(fd_, -1)) != 0) Fail("close", path_);
  }

 private:
  int fd_;
  fs::path path_;
};

class PosixWritableFile final : public WritableFile {
 public:
  PosixWritableFile(int fd, const fs::path& path) : file_(fd, path) {}

  void Write(std::span<const std::uint8_t> bytes) override {
    // One call may take only part of the bytes: if 6 of 10 are written, the next round offers the
    // other 4.
    while (!bytes.empty()) {
      const ssize_t written = ::write(file_.Get(), bytes.data(), bytes.size());
      // A signal came before anything was written, so the same bytes are tried again.
      if (written < 0 && errno == EINTR) continue;
      if (written < 0) Fail("write", file_.Path());
      // A result of 0 sets no errno, so the cause is given by hand.
      if (written == 0) Fail("write", file_.Path(), ENOSPC);
      bytes = bytes.subspan(static_cast<std::size_t>(written));
    }
  }

  void Flush() override {
    // Write only hands the bytes to the system, which may hold them in memory until this call.
    if (::fsync(file_.Get()) != 0) Fail("flush", file_.Path());
  }

  void Close() override { file_.Close(); }

 private:
  Descriptor file_;
};

class PosixReadableFile final : public ReadableFile {
 public:
  PosixReadableFile(int fd, const fs::path& path) : file_(fd, path) {}

  std::size_t Read(std::span<std::uint8_t> buffer) override {
    std::size_t total = 0;
    // The system may return less than was asked before the end, so a short total from here does
    // mean the end of the file.
    while (total < buffer.size()) {
      const ssize_t got = ::read(file_.Get(), buffer.data() + total, buffer.size() - total);
      if (got < 0 && errno == EINTR) continue;
      if (got < 0) Fail("read", file_.Path());
      if (got == 0) break;
      total += static_cast<std::size_t>(got);
    }
    return total;
  }

  void Close() override { file_.Close(); }

 private:
  Descriptor file_;
};

/// Opens without waiting, as a named pipe would make a plain open wait for the other end, and
/// refuses anything but a regular file. The descriptor then blocks as usual.
int OpenRegular(const fs::path& path, int flags, std::string_view what) {
  // The descriptor is not passed on to programs that the process starts. The mode matters only
  // when the file is created.
  const int fd = ::open(path.c_str(), flags | O_NONBLOCK | O_CLOEXEC, 0644);
  if (fd < 0) Fail(what, path);
  // Owned from here on, so each throw below also closes it.
  Descriptor file(fd, path);
  struct stat status {};
  // Asks about the open descriptor, not the path, which could lead to another file by now.
  if (::fstat(fd, &status) != 0) Fail(what, path);
  if (!S_ISREG(status.st_mode)) {
    throw FileError("cannot {} \"{}\": it is not a regular file", what, path.string());
  }
  // Setting the flags replaces them as a group, so they are read first and only the one bit is
  // cleared.
  const int current = ::fcntl(fd, F_GETFL);
  if (current < 0 || ::fcntl(fd, F_SETFL, current & ~O_NONBLOCK) != 0) Fail(what, path);
  return file.Release();
}

}  // namespace

fs::path MoveAside(Files& files, const fs::path& path) {
  constexpr int kTries = 100;
  for (int n = 1; n <= kTries; ++n) {
    fs::path aside = path;
    aside += n == 1 ? std::string(".broken") : fmt::format(".broken.{}", n);
    // Move replaces what it finds, so the name must be free. A link that leads nowhere counts as
    // taken.
    if (files.KindOf(aside) != FileKind::None) continue;
    files.Move(path, aside);
    return aside;
  }
  throw FileError("cannot move \"{}\" aside: every name for it is taken", path.string());
}

std::vector<std::uint8_t> ReadWholeFile(Files& files, const fs::path& path, std::size_t limit) {
  const std::unique_ptr<ReadableFile> file = files.Open(path);
  std::vector<std::uint8_t> contents;
  constexpr std::size_t kChunk = 4096;
  while (true) {
    const std::size_t start = contents.size();
    // Makes room for a whole chunk, then cuts back to what arrived. A file of 5000 bytes comes as
    // 4096, 904 and 0, and the 0 ends the loop.
    contents.resize(start + kChunk);
    const std::size_t got = file->Read(std::span(contents).subspan(start));
    contents.resize(start + got);
    // Checked after each chunk, so an oversized file is given up early. Exactly the limit is still
    // accepted.
    if (contents.size() > limit) throw FileError("\"{}\" is too large", path.string());
    if (got == 0) break;
  }
  file->Close();
  return contents;
}

// An existing file is emptied on opening, before any new bytes are written; to keep the old
// contents until then, create under another name and move.
std::unique_ptr<WritableFile> PosixFiles::Create(const fs::path& path) {
  return std::make_unique<PosixWritableFile>(
      OpenRegular(path, O_WRONLY | O_CREAT | O_TRUNC, "create"), path);
}

std::unique_ptr<ReadableFile> PosixFiles::Open(const fs::path& path) {
  return std::make_unique<PosixReadableFile>(OpenRegular(path, O_RDONLY, "open"), path);
}

FileKind PosixFiles::KindOf(const fs::path& path) {
  struct stat status {};
  // Looks at the link itself, since following a dangling one would report that nothing is there.
  if (::lstat(path.c_str(), &status) != 0) {
    // ENOTDIR means that a parent in the path is no folder, so nothing can be there. Other errors,
    // such as a lack of permission, leave the answer unknown and throw.
    if (errno == ENOENT || errno == ENOTDIR) return FileKind::None;
    Fail("look for", path);
  }
  // A link that leads nowhere, or round in a loop, is in the way like any other odd entry.
  if (S_ISLNK(status.st_mode) && ::stat(path.c_str(), &status) != 0) return FileKind::Other;
  if (S_ISREG(status.st_mode)) return FileKind::File;
  if (S_ISDIR(status.st_mode)) return FileKind::Folder;
  return FileKind::Other;
}

void PosixFiles::Delete(const fs::path& path) {
  if (::unlink(path.c_str()) != 0 && errno != ENOENT) Fail("delete", path);
}

void PosixFiles::Move(const fs::path& from, const fs::path& to) {
  // On one file system the switch is atomic: others see the old file or the new one. Between file
  // systems it fails.
  if (::rename(from.c_str(), to.c_str()) != 0) Fail("move", from);
}

void PosixFiles::CreateFolder(const fs::path& folder) {
  std::error_code error;
  fs::create_directories(folder, error);
  // The library reports through its own error code, so errno is not relied on.
  if (error) Fail("make the folder", folder, error.value());
}

void PosixFiles::SyncFolder(const fs::path& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) Fail("open the folder", folder);
  Descriptor directory(fd, folder);
  // Flushing a file does not cover its name, which is an entry in the folder.
  if (::fsync(directory.Get()) != 0) Fail("flush the folder", folder);
  directory.Close();
}

// Use destroys the current Files, so a reference from Get must not be kept across it.
FileAccess::FileAccess(World& /*world*/) : files_(std::make_unique<PosixFiles>()) {}

}  // namespace Engine
