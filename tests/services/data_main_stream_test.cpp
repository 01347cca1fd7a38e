/*
 * Checks the reader and writer of the saved store against sample files, streams built by hand and
 * damaged ones. OtherLayout and FourWith supply streams that differ from the samples, and the
 * tests compare what comes back with stores filled through Put. Reading has two levels:
 * ReadObjectStream parses records and throws ObjectStreamError on a malformed stream, while
 * ReadDataMainStream also judges what the graph means and answers nullopt to either kind of
 * refusal.
 */
#include <gmock/gmock.h>

#include <fstream>
#include <iterator>
#include <random>

#include "framework/services/data_main/data_main_sablon.h"
#include "framework/services/data_main/data_main_store.h"
#include "framework/services/data_main/object_stream_reader.h"
#include "framework/services/data_main/object_stream_writer.h"
#include "tests/support/world_test.h"

namespace Tests {
namespace {

using namespace Corvane;  // NOLINT(google-build-using-namespace)
using Bytes = std::vector<std::uint8_t>;
using namespace std::literals;  // NOLINT(google-build-using-namespace)

// A file that cannot be opened gives an empty vector and no error, so a wrong name shows up only
// as a failed read or comparison.
Bytes Fixture(const std::string& name) {
  std::ifstream file(SourceFolder() / "tests/services/fixtures" / name, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), {}};
}

/// The store that the four-variable sample holds, with its two placeholder check codes.
DataMainStore FourSample() {
  DataMainStore store;
  // Reading returns a code as it is stored, so 1234 and -4321 need not be what CheckCodeOf gives
  // for these values.
  store.Put(DataMainPeremen::nLevel, {7, 1234});
  store.Put(DataMainPeremen::countCoin, {100, -4321});
  store.Put(DataMainPeremen::enemyGeneration, {4.21f, 0});
  store.Put(DataMainPeremen::healthPL, {400.0f, 0});
  return store;
}

TEST(DataMainStream, TheSamplesReadAsTheirStores) {
  const std::optional<DataMainStore> empty = ReadDataMainStream(Fixture("data_main_empty.bin"));
  ASSERT_TRUE(empty);
  EXPECT_TRUE(empty->Entries().empty());

  const std::optional<DataMainStore> four = ReadDataMainStream(Fixture("data_main_four.bin"));
  ASSERT_TRUE(four);
  EXPECT_EQ(*four, FourSample());
}

// Byte equality is stricter than reading back: record order, ids and names must match the samples,
// even where another choice would read equally well.
TEST(DataMainStream, TheWriterLaysRecordsOutAsTheSamplesDo) {
  EXPECT_EQ(WriteDataMainStream({}), Fixture("data_main_empty.bin"));
  EXPECT_EQ(WriteDataMainStream(FourSample()), Fixture("data_main_four.bin"));
}

std::int16_t CodeOf(DataMainPeremen variable, const DataMainValue& value) {
  return CheckCodeOf(DataMainTemplate().at(variable), value);
}

constexpr std::string_view kOtherDictionary =
    "System.Collections.Generic.Dictionary`2[[Corvane.DataMainPeremen, Other],"
    "[Corvane.DataMainManager+ST, Other]]";
constexpr std::string_view kOtherPair =
    "System.Collections.Generic.KeyValuePair`2[[Corvane.DataMainPeremen, Other],"
    "[Corvane.DataMainManager+ST, Other]]";

using R = StreamRecord;
using T = StreamBinaryType;
using Prim = StreamPrimitive;

/// The same graph as another writer might lay it out: other ids, members in another order, objects
/// referenced before they come, a comparer of another class, libraries between members and
/// elements, class records shared, untyped, and a boxed integer written as a class of its own.
Bytes OtherLayout() {
  ObjectStreamWriter out;
  out.Kind(R::SerializedStreamHeader);
  // The root is object 100, followed by the header id -1 and version 1.0. The ids here follow no
  // order, so the root is found by its id.
  out.Int32(100);
  out.Int32(-1);
  out.Int32(1);
  out.Int32(0);
  out.Kind(R::BinaryLibrary);
  out.Int32(7);
  out.String("Other, Version=1.2.3.4");

  out.Kind(R::SystemClassWithMembersAndTypes);
  out.ClassInfo(100, kOtherDictionary, {"KeyValuePairs", "HashSize", "Comparer", "Version"});
  // The type bytes of all four members come first, then a detail for the primitive ones, hence two
  // Int32 kinds. The values follow in declared order: reference 200, 17, reference 300, 3.
  for (T type : {T::ObjectArray, T::Primitive, T::Object, T::Primitive}) out.Kind(type);
  out.Kind(Prim::Int32);
  out.Kind(Prim::Int32);
  out.Kind(R::MemberReference);
  out.Int32(200);
  out.Int32(17);
  out.Kind(R::MemberReference);
  out.Int32(300);
  out.Int32(3);

  out.Kind(R::ArraySingleObject);
  out.Int32(200);
  // The length counts elements alone: the library record slipped in before the third reference
  // takes up no slot.
  out.Int32(3);
  for (int pair : {401, 402, 403}) {
    if (pair == 403) {
      out.Kind(R::BinaryLibrary);  // Between elements.
      out.Int32(8);
      out.String("Elsewhere");
    }
    out.Kind(R::MemberReference);
    out.Int32(pair);
  }

  out.Kind(R::ClassWithMembersAndTypes);
  out.ClassInfo(300, "Some.Comparer", {"seed"});
  out.Kind(T::Primitive);
  out.Kind(Prim::Int32);
  out.Int32(7);
  out.Int32(42);

  // The first pair, in full; its value is referenced, its key inline.
  out.Kind(R::ClassWithMembersAndTypes);
  out.ClassInfo(401, kOtherPair, {"value", "key"});
  out.Kind(T::Class);
  out.Kind(T::Class);
  // A Class member type is detailed by a class name and a library id, once for the value and once
  // for the key. The third 7 is the library of the pair class itself.
  out.String("Corvane.DataMainManager+ST");
  out.Int32(7);
  out.String("Corvane.DataMainPeremen");
  out.Int32(7);
  out.Int32(7);
  out.Kind(R::MemberReference);
  out.Int32(501);
  out.Kind(R::BinaryLibrary);  // Between members.
  out.Int32(9);
  out.String("Between");
  out.Kind(R::ClassWithMembersAndTypes);
  out.ClassInfo(601, "Corvane.DataMainPeremen", {"value__"});
  out.Kind(T::Primitive);
  out.Kind(Prim::Int32);
  out.Int32(7);
  // 10 is the number of nLevel, which AnyLayoutOfTheGraphReads expects here; 20 and 31 further
  // down are countCoin and enemyGeneration.
  out.Int32(10);

  out.Kind(R::ClassWithMembersAndTypes);
  out.ClassInfo(501, "Corvane.DataMainManager+ST", {"s", "v"});
  out.Kind(T::Primitive);
  out.Kind(T::Object);
  // Only the primitive s needs a detail. It is then written as a bare Int16, while v, declared as
  // Object, needs a record that names its own type.
  out.Kind(Prim::Int16);
  out.Int32(7);
  out.Int16(CodeOf(DataMainPeremen::nLevel, 7));
  out.Kind(R::MemberPrimitiveTyped);
  out.Kind(Prim::Int32);
  out.Int32(7);

  // The second shares the first's descriptions; its value is a boxed integer.
  out.Kind(R::ClassWithId);
  // The new object's id comes first, then the id of the object whose description it reuses. So 402
  // has its value before its key, as 401 does: object 502, then object 602 holding 20.
  out.Int32(402);
  out.Int32(401);
  out.Kind(R::ClassWithId);
  out.Int32(502);
  out.Int32(501);
  out.Int16(CodeOf(DataMainPeremen::countCoin, 250));
  out.Kind(R::MemberReference);
  out.Int32(700);
  out.Kind(R::ClassWithId);
  out.Int32(602);
  out.Int32(601);
  out.Int32(20);
  out.Kind(R::SystemClassWithMembersAndTypes);
  out.ClassInfo(700, "System.Int32", {"m_value"});
  out.Kind(T::Primitive);
  out.Kind(Prim::Int32);
  out.Int32(250);

  // The third describes its value and key without member types.
  out.Kind(R::ClassWithId);
  out.Int32(403);
  out.Int32(401);
  // With no member types given, each value comes as a record that names its type. The members also
  // stand in the opposite order to object 501, so they must be matched by name.
  out.Kind(R::ClassWithMembers);
  out.ClassInfo(503, "Corvane.DataMainManager+ST", {"v", "s"});
  out.Int32(7);
  out.Kind(R::MemberPrimitiveTyped);
  out.Kind(Prim::Single);
  out.Single(4.5f);
  out.Kind(R::MemberPrimitiveTyped);
  out.Kind(Prim::Int16);
  out.Int16(0);
  out.Kind(R::ClassWithMembers);
  out.ClassInfo(603, "Corvane.DataMainPeremen", {"value__"});
  out.Int32(8);
  out.Kind(R::MemberPrimitiveTyped);
  out.Kind(Prim::Int32);
  out.Int32(31);

  out.Kind(R::MessageEnd);
  return out.Bytes();
}

TEST(DataMainStream, AnyLayoutOfTheGraphReads) {
  DataMainStore expected;
  expected.Put(DataMainPeremen::nLevel, {7, CodeOf(DataMainPeremen::nLevel, 7)});
  expected.Put(DataMainPeremen::countCoin, {250, CodeOf(DataMainPeremen::countCoin, 250)});
  expected.Put(DataMainPeremen::enemyGeneration, {4.5f, 0});
  EXPECT_EQ(ReadDataMainStream(OtherLayout()), expected);
}

TEST(DataMainStream, WhatWasWrittenReadsBack) {
  DataMainStore store;
  store.Put(DataMainPeremen::healthPL, {450.5f, 0});
  store.Put(DataMainPeremen::nLevel, {std::int32_t{-3}, -2});
  store.Put(static_cast<DataMainPeremen>(77), {true, 9});  // Kept, though nothing knows it.
  // The last character takes two UTF-8 bytes, so a length counted in characters, 4 and not 5,
  // would break the read.
  store.Put(DataMainPeremen::countCoin, {std::string("caf\xc3\xa9"), 4});
  store.Put(DataMainPeremen::enemyGeneration, {std::nullopt, 0});
  EXPECT_EQ(ReadDataMainStream(WriteDataMainStream(store)), store);
}

/// `four.bin` with bytes replaced, from `offset` bytes into the first place that holds `marker`.
Bytes FourWith(std::string_view marker, std::initializer_list<std::uint8_t> replacement,
               std::size_t offset) {
  // Overwriting in place keeps length prefixes and later records in step. The offset may reach
  // past the marker, but the replacement must end within the stream, as std::copy does not check.
  Bytes bytes = Fixture("data_main_four.bin");
  const Bytes pattern(marker.begin(), marker.end());
  const auto at = std::search(bytes.begin(), bytes.end(), pattern.begin(), pattern.end());
  // ASSERT_NE would not compile in a function that returns a value. With the marker missing, the
  // failure is recorded and the unchanged sample returned.
  EXPECT_NE(at, bytes.end()) << marker;
  if (at != bytes.end()) {
    std::copy(replacement.begin(), replacement.end(), at + static_cast<std::ptrdiff_t>(offset));
  }
  return bytes;
}

TEST(DataMainStream, AFloatThatIsNotFiniteReadsAsNoValue) {
  // The sample's two Singles: enemyGeneration 4.21 and healthPL 400.
  const std::vector<std::pair<std::string, Bytes>> cases = {
      {"not a number", FourWith("\x0b\x52\xb8\x86\x40"sv, {0x00, 0x00, 0xc0, 0x7f}, 1)},
      {"infinite", FourWith("\x0b\x00\x00\xc8\x43"sv, {0x00, 0x00, 0x80, 0xff}, 1)},
  };
  for (const auto& [name, stream] : cases) {
    SCOPED_TRACE(name);
    const std::optional<DataMainStore> store = ReadDataMainStream(stream);
    ASSERT_TRUE(store);
    const ST* damaged = store->Find(name == "infinite" ? DataMainPeremen::healthPL
                                                       : DataMainPeremen::enemyGeneration);
    ASSERT_NE(damaged, nullptr);
    // Having no value also keeps stores comparable: a NaN is unequal to itself, so the equality
    // check below could not hold with one.
    EXPECT_EQ(damaged->v, std::nullopt);
    EXPECT_EQ(store->Find(DataMainPeremen::nLevel)->v, DataMainValue(7)) << "the rest reads";
    EXPECT_EQ(ReadDataMainStream(WriteDataMainStream(*store)), store) << "and writes back";
  }
}

TEST(DataMainStream, OtherGraphsAreNotTheStore) {
  ObjectStreamWriter text;
  text.Kind(R::SerializedStreamHeader);
  for (int field : {1, -1, 1, 0}) text.Int32(field);
  text.Kind(R::BinaryObjectString);
  text.Int32(1);
  text.String("DataMain");
  text.Kind(R::MessageEnd);

  Bytes cut = Fixture("data_main_four.bin");
  cut.pop_back();  // No end record.

  struct Case {
    std::string name;
    Bytes stream;
    bool isWellFormed;  // So that it is refused for what it means, not for how it is written.
  };
  const std::vector<Case> cases = {
      {"a string", text.Bytes(), true},
      {"another class", FourWith("System.Collections.Generic.Dictionary", {'X'}, 0), true},
      {"another key class", FourWith("DataMainPeremen\x01\x00\x00\x00\x07value__"sv, {'Q'}, 0),
       true},
      // The second key, of the record that shares the first key's class, becomes 10 as well.
      {"a key twice", FourWith("\x01\xf7\xff\xff\xff\xfa\xff\xff\xff", {10}, 9), true},
      {"a code of another type", FourWith("\x01v\x01s\x02\x00"sv, {0x08}, 6), false},
      {"no end", cut, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ReadDataMainStream(c.stream), std::nullopt) << c.name;
    if (c.isWellFormed) {
      EXPECT_NO_THROW(ReadObjectStream(c.stream)) << c.name;
    }
  }
}

TEST(DataMainStream, CutOrDamagedStreamsNeverCrash) {
  const Bytes four = Fixture("data_main_four.bin");
  // The full length is left out, so each prefix tried lacks at least the end record; length 0
  // tries an empty stream.
  for (std::size_t length = 0; length < four.size(); ++length) {
    const Bytes cut(four.begin(), four.begin() + static_cast<std::ptrdiff_t>(length));
    ASSERT_EQ(ReadDataMainStream(cut), std::nullopt) << "cut at " << length;
  }
  int readable = 0;
  for (std::size_t at = 0; at < four.size(); ++at) {
    for (const std::uint8_t damage : {0x00, 0xff, 0x80, 0x7f, 0x01}) {
      Bytes damaged = four;
      damaged[at] ^= damage;
      // Whatever it makes of the stream, it returns.
      readable += ReadDataMainStream(damaged).has_value() ? 1 : 0;
    }
  }
  EXPECT_GT(readable, 0);  // Damage to a value or a code still leaves a store.
}

TEST(DataMainStream, RandomDamageNeverCrashes) {
  // The standard lays down the output of std::mt19937 but not that of its distributions, so a
  // fixed seed with plain remainders repeats the same damage everywhere.
  std::mt19937 random(20261230);
  const std::vector<Bytes> samples = {Fixture("data_main_four.bin"), OtherLayout()};
  int readable = 0;
  for (int round = 0; round < 20000; ++round) {
    Bytes bytes = samples[round % samples.size()];
    const int changes = 1 + static_cast<int>(random() % 8);
    // Erasing can empty the vector; the loop then ends before taking a remainder by zero.
    for (int i = 0; i < changes && !bytes.empty(); ++i) {
      const std::size_t at = random() % bytes.size();
      switch (random() % 3) {
        case 0:
          bytes[at] = static_cast<std::uint8_t>(random());
          break;
        case 1:
          bytes.erase(bytes.begin() + static_cast<std::ptrdiff_t>(at));
          break;
        default:
          bytes.insert(bytes.begin() + static_cast<std::ptrdiff_t>(at),
                       static_cast<std::uint8_t>(random()));
      }
    }
    readable += ReadDataMainStream(bytes).has_value() ? 1 : 0;
  }
  EXPECT_GT(readable, 0);
}

TEST(DataMainStream, LengthsCountsAndDepthAreBoundedByTheStream) {
  const auto stream = [](const std::function<void(ObjectStreamWriter&)>& body) {
    ObjectStreamWriter out;
    out.Kind(R::SerializedStreamHeader);
    for (int field : {1, -1, 1, 0}) out.Int32(field);
    body(out);
    out.Kind(R::MessageEnd);
    return out.Bytes();
  };
  const std::vector<std::pair<std::string, Bytes>> cases = {
      {"a huge array", stream([](ObjectStreamWriter& out) {
         out.Kind(R::ArraySingleObject);
         out.Int32(1);
         out.Int32(0x7fffffff);
       })},
      {"a huge run of nulls", stream([](ObjectStreamWriter& out) {
         out.Kind(R::ArraySingleObject);
         out.Int32(1);
         out.Int32(3);
         out.Kind(R::ObjectNullMultiple);
         out.Int32(1000000000);
       })},
      {"a huge rectangle", stream([](ObjectStreamWriter& out) {
         out.Kind(R::BinaryArray);
         out.Int32(1);
         out.Byte(2);
         out.Int32(3);
         // Three lengths of 60 multiply to 216000 elements, claimed by a stream of some forty
         // bytes.
         for (int i = 0; i < 3; ++i) out.Int32(60);
         out.Kind(T::Object);
       })},
      {"a huge member count", stream([](ObjectStreamWriter& out) {
         out.Kind(R::SystemClassWithMembers);
         out.Int32(1);
         out.String("A");
         out.Int32(0x40000000);
       })},
      {"a long string", stream([](ObjectStreamWriter& out) {
         out.Kind(R::BinaryObjectString);
         out.Int32(1);
         // A length holds seven bits per byte, lowest first: four times 0xff gives 28 set bits and
         // 0x07 three more, so 2147483647 with no text behind it.
         for (int i = 0; i < 4; ++i) out.Byte(0xff);
         out.Byte(0x07);
       })},
      {"a length that runs on", stream([](ObjectStreamWriter& out) {
         out.Kind(R::BinaryObjectString);
         out.Int32(1);
         // Each 0xff says that another length byte follows, but a 32-bit length needs five at
         // most.
         for (int i = 0; i < 6; ++i) out.Byte(0xff);
       })},
      {"deep nesting", stream([](ObjectStreamWriter& out) {
         // Each array holds the next as its one element. A reader that called itself for each
         // level without a limit could run out of stack.
         for (int id = 1; id <= 100000; ++id) {
           out.Kind(R::ArraySingleObject);
           out.Int32(id);
           out.Int32(1);
         }
       })},
      {"a class used before it is described", stream([](ObjectStreamWriter& out) {
         out.Kind(R::ClassWithId);
         out.Int32(1);
         out.Int32(5);
       })},
      {"an id twice", stream([](ObjectStreamWriter& out) {
         for (int i = 0; i < 2; ++i) {
           out.Kind(R::BinaryObjectString);
           out.Int32(1);
           out.String("x");
         }
       })},
  };
  for (const auto& [name, bytes] : cases) {
    // The parser throws, and the store reader turns the same failure into nullopt.
    EXPECT_THROW(ReadObjectStream(bytes), ObjectStreamError) << name;
    EXPECT_EQ(ReadDataMainStream(bytes), std::nullopt) << name;
  }
}

}  // namespace
}  // namespace Tests
