#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "engine/scene/system.h"

namespace Engine {

class World;

/// A few small values by key that outlive the program: integers, floats and strings.
///
/// They live in "preferences.json" in the world's data folder. Every change is written through at
/// once, atomically: the file on disk is always the old whole or the new whole, because losing a
/// key such as the saved data's format version would wipe the player's progress. A world with no
/// data folder keeps them in memory.
class Preferences : public System {
 public:
  /// The file's name in the data folder.
  static constexpr const char* kFileName = "preferences.json";

  /// Reads the file, if there is one. A file that cannot be read, or anything else in its place, is
  /// moved aside to "preferences.json.broken" (or the first free "preferences.json.broken.N"),
  /// logged, and the store starts empty.
  explicit Preferences(World& world);
  /// Keeps the values in `file`, or in memory if it is empty.
  explicit Preferences(std::filesystem::path file);

  /// The value under `key`, or `fallback` if there is none or it is of another type.
  int GetInt(std::string_view key, int fallback = 0) const;
  float GetFloat(std::string_view key, float fallback = 0) const;
  std::string GetString(std::string_view key, const std::string& fallback = "") const;
  /// The integer under `key`; none if there is none or the value is of another kind.
  std::optional<int> FindInt(std::string_view key) const;

  /// Stores a value, replacing one of any type. If the file cannot be written, this throws and
  /// nothing changes, in memory or on disk.
  void SetInt(std::string_view key, int value);
  void SetFloat(std::string_view key, float value);
  void SetString(std::string_view key, std::string value);

  bool HasKey(std::string_view key) const;
  /// Removing a key that is not there does nothing.
  void DeleteKey(std::string_view key);
  void DeleteAll();
  /// Writes the values again if their file has gone, as when the data folder was removed while the
  /// program ran; says whether it did. Throws, as the setters do, if the file cannot be written.
  bool Restore();

  /// Where the values are kept; empty when in memory.
  const std::filesystem::path& File() const { return file_; }

 private:
  using Value = std::variant<int, float, std::string>;
  using Values = std::map<std::string, Value, std::less<>>;

  void Read();
  /// Writes `values` through and, once it is on disk, makes it the store's.
  void Commit(Values values);
  void Set(std::string_view key, Value value);

  std::filesystem::path file_;
  Values values_;
};

}  // namespace Engine
