/*
 * The saved variables are turned into a .NET binary serialization stream and back, as the object
 * graph of a dictionary from `DataMainPeremen` to `ST`. `WriteDataMainStream` emits the
 * dictionary, its comparer and an array of pairs; ids are fixed for these outer objects and
 * counted down for the inline ones. `ReadDataMainStream` has the bytes parsed into a
 * `StreamGraph`, then walks it from the root through `Pair` and `StoredValue`. A graph of the
 * wrong shape gives no store at all, while a value of an unusable type leaves just its own entry
 * empty.
 */
#include "framework/services/data_main/data_main_store.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

#include "framework/services/data_main/object_stream_reader.h"
#include "framework/services/data_main/object_stream_writer.h"

namespace Corvane {
namespace {

// The names the runtime that first wrote these files gave to the store's classes.
constexpr std::string_view kLibraryName =
    "Assembly-Corvane, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
// This name and `kValueName` are matched whole on reading as well as written, so changing either
// makes the stores already on disk unreadable.
constexpr std::string_view kKeyName = "Corvane.DataMainPeremen";
constexpr std::string_view kValueName = "Corvane.DataMainManager+ST";
constexpr std::string_view kDictionaryName =
    "System.Collections.Generic.Dictionary`2[[Corvane.DataMainPeremen, Assembly-Corvane, "
    "Version=0.0.0.0, Culture=neutral, PublicKeyToken=null],[Corvane.DataMainManager+ST, "
    "Assembly-Corvane, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null]]";
constexpr std::string_view kPairName =
    "System.Collections.Generic.KeyValuePair`2[[Corvane.DataMainPeremen, Assembly-Corvane, "
    "Version=0.0.0.0, Culture=neutral, PublicKeyToken=null],[Corvane.DataMainManager+ST, "
    "Assembly-Corvane, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null]]";
constexpr std::string_view kPairArrayName =
    "System.Collections.Generic.KeyValuePair`2[[Corvane.DataMainPeremen, Assembly-Corvane, "
    "Version=0.0.0.0, Culture=neutral, PublicKeyToken=null],[Corvane.DataMainManager+ST, "
    "Assembly-Corvane, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null]][]";
constexpr std::string_view kComparerName =
    "System.Collections.Generic.ObjectEqualityComparer`1[[Corvane.DataMainPeremen, "
    "Assembly-Corvane, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null]]";

// Any writer of the graph names the classes so; what follows may differ in its qualifiers.
constexpr std::string_view kDictionaryStart =
    "System.Collections.Generic.Dictionary`2[[Corvane.DataMainPeremen,";
constexpr std::string_view kPairStart =
    "System.Collections.Generic.KeyValuePair`2[[Corvane.DataMainPeremen,";
// Begins with the bracket that closes the key's type. It is searched for separately because the
// qualifiers between the prefixes above and this part may vary in length.
constexpr std::string_view kValueArgument = "],[Corvane.DataMainManager+ST,";

// The fixed ids are positive and the inline ones negative, so the two sets cannot meet.
constexpr std::int32_t kRootId = 1;
constexpr std::int32_t kComparerId = 2;
constexpr std::int32_t kArrayId = 3;
constexpr std::int32_t kLibraryId = 4;
/// Objects written inline take ids counting down from here, as in the samples.
constexpr std::int32_t kFirstInlineId = -5;

/// The bucket count of a dictionary that grew to hold `count` entries one by one.
std::int32_t HashSize(std::size_t count) {
  // The smallest listed size that holds the count is taken: 3 entries give 3, 4 give 7 and 20 give
  // 37. Above 431 the count itself is returned.
  constexpr std::array kSizes = {3, 7, 17, 37, 89, 197, 431};
  if (count == 0) return 0;
  for (const int size : kSizes) {
    if (count <= static_cast<std::size_t>(size)) return size;
  }
  return static_cast<std::int32_t>(count);
}

// The member `v` is declared as Object, so the value itself must say what it is: an absent one
// becomes a null record, and a primitive carries its type ahead of its bytes.
void WriteValue(ObjectStreamWriter& out, const std::optional<DataMainValue>& value,
                std::int32_t& nextId) {
  if (!value) {
    out.Kind(StreamRecord::ObjectNull);
    return;
  }
  std::visit(
      [&](const auto& v) {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::same_as<T, std::string>) {
          // A string is an object in this format and uses up an id; the other types leave `nextId`
          // as it was.
          out.Kind(StreamRecord::BinaryObjectString);
          out.Int32(nextId--);
          out.String(v);
        } else {
          out.Kind(StreamRecord::MemberPrimitiveTyped);
          if constexpr (std::same_as<T, std::int32_t>) {
            out.Kind(StreamPrimitive::Int32);
            out.Int32(v);
          } else if constexpr (std::same_as<T, float>) {
            out.Kind(StreamPrimitive::Single);
            out.Single(v);
          } else {
            // Only bool is left for this branch. A type added to `DataMainValue` needs a branch of
            // its own above, and a matching one in `StoredValue`.
            out.Kind(StreamPrimitive::Boolean);
            out.Byte(v ? 1 : 0);
          }
        }
      },
      *value);
}

// A pair, its key and its value take three ids in a row. The first pair gets -5, -6 and -7; the
// second starts at -8, or at -9 if the first one's value is a string.
void WritePair(ObjectStreamWriter& out, const DataMainStore::Entry& entry, bool isFirst,
               std::int32_t& nextId) {
  const std::int32_t pairId = nextId--;
  const std::int32_t keyId = nextId--;
  const std::int32_t valueId = nextId--;
  // The first pair describes its classes in full; the others share those descriptions.
  if (isFirst) {
    out.Kind(StreamRecord::SystemClassWithMembersAndTypes);
    out.ClassInfo(pairId, kPairName, {"key", "value"});
    // The kinds of both members come first, then the details of each in the same order: its class
    // name and the id of its library.
    out.Kind(StreamBinaryType::Class);
    out.Kind(StreamBinaryType::Class);
    out.String(kKeyName);
    out.Int32(kLibraryId);
    out.String(kValueName);
    out.Int32(kLibraryId);

    out.Kind(StreamRecord::ClassWithMembersAndTypes);
    out.ClassInfo(keyId, kKeyName, {"value__"});
    out.Kind(StreamBinaryType::Primitive);
    out.Kind(StreamPrimitive::Int32);
    out.Int32(kLibraryId);
    // The description of the key's class ends with the library id, so this is already the content
    // of `value__`.
    out.Int32(static_cast<std::int32_t>(entry.first));

    out.Kind(StreamRecord::ClassWithMembersAndTypes);
    out.ClassInfo(valueId, kValueName, {"v", "s"});
    out.Kind(StreamBinaryType::Object);
    out.Kind(StreamBinaryType::Primitive);
    out.Kind(StreamPrimitive::Int16);
    // The contents of `v` and `s` do not follow here: both branches share the two writes at the
    // end of the function, which keep the order of the names.
    out.Int32(kLibraryId);
  } else {
    // These are the ids that the first pair took. They hold only if that pair was written with
    // `isFirst` set and `nextId` still at `kFirstInlineId`.
    constexpr std::int32_t kPairClass = kFirstInlineId;
    constexpr std::int32_t kKeyClass = kFirstInlineId - 1;
    constexpr std::int32_t kValueClass = kFirstInlineId - 2;
    out.Kind(StreamRecord::ClassWithId);
    out.Int32(pairId);
    out.Int32(kPairClass);
    out.Kind(StreamRecord::ClassWithId);
    out.Int32(keyId);
    out.Int32(kKeyClass);
    out.Int32(static_cast<std::int32_t>(entry.first));
    out.Kind(StreamRecord::ClassWithId);
    out.Int32(valueId);
    out.Int32(kValueClass);
  }
  WriteValue(out, entry.second.v, nextId);
  out.Int16(entry.second.s);
}

// Reading: each step finds one part of the graph, or reports that this is not the store.

const StreamClass* ClassOf(const StreamGraph& graph, const StreamValue* value) {
  // A missing member comes in as null and goes out as null, so `Pair` can chain lookups and test
  // the results together.
  if (value == nullptr) return nullptr;
  return std::get_if<StreamClass>(graph.Resolve(*value));
}

// The type must match exactly: an Int16 is not taken for an Int32.
const StreamPrimitiveValue* PrimitiveOf(const StreamValue* value, StreamPrimitive type) {
  const auto* primitive = value == nullptr ? nullptr : std::get_if<StreamPrimitiveValue>(value);
  return primitive != nullptr && primitive->type == type ? primitive : nullptr;
}

/// The value of `v`: a typed primitive, a string, or a boxed primitive written as its own class.
std::optional<DataMainValue> StoredValue(const StreamGraph& graph, const StreamValue& v) {
  // Points at `v` itself for a bare primitive, and moves on to `m_value` for a boxed one.
  const StreamValue* primitive = &v;
  if (const StreamObject* object = graph.Resolve(v)) {
    if (const auto* text = std::get_if<StreamString>(object)) return text->text;
    const auto* boxed = std::get_if<StreamClass>(object);
    if (boxed == nullptr) return std::nullopt;
    primitive = boxed->Member("m_value");
    // A class of any other name expects Null, which none of the reads below accepts, so it ends as
    // no value.
    const StreamPrimitive expected = boxed->name == "System.Int32"     ? StreamPrimitive::Int32
                                     : boxed->name == "System.Single"  ? StreamPrimitive::Single
                                     : boxed->name == "System.Boolean" ? StreamPrimitive::Boolean
                                                                       : StreamPrimitive::Null;
    if (PrimitiveOf(primitive, expected) == nullptr) return std::nullopt;
  }
  if (const auto* value = PrimitiveOf(primitive, StreamPrimitive::Int32)) {
    return static_cast<std::int32_t>(value->integer);
  }
  if (const auto* value = PrimitiveOf(primitive, StreamPrimitive::Single)) {
    // A float that is not a number, or infinite, is no value the game could have stored.
    const auto real = static_cast<float>(value->real);
    if (!std::isfinite(real)) return std::nullopt;
    return real;
  }
  if (const auto* value = PrimitiveOf(primitive, StreamPrimitive::Boolean)) {
    return value->integer != 0;
  }
  if (const auto* value = PrimitiveOf(primitive, StreamPrimitive::String)) return value->text;
  return std::nullopt;
}

std::optional<DataMainStore::Entry> Pair(const StreamGraph& graph, const StreamValue& element) {
  const StreamClass* pair = ClassOf(graph, &element);
  // Only the start of the name and the value argument are compared, so other version or culture
  // qualifiers are accepted.
  if (pair == nullptr || !pair->name.starts_with(kPairStart) ||
      pair->name.find(kValueArgument) == std::string::npos) {
    return std::nullopt;
  }
  const StreamClass* key = ClassOf(graph, pair->Member("key"));
  const StreamClass* value = ClassOf(graph, pair->Member("value"));
  if (key == nullptr || key->name != kKeyName || value == nullptr || value->name != kValueName) {
    return std::nullopt;
  }
  const auto* number = PrimitiveOf(key->Member("value__"), StreamPrimitive::Int32);
  const auto* code = PrimitiveOf(value->Member("s"), StreamPrimitive::Int16);
  const StreamValue* v = value->Member("v");
  if (number == nullptr || code == nullptr || v == nullptr) return std::nullopt;
  // An unusable `v` does not reject the pair: the entry is kept without a value, and `GetDataMain`
  // answers with the default. A key number without an enumerator is kept too, and goes back to
  // disk with the next save.
  return DataMainStore::Entry{static_cast<DataMainPeremen>(number->integer),
                              ST{StoredValue(graph, *v), static_cast<std::int16_t>(code->integer)}};
}

}  // namespace

