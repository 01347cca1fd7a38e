#include "engine/storage/preferences.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <nlohmann/json.hpp>
#include <system_error>

#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/scene/world.h"
#include "engine/storage/files.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

// The file keeps the three kinds apart, so that 3 and 3.0 come back as what they were stored as.
constexpr const char* kInts = "ints";
constexpr const char* kFloats = "floats";
constexpr const char* kStrings = "strings";

[[noreturn]] void ThrowSystemError(const std::string& what, const fs::path& path) {
  throw Error("{} \"{}\": {}", what, path.string(), std::strerror(errno));
}

/// A file descriptor that closes itself; closing by hand reports a failure.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  int Get() const { return fd_; }
  bool Close() { return ::close(std::exchange(fd_, -1)) == 0; }

 private:
  int fd_;
};

/// Puts `text` at `path` so that a crash at any moment leaves either the old file or the new one:
/// the text goes to a temporary beside it, reaches the disk, and is then renamed over the old.
void WriteAtomically(const fs::path& path, const std::string& text) {
  const fs::path folder = path.parent_path().empty() ? fs::path(".") : path.parent_path();
  std::error_code error;
  fs::create_directories(folder, error);
  if (error) throw Error("cannot make the folder \"{}\": {}", folder.string(), error.message());

  fs::path temporary = path;
  temporary += ".new";
  {
    // Never waits on a named pipe in the way: the write fails instead.
    Descriptor file(
        ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NONBLOCK | O_CLOEXEC, 0644));
    if (file.Get() < 0) ThrowSystemError("cannot write", temporary);
    const char* data = text.data();
    std::size_t left = text.size();
    while (left > 0) {
      const ssize_t written = ::write(file.Get(), data, left);
      if (written < 0 && errno == EINTR) continue;
      if (written <= 0) {
        const int cause = errno;
        ::unlink(temporary.c_str());
        errno = cause;
        ThrowSystemError("cannot write", temporary);
      }
      data += written;
      left -= static_cast<std::size_t>(written);
    }
    if (::fsync(file.Get()) != 0 || !file.Close()) {
      const int cause = errno;
      ::unlink(temporary.c_str());
      errno = cause;
      ThrowSystemError("cannot write", temporary);
    }
  }
  if (::rename(temporary.c_str(), path.c_str()) != 0) {
    const int cause = errno;
    ::unlink(temporary.c_str());
    errno = cause;
    ThrowSystemError("cannot replace", path);
  }
  // The rename itself lives in the folder, which must reach the disk too.
  Descriptor directory(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NONBLOCK | O_CLOEXEC));
  if (directory.Get() < 0 || ::fsync(directory.Get()) != 0) ThrowSystemError("cannot sync", folder);
}

bool FitsInt(const Json& value) {
  if (value.is_number_unsigned()) {
    return value.get<std::uint64_t>() <= std::uint64_t{std::numeric_limits<int>::max()};
  }
  const auto number = value.get<std::int64_t>();
  return number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max();
}

bool FitsFloat(const Json& value) {
  return std::abs(value.get<double>()) <= double{std::numeric_limits<float>::max()};
}

/// Larger files are not preferences.
constexpr std::size_t kLargestFile = 16 << 20;

fs::path FileIn(const fs::path& folder) {
  return folder.empty() ? fs::path() : folder / Preferences::kFileName;
}

}  // namespace

Preferences::Preferences(World& world) : Preferences(FileIn(world.DataFolder())) {}

Preferences::Preferences(std::filesystem::path file) : file_(std::move(file)) {
  if (file_.empty()) return;
  try {
    Read();
  } catch (const std::exception& error) {
    values_.clear();
    PosixFiles files;
    try {
      const fs::path broken = MoveAside(files, file_);
      // A damaged file is a fault of the disk, which the game gets over: a warning, as for the
      // saved game's own files.
      Log::Warning(
          "\"{}\" cannot be read ({}); it is kept as \"{}\", and the preferences start empty",
          file_.string(), error.what(), broken.string());
    } catch (const FileError& aside) {
      Log::Warning("\"{}\" cannot be read ({}), nor moved aside ({}); the preferences start empty",
                   file_.string(), error.what(), aside.what());
    }
  }
}

