#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/storage/files.h"

namespace Tests {

using Bytes = std::vector<std::uint8_t>;

/// What is at a path: a file with its contents, or something else that file operations meet.
struct DiskEntry {
  /// `Locked` is a file that cannot be read, as one without the permission.
  enum class Kind { File, Folder, Pipe, LinkLoop, Locked };

  DiskEntry(Bytes contents = {})
      : bytes(std::move(contents)) {}  // NOLINT(google-explicit-constructor)
  static DiskEntry Of(Kind kind) {
    DiskEntry entry;
    entry.kind = kind;
    return entry;
  }

  Kind kind = Kind::File;
  Bytes bytes;
  auto operator<=>(const DiskEntry&) const = default;
};
/// What is on the disk, by path.
using DiskImage = std::map<std::string, DiskEntry>;

/// What a save meets when the power goes: nothing after it runs.
struct PowerCut {};

/// A disk in memory that knows what a crash would leave, and fails one chosen operation.
///
/// A file's contents survive a crash as they were when last flushed. The folder's entries survive
/// as they were when the folder was last flushed, with any number of the changes made since, in
/// the order they were made.
class MemoryDisk {
 public:
  enum class Failure { DiskFull, PowerCut };

  /// The operation, counted from 1, that fails; 0 for none. A failed write writes half first.
  int failAt = 0;
  Failure failure = Failure::DiskFull;
  /// Operations so far.
  int operations = 0;
  /// Names of operations ("move", "write"...) whose next one fails with `failure`, each once.
  std::vector<std::string> failNext;

  /// Makes the disk hold exactly these entries, all of them flushed.
  void Reset(const DiskImage& files);
  DiskImage Live() const;
  /// Every state that a crash at this moment could leave.
  std::vector<DiskImage> CrashImages() const;

  /// A view that a world can own while the disk outlives it.
  std::unique_ptr<Engine::Files> View();

 private:
  friend class MemoryDiskView;
  friend class MemoryDiskFile;

  struct Node {
    DiskEntry::Kind kind = DiskEntry::Kind::File;
    Bytes contents;
    Bytes flushed;
  };
  using Folder = std::map<std::string, std::shared_ptr<Node>>;
  struct Change {
    std::string from;  ///< Empty for a new name.
    std::string to;    ///< Empty for a deleted one.
    std::shared_ptr<Node> node;
  };

  /// Counts an operation, and fails it if it is the chosen one.
  void Operation(const std::string& what, const std::string& path);
  /// Whether the operation just counted fails, which it then uses up.
  bool IsFailing(const std::string& what);
  /// Whether the next operation of that name will fail.
  bool WillFail(const std::string& what) const;
  void Change(std::string from, std::string to, std::shared_ptr<Node> node);
  static void Apply(Folder& folder, const struct Change& change);
  /// Throws as the system would where a file operation meets what is not a regular file.
  static void RequireFile(const Node& node, const std::string& what, const std::string& path);

  Folder live_;
  Folder flushed_;
  std::vector<struct Change> changes_;  ///< Since the folder was last flushed.
};

}  // namespace Tests
