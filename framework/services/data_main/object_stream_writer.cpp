#include "framework/services/data_main/object_stream_writer.h"

#include <bit>

namespace Corvane {

void ObjectStreamWriter::Int16(std::int16_t value) {
  const auto bits = static_cast<std::uint16_t>(value);
  Byte(static_cast<std::uint8_t>(bits));
  Byte(static_cast<std::uint8_t>(bits >> 8));
}

void ObjectStreamWriter::Int32(std::int32_t value) {
  const auto bits = static_cast<std::uint32_t>(value);
  for (int shift = 0; shift < 32; shift += 8) Byte(static_cast<std::uint8_t>(bits >> shift));
}

void ObjectStreamWriter::Single(float value) { Int32(std::bit_cast<std::int32_t>(value)); }

void ObjectStreamWriter::String(std::string_view text) {
  constexpr unsigned kGroup = 0x7f;
  constexpr unsigned kMore = 0x80;
  auto length = static_cast<std::uint32_t>(text.size());
  while (length > kGroup) {
    Byte(static_cast<std::uint8_t>((length & kGroup) | kMore));
    length >>= 7;
  }
  Byte(static_cast<std::uint8_t>(length));
  bytes_.insert(bytes_.end(), text.begin(), text.end());
}

void ObjectStreamWriter::ClassInfo(std::int32_t id, std::string_view name,
                                   std::initializer_list<std::string_view> members) {
  Int32(id);
  String(name);
  Int32(static_cast<std::int32_t>(members.size()));
  for (std::string_view member : members) String(member);
}

}  // namespace Corvane