void Preferences::Read() {
  PosixFiles files;
  if (files.KindOf(file_) == FileKind::None) return;
  // Refuses a folder or a named pipe in the file's place at once, without waiting on it.
  const std::vector<std::uint8_t> text = ReadWholeFile(files, file_, kLargestFile);

  const Json json = Json::parse(text.begin(), text.end());
  if (!json.is_object()) throw Error("the file holds no object");
  for (const auto& [section, entries] : json.items()) {
    if (!entries.is_object()) throw Error("\"{}\" is not an object", section);
    for (const auto& [key, value] : entries.items()) {
      // A number that its kind cannot hold is of the wrong kind too: kept, it would turn into
      // another value, or into an infinity that cannot be written back.
      if (section == kInts && value.is_number_integer() && FitsInt(value)) {
        values_[key] = value.get<int>();
      } else if (section == kFloats && value.is_number() && FitsFloat(value)) {
        values_[key] = value.get<float>();
      } else if (section == kStrings && value.is_string()) {
        values_[key] = value.get<std::string>();
      } else {
        throw Error("\"{}\" in \"{}\" has a value of the wrong kind", key, section);
      }
    }
  }
}

void Preferences::Commit(Values values) {
  if (!file_.empty()) {
    Json json = {{kInts, Json::object()}, {kFloats, Json::object()}, {kStrings, Json::object()}};
    for (const auto& [key, value] : values) {
      if (const int* number = std::get_if<int>(&value)) json[kInts][key] = *number;
      if (const float* number = std::get_if<float>(&value)) json[kFloats][key] = *number;
      if (const auto* text = std::get_if<std::string>(&value)) json[kStrings][key] = *text;
    }
    WriteAtomically(file_, json.dump(2) + "\n");
  }
  values_ = std::move(values);
}

void Preferences::Set(std::string_view key, Value value) {
  const auto found = values_.find(key);
  if (found != values_.end() && found->second == value) return;
  Values changed = values_;
  changed.insert_or_assign(std::string(key), std::move(value));
  Commit(std::move(changed));
}

int Preferences::GetInt(std::string_view key, int fallback) const {
  const auto found = values_.find(key);
  const int* value = found != values_.end() ? std::get_if<int>(&found->second) : nullptr;
  return value != nullptr ? *value : fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback) const {
  const auto found = values_.find(key);
  const float* value = found != values_.end() ? std::get_if<float>(&found->second) : nullptr;
  return value != nullptr ? *value : fallback;
}

std::string Preferences::GetString(std::string_view key, const std::string& fallback) const {
  const auto found = values_.find(key);
  const auto* value = found != values_.end() ? std::get_if<std::string>(&found->second) : nullptr;
  return value != nullptr ? *value : fallback;
}

void Preferences::SetInt(std::string_view key, int value) { Set(key, value); }

void Preferences::SetFloat(std::string_view key, float value) {
  if (!std::isfinite(value)) throw Error("the preference \"{}\" cannot be {}", key, value);
  Set(key, value);
}

void Preferences::SetString(std::string_view key, std::string value) { Set(key, std::move(value)); }

std::optional<int> Preferences::FindInt(std::string_view key) const {
  const auto found = values_.find(key);
  const int* value = found != values_.end() ? std::get_if<int>(&found->second) : nullptr;
  return value != nullptr ? std::optional(*value) : std::nullopt;
}

bool Preferences::Restore() {
  if (file_.empty() || values_.empty()) return false;
  std::error_code error;
  if (fs::symlink_status(file_, error).type() != fs::file_type::not_found) return false;
  Commit(values_);
  return true;
}

bool Preferences::HasKey(std::string_view key) const { return values_.contains(key); }

void Preferences::DeleteKey(std::string_view key) {
  const auto found = values_.find(key);
  if (found == values_.end()) return;
  Values changed = values_;
  changed.erase(std::string(key));
  Commit(std::move(changed));
}

void Preferences::DeleteAll() {
  if (!values_.empty()) Commit({});
}

}  // namespace Engine
