#include "framework/services/data_main/object_stream_reader.h"

#include <bit>
#include <cstring>
#include <optional>
#include <set>

namespace Corvane {
namespace {

/// Inline records nest no deeper than this. The store's own graph needs four levels.
constexpr int kMaxDepth = 32;

/// How the members of one class are laid out; shared by later records of the same class.
struct ClassLayout {
  std::string name;
  std::vector<std::string> memberNames;
  /// Empty when the record carries no member types: each member is then a record of its own.
  std::vector<StreamBinaryType> types;
  /// For primitive members, which primitive.
  std::vector<StreamPrimitive> primitives;
};

class Reader {
 public:
  explicit Reader(std::span<const std::uint8_t> stream) : stream_(stream) {}

  StreamGraph Read() {
    if (Record() != StreamRecord::SerializedStreamHeader) Fail("the stream has no header");
    graph_.rootId = Int32();
    Int32();  // The header id, which nothing uses.
    const std::int32_t major = Int32();
    const std::int32_t minor = Int32();
    if (major != 1 || minor != 0) Fail("version {}.{} of the format is not known", major, minor);

    while (true) {
      const StreamRecord record = Record();
      if (record == StreamRecord::MessageEnd) break;
      if (record == StreamRecord::BinaryLibrary) {
        Library();
        continue;
      }
      if (!IsObject(record)) Fail("a record of kind {} stands outside any object", Number(record));
      ObjectRecord(record, 0);
    }
    if (graph_.objects.find(graph_.rootId) == graph_.objects.end()) Fail("the root is missing");
    return std::move(graph_);
  }

 private:
  template <class... Args>
  [[noreturn]] void Fail(fmt::format_string<Args...> format, Args&&... args) const {
    throw ObjectStreamError("byte {}: {}", at_, fmt::format(format, std::forward<Args>(args)...));
  }

  static int Number(StreamRecord record) { return static_cast<int>(record); }

  std::size_t Left() const { return stream_.size() - at_; }

  std::span<const std::uint8_t> Take(std::size_t count) {
    if (count > Left()) Fail("the stream ends early");
    const auto taken = stream_.subspan(at_, count);
    at_ += count;
    return taken;
  }

  std::uint64_t Unsigned(std::size_t bytes) {
    std::uint64_t value = 0;
    const auto taken = Take(bytes);
    for (std::size_t i = 0; i < bytes; ++i) value |= std::uint64_t{taken[i]} << (8 * i);
    return value;
  }

  std::uint8_t Byte() { return static_cast<std::uint8_t>(Unsigned(1)); }
  std::int32_t Int32() {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(Unsigned(4)));
  }
  StreamRecord Record() { return static_cast<StreamRecord>(Byte()); }

  /// A count or length: not negative, and no more than the stream could hold.
  std::size_t Count(std::string_view what) {
    const std::int32_t count = Int32();
    if (count < 0 || static_cast<std::size_t>(count) > stream_.size()) {
      Fail("{} {} cannot be", what, count);
    }
    return static_cast<std::size_t>(count);
  }

  std::string String() {
    std::uint32_t length = 0;
    for (int group = 0;; ++group) {
      if (group == 5) Fail("a string's length runs on");
      const std::uint8_t byte = Byte();
      length |= static_cast<std::uint32_t>(byte & 0x7f) << (7 * group);
      if ((byte & 0x80) == 0) break;
    }
    const auto bytes = Take(length);
    return {bytes.begin(), bytes.end()};
  }

  static bool IsObject(StreamRecord record) {
    switch (record) {
      case StreamRecord::ClassWithId:
      case StreamRecord::SystemClassWithMembers:
      case StreamRecord::ClassWithMembers:
      case StreamRecord::SystemClassWithMembersAndTypes:
      case StreamRecord::ClassWithMembersAndTypes:
      case StreamRecord::BinaryObjectString:
      case StreamRecord::BinaryArray:
      case StreamRecord::ArraySinglePrimitive:
      case StreamRecord::ArraySingleObject:
      case StreamRecord::ArraySingleString:
        return true;
      default:
        return false;
    }
  }

