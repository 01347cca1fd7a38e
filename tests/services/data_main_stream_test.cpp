#include <gmock/gmock.h>

#include <fstream>
#include <iterator>

#include "framework/services/data_main/data_main_store.h"
#include "framework/services/data_main/nrbf_reader.h"
#include "tests/support/world_test.h"

namespace Tests {
namespace {

using namespace Corvane;  // NOLINT(google-build-using-namespace)
using Bytes = std::vector<std::uint8_t>;

Bytes Fixture(const std::string& name) {
  std::ifstream file(SourceFolder() / "tests/services/fixtures" / name, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), {}};
}

/// The store that the four-variable sample holds, with its two placeholder check codes.
DataMainStore FourSample() {
  DataMainStore store;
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

TEST(DataMainStream, TheWriterLaysRecordsOutAsTheSamplesDo) {
  EXPECT_EQ(WriteDataMainStream({}), Fixture("data_main_empty.bin"));
  EXPECT_EQ(WriteDataMainStream(FourSample()), Fixture("data_main_four.bin"));
}

}  // namespace
}  // namespace Tests
