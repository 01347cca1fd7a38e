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
    if (fd_ < 0) throw FileError("\"{}\" is closed", path_.string());
    return fd_;
  }
  const fs::path& Path() const { return path_; }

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
    while (!bytes.empty()) {
      const ssize_t written = ::write(file_.Get(), bytes.data(), bytes.size());
      if (written < 0 && errno == EINTR) continue;
      if (written < 0) Fail("write", file_.Path());
      if (written == 0) Fail("write", file_.Path(), ENOSPC);
      bytes = bytes.subspan(static_cast<std::size_t>(written));
    }
  }

  void Flush() override {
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

}  // namespace

std::vector<std::uint8_t> ReadWholeFile(Files& files, const fs::path& path, std::size_t limit) {
  const std::unique_ptr<ReadableFile> file = files.Open(path);
  std::vector<std::uint8_t> contents;
  constexpr std::size_t kChunk = 4096;
  while (true) {
    const std::size_t start = contents.size();
    contents.resize(start + kChunk);
    const std::size_t got = file->Read(std::span(contents).subspan(start));
    contents.resize(start + got);
    if (contents.size() > limit) throw FileError("\"{}\" is too large", path.string());
    if (got == 0) break;
  }
  file->Close();
  return contents;
}

std::unique_ptr<WritableFile> PosixFiles::Create(const fs::path& path) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) Fail("create", path);
  return std::make_unique<PosixWritableFile>(fd, path);
}

std::unique_ptr<ReadableFile> PosixFiles::Open(const fs::path& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) Fail("open", path);
  return std::make_unique<PosixReadableFile>(fd, path);
}

bool PosixFiles::Exists(const fs::path& path) {
  struct stat status {};
  if (::stat(path.c_str(), &status) == 0) return true;
  if (errno == ENOENT || errno == ENOTDIR) return false;
  Fail("look for", path);
}

void PosixFiles::Delete(const fs::path& path) {
  if (::unlink(path.c_str()) != 0 && errno != ENOENT) Fail("delete", path);
}

void PosixFiles::Move(const fs::path& from, const fs::path& to) {
  if (::rename(from.c_str(), to.c_str()) != 0) Fail("move", from);
}

void PosixFiles::CreateFolder(const fs::path& folder) {
  std::error_code error;
  fs::create_directories(folder, error);
  if (error) Fail("make the folder", folder, error.value());
}

void PosixFiles::SyncFolder(const fs::path& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) Fail("open the folder", folder);
  Descriptor directory(fd, folder);
  if (::fsync(directory.Get()) != 0) Fail("flush the folder", folder);
  directory.Close();
}

FileAccess::FileAccess(World& /*world*/) : files_(std::make_unique<PosixFiles>()) {}

}  // namespace Engine