  void Library() {
    const std::int32_t id = Int32();
    String();
    if (!libraries_.insert(id).second) Fail("library {} is defined twice", id);
  }

  void RequireLibrary(std::int32_t id) {
    if (!libraries_.contains(id)) Fail("library {} is not defined before its use", id);
  }

  StreamPrimitive PrimitiveType() {
    const auto type = static_cast<StreamPrimitive>(Byte());
    switch (type) {
      case StreamPrimitive::Boolean:
      case StreamPrimitive::Byte:
      case StreamPrimitive::Char:
      case StreamPrimitive::Decimal:
      case StreamPrimitive::Double:
      case StreamPrimitive::Int16:
      case StreamPrimitive::Int32:
      case StreamPrimitive::Int64:
      case StreamPrimitive::SByte:
      case StreamPrimitive::Single:
      case StreamPrimitive::TimeSpan:
      case StreamPrimitive::DateTime:
      case StreamPrimitive::UInt16:
      case StreamPrimitive::UInt32:
      case StreamPrimitive::UInt64:
        return type;
      default:
        Fail("primitive type {} is not known", static_cast<int>(type));
    }
  }

  /// A primitive's raw value, which follows no record byte of its own.
  StreamPrimitiveValue Primitive(StreamPrimitive type) {
    StreamPrimitiveValue value{.type = type};
    const auto signedOf = [](std::uint64_t bits, int size) {
      const int unused = 64 - 8 * size;
      return static_cast<std::int64_t>(bits << unused) >> unused;
    };
    switch (type) {
      case StreamPrimitive::Boolean:
        value.integer = Byte() != 0 ? 1 : 0;
        break;
      case StreamPrimitive::Byte:
        value.integer = Byte();
        break;
      case StreamPrimitive::SByte:
        value.integer = signedOf(Unsigned(1), 1);
        break;
      case StreamPrimitive::Int16:
        value.integer = signedOf(Unsigned(2), 2);
        break;
      case StreamPrimitive::UInt16:
        value.integer = static_cast<std::int64_t>(Unsigned(2));
        break;
      case StreamPrimitive::Int32:
        value.integer = signedOf(Unsigned(4), 4);
        break;
      case StreamPrimitive::UInt32:
        value.integer = static_cast<std::int64_t>(Unsigned(4));
        break;
      case StreamPrimitive::Int64:
      case StreamPrimitive::UInt64:
      case StreamPrimitive::TimeSpan:
      case StreamPrimitive::DateTime:
        value.integer = static_cast<std::int64_t>(Unsigned(8));
        break;
      case StreamPrimitive::Single:
        value.real = std::bit_cast<float>(static_cast<std::uint32_t>(Unsigned(4)));
        break;
      case StreamPrimitive::Double:
        value.real = std::bit_cast<double>(Unsigned(8));
        break;
      case StreamPrimitive::Char:
        value.text = Utf8Char();
        break;
      case StreamPrimitive::Decimal:
      case StreamPrimitive::String:
        value.text = String();
        break;
      case StreamPrimitive::Null:
        Fail("a primitive value cannot be of type null");
    }
    return value;
  }

  std::string Utf8Char() {
    const std::uint8_t first = stream_.size() > at_ ? stream_[at_] : 0;
    const std::size_t size = first < 0x80 ? 1 : first >= 0xf0 ? 4 : first >= 0xe0 ? 3 : 2;
    const auto bytes = Take(size);
    return {bytes.begin(), bytes.end()};
  }

  /// The member types of a record that has them, with their extra information.
  void MemberTypes(ClassLayout& layout) {
    const std::size_t count = layout.memberNames.size();
    layout.types.resize(count);
    layout.primitives.assign(count, StreamPrimitive::Null);
    for (StreamBinaryType& type : layout.types) {
      type = static_cast<StreamBinaryType>(Byte());
      if (static_cast<int>(type) > static_cast<int>(StreamBinaryType::PrimitiveArray)) {
        Fail("binary type {} is not known", static_cast<int>(type));
      }
    }
    for (std::size_t i = 0; i < count; ++i) AdditionalInfo(layout.types[i], layout.primitives[i]);
  }

