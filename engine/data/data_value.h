#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/error.h"

namespace Engine {

/// A fault in a data file. Its message already names the file and the place.
class DataError : public Error {
 public:
  using Error::Error;
};

/// One value of a JSON file, which remembers where it was written. Members keep their file order.
/// Asking for the wrong kind throws a `DataError`.
class DataValue {
 public:
  enum class Kind { Null, Bool, Number, Text, List, Record };

  /// Throws a `DataError` for anything but well-formed JSON with unique keys.
  static DataValue Parse(std::string_view json, const std::string& fileName);

  Kind GetKind() const { return kind_; }
  bool Is(Kind kind) const { return kind_ == kind; }

  bool AsBool() const;
  int AsInt() const;
  float AsFloat() const;
  const std::string& AsText() const;
  const std::vector<DataValue>& AsList() const;
  /// The members, each of which has its `Key`.
  const std::vector<DataValue>& AsRecord() const;

  /// The name that this value has in its record.
  const std::string& Key() const { return key_; }
  /// The record's member of that name, or null.
  const DataValue* Find(std::string_view key) const;
  const DataValue& Require(std::string_view key) const;
  /// Throws for a member whose name is not among those given.
  void AllowOnly(std::initializer_list<std::string_view> keys) const;

  /// "scenes/level_01.json:12"
  std::string Place() const;
  /// Throws a `DataError` that names the file, the line and the key.
  [[noreturn]] void Fail(const std::string& message) const;

 private:
  friend class DataBuilder;

  void Expect(Kind kind) const;

  Kind kind_ = Kind::Null;
  int line_ = 0;
  double number_ = 0;
  std::string text_;
  std::string key_;
  std::vector<DataValue> items_;
  std::shared_ptr<const std::string> file_;
};

}  // namespace Engine
