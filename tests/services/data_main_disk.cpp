/*
 * Simulates a disk in memory for tests of saving, with failures on demand and the states a power
 * cut could leave. Callers work through a view and the file objects it opens, and both report
 * their calls to the disk, which counts them and may throw. Names and contents become durable
 * separately: flushing a file keeps its bytes, flushing a folder keeps the creations, moves and
 * deletions so far. The crash images combine the two.
 */
#include "tests/services/data_main_disk.h"

#include <algorithm>

namespace Tests {

using Engine::FileError;
namespace fs = std::filesystem;

namespace {

DiskEntry Entry(const auto& node, const Bytes& contents) {
  DiskEntry entry(contents);
  entry.kind = node.kind;
  return entry;
}

}  // namespace

// A handle shares the node and not the path's entry, so it goes on working after the file is moved
// or deleted; the path serves only for messages.
class MemoryDiskFile final : public Engine::WritableFile, public Engine::ReadableFile {
 public:
  MemoryDiskFile(MemoryDisk& disk, std::string path, std::shared_ptr<MemoryDisk::Node> node)
      : disk_(disk), path_(std::move(path)), node_(std::move(node)) {}

  void Write(std::span<const std::uint8_t> bytes) override {
    // Asked before Operation, which throws: of 10 bytes, 5 are stored and then the write fails.
    if (disk_.WillFail("write")) {
      // A full disk takes what fits.
      node_->contents.insert(node_->contents.end(), bytes.begin(),
                             bytes.begin() + static_cast<std::ptrdiff_t>(bytes.size() / 2));
    }
    disk_.Operation("write", path_);
    node_->contents.insert(node_->contents.end(), bytes.begin(), bytes.end());
  }

  void Flush() override {
    disk_.Operation("flush", path_);
    // Reached only if the operation did not fail; until then a crash shows the bytes of the flush
    // before.
    node_->flushed = node_->contents;
  }

  std::size_t Read(std::span<std::uint8_t> buffer) override {
    disk_.Operation("read", path_);
    const std::size_t count = std::min(buffer.size(), node_->contents.size() - at_);
    std::copy_n(node_->contents.begin() + static_cast<std::ptrdiff_t>(at_), count, buffer.begin());
    at_ += count;
    return count;
  }

  void Close() override { disk_.Operation("close", path_); }

 private:
  MemoryDisk& disk_;
  std::string path_;
  std::shared_ptr<MemoryDisk::Node> node_;
  std::size_t at_ = 0;
};

class MemoryDiskView final : public Engine::Files {
 public:
  explicit MemoryDiskView(MemoryDisk& disk) : disk_(disk) {}

  std::unique_ptr<Engine::WritableFile> Create(const fs::path& path) override {
    disk_.Operation("create", path);
    // Operation comes first, because [] adds an empty entry for a new path, which must not stay
    // behind after a failure.
    auto& node = disk_.live_[path];
    if (node) {
      MemoryDisk::RequireFile(*node, "create", path);
      // Only the current contents go; the flushed bytes stay, so a crash before the next flush
      // brings the old file back.
      node->contents.clear();
    } else {
      node = std::make_shared<MemoryDisk::Node>();
      disk_.Change("", path, node);
    }
    return std::make_unique<MemoryDiskFile>(disk_, path, node);
  }

  std::unique_ptr<Engine::ReadableFile> Open(const fs::path& path) override {
    disk_.Operation("open", path);
    const auto found = disk_.live_.find(path);
    if (found == disk_.live_.end())
      throw FileError("cannot open \"{}\": no such file", path.string());
    MemoryDisk::RequireFile(*found->second, "open", path);
    return std::make_unique<MemoryDiskFile>(disk_, path, found->second);
  }

  Engine::FileKind KindOf(const fs::path& path) override {
    disk_.Operation("look for", path);
    const auto found = disk_.live_.find(path);
    if (found == disk_.live_.end()) return Engine::FileKind::None;
    switch (found->second->kind) {
      // A locked file is reported as a file; the refusal comes on opening it.
      case DiskEntry::Kind::File:
      case DiskEntry::Kind::Locked:
        return Engine::FileKind::File;
      case DiskEntry::Kind::Folder:
        return Engine::FileKind::Folder;
      default:
        return Engine::FileKind::Other;
    }
  }

  void Delete(const fs::path& path) override {
    disk_.Operation("delete", path);
    const auto found = disk_.live_.find(path);
    if (found == disk_.live_.end()) return;
    if (found->second->kind == DiskEntry::Kind::Folder) {
      throw FileError("cannot delete \"{}\": Is a directory", path.string());
    }
    disk_.live_.erase(found);
    disk_.Change(path, "", nullptr);
  }