  void AdditionalInfo(StreamBinaryType type, StreamPrimitive& primitive) {
    switch (type) {
      case StreamBinaryType::Primitive:
      case StreamBinaryType::PrimitiveArray:
        primitive = PrimitiveType();
        break;
      case StreamBinaryType::SystemClass:
        String();
        break;
      case StreamBinaryType::Class:
        String();
        RequireLibrary(Int32());
        break;
      default:
        break;
    }
  }

  void ClassInfo(ClassLayout& layout, std::int32_t& id) {
    id = Int32();
    layout.name = String();
    const std::size_t count = Count("a member count of");
    layout.memberNames.reserve(count);
    for (std::size_t i = 0; i < count; ++i) layout.memberNames.push_back(String());
  }

  void Store(std::int32_t id, StreamObject object) {
    if (!graph_.objects.emplace(id, std::move(object)).second) Fail("id {} is used twice", id);
  }

  /// An object record whose kind byte has been read. Returns its id.
  std::int32_t ObjectRecord(StreamRecord record, int depth) {
    if (depth > kMaxDepth) Fail("objects nest too deeply");
    switch (record) {
      case StreamRecord::ClassWithId: {
        const std::int32_t id = Int32();
        const std::int32_t metadataId = Int32();
        const auto layout = layouts_.find(metadataId);
        if (layout == layouts_.end()) Fail("class {} is not described before its use", metadataId);
        // Copied, since reading the members may add layouts.
        const ClassLayout shared = layout->second;
        ClassValues(id, shared, depth);
        return id;
      }
      case StreamRecord::SystemClassWithMembers:
      case StreamRecord::ClassWithMembers:
      case StreamRecord::SystemClassWithMembersAndTypes:
      case StreamRecord::ClassWithMembersAndTypes: {
        ClassLayout layout;
        std::int32_t id = 0;
        ClassInfo(layout, id);
        const bool hasTypes = record == StreamRecord::SystemClassWithMembersAndTypes ||
                              record == StreamRecord::ClassWithMembersAndTypes;
        if (hasTypes) MemberTypes(layout);
        if (record == StreamRecord::ClassWithMembers ||
            record == StreamRecord::ClassWithMembersAndTypes) {
          RequireLibrary(Int32());
        }
        if (!layouts_.emplace(id, layout).second) Fail("class record {} is given twice", id);
        ClassValues(id, layout, depth);
        return id;
      }
      case StreamRecord::BinaryObjectString: {
        const std::int32_t id = Int32();
        Store(id, StreamString{String()});
        return id;
      }
      case StreamRecord::BinaryArray:
        return BinaryArray(depth);
      case StreamRecord::ArraySinglePrimitive: {
        const std::int32_t id = Int32();
        const std::size_t length = Count("an array length of");
        const StreamPrimitive type = PrimitiveType();
        StreamArray array;
        array.elements.reserve(std::min(length, Left()));
        for (std::size_t i = 0; i < length; ++i) array.elements.emplace_back(Primitive(type));
        Store(id, std::move(array));
        return id;
      }
      case StreamRecord::ArraySingleObject:
      case StreamRecord::ArraySingleString: {
        const std::int32_t id = Int32();
        const std::size_t length = Count("an array length of");
        Store(id, StreamArray{Elements(length, std::nullopt, depth)});
        return id;
      }
      default:
        Fail("a record of kind {} is not an object", Number(record));
    }
  }

  void ClassValues(std::int32_t id, const ClassLayout& layout, int depth) {
    StreamClass object{.name = layout.name, .memberNames = layout.memberNames};
    object.values.reserve(layout.memberNames.size());
    for (std::size_t i = 0; i < layout.memberNames.size(); ++i) {
      if (!layout.types.empty() && layout.types[i] == StreamBinaryType::Primitive) {
        object.values.emplace_back(Primitive(layout.primitives[i]));
      } else {
        std::size_t nulls = 0;
        object.values.push_back(ValueRecord(depth + 1, nulls));
        if (nulls > 1) Fail("several nulls stand for one member");
      }
    }
    Store(id, std::move(object));
  }