// The pointer leads into `entries_`, so a `Put` that adds a variable may leave it dangling.
const ST* DataMainStore::Find(DataMainPeremen variable) const {
  const auto found = std::find_if(entries_.begin(), entries_.end(),
                                  [&](const Entry& entry) { return entry.first == variable; });
  return found == entries_.end() ? nullptr : &found->second;
}

// A known variable is replaced in place, so entries keep the order in which they were first added,
// which is also their order in the stream.
void DataMainStore::Put(DataMainPeremen variable, ST value) {
  for (Entry& entry : entries_) {
    if (entry.first == variable) {
      entry.second = std::move(value);
      return;
    }
  }
  entries_.emplace_back(variable, std::move(value));
}

std::vector<std::uint8_t> WriteDataMainStream(const DataMainStore& store) {
  const std::size_t count = store.Entries().size();
  ObjectStreamWriter out;
  out.Kind(StreamRecord::SerializedStreamHeader);
  out.Int32(kRootId);
  out.Int32(-1);  // The header's own id, which nothing uses.
  out.Int32(1);   // The format's version, 1.0.
  out.Int32(0);

  out.Kind(StreamRecord::SystemClassWithMembersAndTypes);
  // An empty dictionary has no `KeyValuePairs` member, and so no array and no library record
  // either. Each test of `count` below must agree with this list of names.
  if (count == 0) {
    out.ClassInfo(kRootId, kDictionaryName, {"Version", "Comparer", "HashSize"});
  } else {
    out.ClassInfo(kRootId, kDictionaryName, {"Version", "Comparer", "HashSize", "KeyValuePairs"});
  }
  // One kind per member, then the details of each in the same order, then the contents, again in
  // that order.
  out.Kind(StreamBinaryType::Primitive);
  out.Kind(StreamBinaryType::SystemClass);
  out.Kind(StreamBinaryType::Primitive);
  if (count > 0) out.Kind(StreamBinaryType::SystemClass);
  out.Kind(StreamPrimitive::Int32);
  out.String(kComparerName);
  out.Kind(StreamPrimitive::Int32);
  if (count > 0) out.String(kPairArrayName);
  // The change counter of a dictionary that had each entry added once.
  out.Int32(static_cast<std::int32_t>(count));
  // The comparer and the array are named by id before they are written; their own records follow
  // the dictionary.
  out.Kind(StreamRecord::MemberReference);
  out.Int32(kComparerId);
  out.Int32(HashSize(count));
  if (count > 0) {
    out.Kind(StreamRecord::MemberReference);
    out.Int32(kArrayId);
  }

  out.Kind(StreamRecord::SystemClassWithMembersAndTypes);
  out.ClassInfo(kComparerId, kComparerName, {});

  if (count > 0) {
    out.Kind(StreamRecord::BinaryArray);
    out.Int32(kArrayId);
    out.Byte(static_cast<std::uint8_t>(StreamArrayShape::Single));
    // The array has one dimension, and its length comes next.
    out.Int32(1);
    out.Int32(static_cast<std::int32_t>(count));
    out.Kind(StreamBinaryType::SystemClass);
    out.String(kPairName);

    // The library is announced ahead of the first pair, whose key and value classes refer to its
    // id.
    out.Kind(StreamRecord::BinaryLibrary);
    out.Int32(kLibraryId);
    out.String(kLibraryName);

    // One counter runs through the whole loop, so no two inline objects share an id.
    std::int32_t nextId = kFirstInlineId;
    for (std::size_t i = 0; i < count; ++i) WritePair(out, store.Entries()[i], i == 0, nextId);
  }
  out.Kind(StreamRecord::MessageEnd);
  return out.Bytes();
}