  void Move(const fs::path& from, const fs::path& to) override {
    disk_.Operation("move", from);
    const auto found = disk_.live_.find(from);
    if (found == disk_.live_.end())
      throw FileError("cannot move \"{}\": no such file", from.string());
    // The node is copied out before the erase, which ends the iterator. Erasing before assigning
    // also lets a move onto the same path keep its file.
    const auto node = found->second;
    // A folder and anything else cannot take each other's place.
    const auto target = disk_.live_.find(to);
    if (target != disk_.live_.end() && (target->second->kind == DiskEntry::Kind::Folder) !=
                                           (node->kind == DiskEntry::Kind::Folder)) {
      throw FileError("cannot move \"{}\": Is a directory, or is not one", from.string());
    }
    disk_.live_.erase(found);
    disk_.live_[to] = node;
    // The move carries its node as it is: contents not flushed are missing after a crash, even
    // under the new name.
    disk_.Change(from, to, node);
  }

  void CreateFolder(const fs::path& folder) override { disk_.Operation("make", folder); }

  void SyncFolder(const fs::path& folder) override {
    disk_.Operation("flush the folder", folder);
    // Both maps share the nodes, so this settles the names of the whole disk, whichever folder is
    // given, and leaves unflushed bytes unflushed.
    disk_.flushed_ = disk_.live_;
    disk_.changes_.clear();
  }

 private:
  MemoryDisk& disk_;
};

void MemoryDisk::Reset(const DiskImage& files) {
  live_.clear();
  for (const auto& [path, entry] : files) {
    live_[path] = std::make_shared<Node>(Node{entry.kind, entry.bytes, entry.bytes});
  }
  flushed_ = live_;
  changes_.clear();
}

DiskImage MemoryDisk::Live() const {
  DiskImage image;
  for (const auto& [path, node] : live_) image[path] = Entry(*node, node->contents);
  return image;
}

// Name changes reach the disk in order, so n pending ones give n + 1 images. Creating a and then
// moving it to b gives three: neither name, a alone, b alone.
std::vector<DiskImage> MemoryDisk::CrashImages() const {
  std::vector<DiskImage> images;
  Folder folder = flushed_;
  for (std::size_t applied = 0;; ++applied) {
    DiskImage& image = images.emplace_back();
    for (const auto& [path, node] : folder) image[path] = Entry(*node, node->flushed);
    if (applied == changes_.size()) break;
    Apply(folder, changes_[applied]);
  }
  return images;
}

std::unique_ptr<Engine::Files> MemoryDisk::View() {
  return std::make_unique<MemoryDiskView>(*this);
}

bool MemoryDisk::WillFail(const std::string& what) const {
  // One ahead, as Operation raises the count before it compares; nothing is used up here.
  return operations + 1 == failAt ||
         std::find(failNext.begin(), failNext.end(), what) != failNext.end();
}

bool MemoryDisk::IsFailing(const std::string& what) {
  // A hit by number leaves the named failures in place; a named one is removed and so fails a
  // single call.
  if (operations == failAt) return true;
  const auto named = std::find(failNext.begin(), failNext.end(), what);
  if (named == failNext.end()) return false;
  failNext.erase(named);
  return true;
}

void MemoryDisk::Operation(const std::string& what, const std::string& path) {
  ++operations;
  if (!IsFailing(what)) return;
  if (failure == Failure::PowerCut) throw PowerCut{};
  throw FileError("cannot {} \"{}\": no space left on the disk", what, path);
}

void MemoryDisk::RequireFile(const Node& node, const std::string& what, const std::string& path) {
  if (node.kind == DiskEntry::Kind::File) return;
  // Opening never waits: a pipe with no writer, or no reader, is refused at once, as is a loop.
  const char* cause = node.kind == DiskEntry::Kind::Folder   ? "Is a directory"
                      : node.kind == DiskEntry::Kind::Pipe   ? "it is not a regular file"
                      : node.kind == DiskEntry::Kind::Locked ? "Permission denied"
                                                             : "Too many levels of symbolic links";
  throw FileError("cannot {} \"{}\": {}", what, path, cause);
}

void MemoryDisk::Change(std::string from, std::string to, std::shared_ptr<Node> node) {
  changes_.push_back({std::move(from), std::move(to), std::move(node)});
}

void MemoryDisk::Apply(Folder& folder, const struct Change& change) {
  // An empty from is a creation and an empty to a deletion; a move has both and takes the old name
  // away first.
  if (!change.from.empty()) folder.erase(change.from);
  if (!change.to.empty()) folder[change.to] = change.node;
}

}  // namespace Tests
