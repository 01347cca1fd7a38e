#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <vector>

#include "engine/base/error.h"
#include "engine/scene/system.h"

namespace Engine {

class World;

/// A file operation that failed. The message names the file and the cause.
class FileError : public Error {
 public:
  using Error::Error;
};

/// A file open for writing. Every step is checked and throws `FileError` when it fails, so a full
/// disk is never mistaken for a written file.
class WritableFile {
 public:
  virtual ~WritableFile() = default;

  /// All of the bytes, or an error.
  virtual void Write(std::span<const std::uint8_t> bytes) = 0;
  /// Returns once the bytes are on the disk; until then a crash may lose them.
  virtual void Flush() = 0;
  /// Closing reports what an earlier write may have deferred. A file that is dropped unclosed is
  /// closed quietly.
  virtual void Close() = 0;
};

/// A file open for reading.
class ReadableFile {
 public:
  virtual ~ReadableFile() = default;

  /// Fills as much of `buffer` as the file has left, and says how much; 0 at the end.
  virtual std::size_t Read(std::span<std::uint8_t> buffer) = 0;
  virtual void Close() = 0;
};

/// What is at a path. A symbolic link counts as what it leads to; one that leads nowhere, or round
/// in a loop, is `Other`.
enum class FileKind { None, File, Folder, Other };

/// The file operations that a store of saved data needs. Each throws `FileError` when it fails.
class Files {
 public:
  virtual ~Files() = default;

  /// Creates the file, or empties the one that is there. Neither this nor `Open` waits on
  /// anything: what is not a regular file, such as a named pipe, is refused at once.
  virtual std::unique_ptr<WritableFile> Create(const std::filesystem::path& path) = 0;
  virtual std::unique_ptr<ReadableFile> Open(const std::filesystem::path& path) = 0;
  virtual FileKind KindOf(const std::filesystem::path& path) = 0;
  /// Deleting a file that is not there does nothing.
  virtual void Delete(const std::filesystem::path& path) = 0;
  /// Renames, replacing whatever is at `to`. A link is renamed, not what it leads to.
  virtual void Move(const std::filesystem::path& from, const std::filesystem::path& to) = 0;
  /// Makes the folder and those above it, if they are not there.
  virtual void CreateFolder(const std::filesystem::path& folder) = 0;
  /// Returns once the folder's entries, as created, moved and deleted, are on the disk.
  virtual void SyncFolder(const std::filesystem::path& folder) = 0;
};

/// Opens, reads and closes a whole file. One of more than `limit` bytes is refused.
std::vector<std::uint8_t> ReadWholeFile(Files& files, const std::filesystem::path& path,
                                        std::size_t limit);

/// Moves what is at `path` out of the way, to the first free name of "NAME.broken",
/// "NAME.broken.2" and so on beside it, and returns that name. Nothing is replaced.
std::filesystem::path MoveAside(Files& files, const std::filesystem::path& path);

/// The operating system's files.
class PosixFiles final : public Files {
 public:
  std::unique_ptr<WritableFile> Create(const std::filesystem::path& path) override;
  std::unique_ptr<ReadableFile> Open(const std::filesystem::path& path) override;
  FileKind KindOf(const std::filesystem::path& path) override;
  void Delete(const std::filesystem::path& path) override;
  void Move(const std::filesystem::path& from, const std::filesystem::path& to) override;
  void CreateFolder(const std::filesystem::path& folder) override;
  void SyncFolder(const std::filesystem::path& folder) override;
};

/// The files of a world: the operating system's, unless a test puts others in their place.
class FileAccess : public System {
 public:
  explicit FileAccess(World& world);

  Files& Get() const { return *files_; }
  void Use(std::unique_ptr<Files> files) { files_ = std::move(files); }

 private:
  std::unique_ptr<Files> files_;
};

}  // namespace Engine