std::optional<DataMainStore> ReadDataMainStream(std::span<const std::uint8_t> stream) {
  StreamGraph graph;
  try {
    graph = ReadObjectStream(stream);
  } catch (const ObjectStreamError&) {
    return std::nullopt;
  }

  const auto* root = std::get_if<StreamClass>(&graph.objects.at(graph.rootId));
  if (root == nullptr || !root->name.starts_with(kDictionaryStart) ||
      root->name.find(kValueArgument) == std::string::npos) {
    return std::nullopt;
  }

  DataMainStore store;
  const StreamValue* pairs = root->Member("KeyValuePairs");
  // A missing or null member is how an empty dictionary looks, so it gives an empty store rather
  // than a failure.
  if (pairs == nullptr || std::holds_alternative<StreamNull>(*pairs)) return store;
  const auto* array = std::get_if<StreamArray>(graph.Resolve(*pairs));
  if (array == nullptr) return std::nullopt;
  for (const StreamValue& element : array->elements) {
    std::optional<DataMainStore::Entry> entry = Pair(graph, element);
    // A dictionary holds each key once; a stream that says otherwise is not one.
    if (!entry || store.Find(entry->first) != nullptr) return std::nullopt;
    store.Put(entry->first, std::move(entry->second));
  }
  return store;
}

}  // namespace Corvane
