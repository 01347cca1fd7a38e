#pragma once

#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "engine/base/error.h"
#include "framework/services/data_main/object_stream_format.h"

namespace Corvane {

/// The stream does not follow the binary format, or goes beyond what the reader accepts.
class ObjectStreamError : public Engine::Error {
 public:
  using Error::Error;
};

/// A primitive value as the stream gave it. Integers and booleans are in `integer`, floating
/// point in `real`, and the rest (characters, decimals, strings) in `text`.
struct StreamPrimitiveValue {
  StreamPrimitive type = StreamPrimitive::Null;
  std::int64_t integer = 0;
  double real = 0;
  std::string text;
};

struct StreamNull {};

/// A member or element that stands for the object of that id.
struct StreamReference {
  std::int32_t id = 0;
};

/// What a member or an element holds. Objects written inline are kept by their id, so they are
/// references here as well.
using StreamValue = std::variant<StreamNull, StreamPrimitiveValue, StreamReference>;

/// An object of a class: only its name and its members, by name, in the order written.
struct StreamClass {
  std::string name;
  std::vector<std::string> memberNames;
  std::vector<StreamValue> values;

  /// Null if there is no member of that name.
  const StreamValue* Member(std::string_view member) const;
};

struct StreamArray {
  std::vector<StreamValue> elements;
};

struct StreamString {
  std::string text;
};

using StreamObject = std::variant<StreamClass, StreamArray, StreamString>;

/// The objects of a stream by id, and which is the root. Nothing of a class the stream names is
/// ever made: what it says stays data for the caller to interpret.
struct StreamGraph {
  std::int32_t rootId = 0;
  std::map<std::int32_t, StreamObject> objects;

  /// The object a value stands for; null for a null value, a primitive or a dangling reference.
  const StreamObject* Resolve(const StreamValue& value) const;
};

/// Reads a whole stream, from its header to its end record. Every length, count and depth is
/// held within the size of the stream, and anything malformed throws `ObjectStreamError`.
StreamGraph ReadObjectStream(std::span<const std::uint8_t> stream);

}  // namespace Corvane