  std::int32_t BinaryArray(int depth) {
    const std::int32_t id = Int32();
    const auto shape = static_cast<StreamArrayShape>(Byte());
    if (static_cast<int>(shape) > static_cast<int>(StreamArrayShape::RectangularOffset)) {
      Fail("array shape {} is not known", static_cast<int>(shape));
    }
    const std::size_t rank = Count("a rank of");
    if (rank == 0) Fail("an array has no dimension");
    // Every element takes a byte at least, or a share of a run of nulls: no array holds more
    // elements than the stream has bytes.
    std::size_t total = 1;
    for (std::size_t i = 0; i < rank; ++i) {
      const std::size_t length = Count("an array length of");
      if (length != 0 && total > stream_.size() / length) Fail("an array is too large");
      total *= length;
    }
    const bool hasOffsets = shape == StreamArrayShape::SingleOffset ||
                            shape == StreamArrayShape::JaggedOffset ||
                            shape == StreamArrayShape::RectangularOffset;
    if (hasOffsets) Take(4 * rank);

    const auto type = static_cast<StreamBinaryType>(Byte());
    if (static_cast<int>(type) > static_cast<int>(StreamBinaryType::PrimitiveArray)) {
      Fail("binary type {} is not known", static_cast<int>(type));
    }
    StreamPrimitive primitive = StreamPrimitive::Null;
    AdditionalInfo(type, primitive);
    const std::optional<StreamPrimitive> raw =
        type == StreamBinaryType::Primitive ? std::optional(primitive) : std::nullopt;
    Store(id, StreamArray{Elements(total, raw, depth)});
    return id;
  }

  /// `length` elements: raw primitives if `primitive` is set, records otherwise.
  std::vector<StreamValue> Elements(std::size_t length, std::optional<StreamPrimitive> primitive,
                                    int depth) {
    std::vector<StreamValue> elements;
    elements.reserve(std::min(length, Left()));
    while (elements.size() < length) {
      if (primitive) {
        elements.emplace_back(Primitive(*primitive));
        continue;
      }
      std::size_t nulls = 0;
      StreamValue value = ValueRecord(depth + 1, nulls);
      if (nulls > length - elements.size()) Fail("more nulls than the array has room for");
      if (nulls == 0) nulls = 1;
      for (std::size_t i = 0; i < nulls; ++i) elements.push_back(value);
    }
    return elements;
  }

  /// The record of one member or element. A run of nulls is counted in `nulls`.
  StreamValue ValueRecord(int depth, std::size_t& nulls) {
    while (true) {
      const StreamRecord record = Record();
      switch (record) {
        case StreamRecord::BinaryLibrary:
          Library();  // It fills no slot: the value follows.
          continue;
        case StreamRecord::ObjectNull:
          return StreamNull{};
        case StreamRecord::ObjectNullMultiple256:
          nulls = Byte();
          return StreamNull{};
        case StreamRecord::ObjectNullMultiple:
          nulls = Count("a run of nulls of");
          return StreamNull{};
        case StreamRecord::MemberReference:
          return StreamReference{Int32()};
        case StreamRecord::MemberPrimitiveTyped:
          return Primitive(PrimitiveType());
        default:
          if (!IsObject(record)) Fail("a record of kind {} cannot stand here", Number(record));
          return StreamReference{ObjectRecord(record, depth)};
      }
    }
  }

  std::span<const std::uint8_t> stream_;
  std::size_t at_ = 0;
  StreamGraph graph_;
  std::map<std::int32_t, ClassLayout> layouts_;
  std::set<std::int32_t> libraries_;
};

}  // namespace

const StreamValue* StreamClass::Member(std::string_view member) const {
  for (std::size_t i = 0; i < memberNames.size() && i < values.size(); ++i) {
    if (memberNames[i] == member) return &values[i];
  }
  return nullptr;
}

const StreamObject* StreamGraph::Resolve(const StreamValue& value) const {
  const auto* reference = std::get_if<StreamReference>(&value);
  if (reference == nullptr) return nullptr;
  const auto found = objects.find(reference->id);
  return found == objects.end() ? nullptr : &found->second;
}

StreamGraph ReadObjectStream(std::span<const std::uint8_t> stream) { return Reader(stream).Read(); }

}  // namespace Corvane
