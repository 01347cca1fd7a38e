/*
 * Gives checked access to a parsed value. The As getters first compare the stored kind with the
 * one asked for and throw on a mismatch, so the wrong storage is never read. The kind matters
 * because booleans and numbers share `number_`, and lists and records share `items_`. Lookups by
 * key go through AsRecord, and faults leave through Fail, which puts the place and the key in
 * front of the message.
 */
#include "engine/data/data_value.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Engine {
namespace {

std::string_view Describe(DataValue::Kind kind) {
  switch (kind) {
    case DataValue::Kind::Null:
      return "null";
    case DataValue::Kind::Bool:
      return "true or false";
    case DataValue::Kind::Number:
      return "a number";
    case DataValue::Kind::Text:
      return "text";
    case DataValue::Kind::List:
      return "a list";
    case DataValue::Kind::Record:
      return "a record";
  }
  return "?";
}

}  // namespace

void DataValue::Expect(Kind kind) const {
  if (kind_ != kind) Fail(fmt::format("expected {}, found {}", Describe(kind), Describe(kind_)));
}

bool DataValue::AsBool() const {
  Expect(Kind::Bool);
  return number_ != 0;
}

// Accepts 3 and 3.0 alike, but not 3.5. The range is checked before the cast, since casting a
// double that does not fit an int is undefined.
int DataValue::AsInt() const {
  Expect(Kind::Number);
  if (number_ != std::trunc(number_)) Fail("expected a whole number");
  if (number_ < std::numeric_limits<int>::min() || number_ > std::numeric_limits<int>::max()) {
    Fail("the number is too large");
  }
  return static_cast<int>(number_);
}

float DataValue::AsFloat() const {
  Expect(Kind::Number);
  if (std::abs(number_) > std::numeric_limits<float>::max()) Fail("the number is too large");
  return static_cast<float>(number_);
}

const std::string& DataValue::AsText() const {
  Expect(Kind::Text);
  return text_;
}

const std::vector<DataValue>& DataValue::AsList() const {
  Expect(Kind::List);
  return items_;
}

const std::vector<DataValue>& DataValue::AsRecord() const {
  Expect(Kind::Record);
  return items_;
}

// Scans the members in file order. A value that is no record throws here, so null only means that
// the key is absent. The pointer leads into `items_` and lives no longer than this value.
const DataValue* DataValue::Find(std::string_view key) const {
  for (const DataValue& member : AsRecord()) {
    if (member.key_ == key) return &member;
  }
  return nullptr;
}

const DataValue& DataValue::Require(std::string_view key) const {
  const DataValue* member = Find(key);
  if (member == nullptr) Fail(fmt::format("\"{}\" is missing", key));
  return *member;
}

void DataValue::AllowOnly(std::initializer_list<std::string_view> keys) const {
  for (const DataValue& member : AsRecord()) {
    // Fails on the member, not on the record, so the error shows the line and name of the stray
    // key.
    if (std::find(keys.begin(), keys.end(), member.key_) == keys.end()) member.Fail("unknown key");
  }
}

std::string DataValue::Place() const { return fmt::format("{}:{}", file_ ? *file_ : "?", line_); }

void DataValue::Fail(const std::string& message) const {
  // List items and the root carry no key, so only their place is named.
  if (key_.empty()) throw DataError("{}: {}", Place(), message);
  throw DataError("{}: \"{}\": {}", Place(), key_, message);
}

}  // namespace Engine
