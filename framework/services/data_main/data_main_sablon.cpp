#include "framework/services/data_main/data_main_sablon.h"

namespace Corvane {
namespace {

// The check code is n * kMultiplier + kAddend - shifr, in 32-bit wrapping arithmetic, cut to its
// low 16 bits. The numbers are the design's: changing one makes every saved integer read as its
// default.
constexpr std::uint32_t kMultiplier = 40503;
constexpr std::uint32_t kAddend = 21661;

/// The length of UTF-8 text in UTF-16 code units: characters beyond the basic plane take two.
std::int32_t Utf16Length(const std::string& text) {
  std::int32_t length = 0;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if ((byte & 0xc0) != 0x80) length += byte >= 0xf0 ? 2 : 1;
  }
  return length;
}

}  // namespace

const std::map<DataMainPeremen, DataMainSablon>& DataMainTemplate() {
  static const std::map<DataMainPeremen, DataMainSablon> kTemplate = {
      {DataMainPeremen::nLevel, {DataMainType::Int, std::int32_t{1}, 1021}},
      {DataMainPeremen::countCoin, {DataMainType::Int, std::int32_t{100}, 2039}},
      {DataMainPeremen::enemyGeneration, {DataMainType::Float, 4.01f, 3067}},
      {DataMainPeremen::healthPL, {DataMainType::Float, 400.0f, 4093, true, 50.0f, 600.0f}},
  };
  return kTemplate;
}

std::int16_t Get_kodData(std::int16_t shifr_class, std::int32_t value) {
  const std::uint32_t code = static_cast<std::uint32_t>(value) * kMultiplier + kAddend -
                             static_cast<std::uint32_t>(static_cast<std::int32_t>(shifr_class));
  const auto low = static_cast<std::int16_t>(static_cast<std::uint16_t>(code));
  return low == 0 ? std::int16_t{1} : low;
}

std::int16_t CheckCodeOf(const DataMainSablon& row, const DataMainValue& value) {
  if (row.shifr == 0) return 0;
  switch (TypeOf(value)) {
    case DataMainType::Int:
      return Get_kodData(row.shifr, std::get<std::int32_t>(value));
    case DataMainType::Bool:
      return Get_kodData(row.shifr, std::get<bool>(value) ? 1 : 0);
    case DataMainType::String:
      return Get_kodData(row.shifr, Utf16Length(std::get<std::string>(value)));
    case DataMainType::Float:
      return 0;
  }
  return 0;
}

}  // namespace Corvane
