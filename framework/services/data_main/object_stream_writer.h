#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "framework/services/data_main/object_stream_format.h"

namespace Corvane {

/// Puts the fields of binary-format records into a byte buffer, little-endian and unpadded.
class ObjectStreamWriter {
 public:
  void Byte(std::uint8_t value) { bytes_.push_back(value); }
  void Kind(StreamRecord record) { Byte(static_cast<std::uint8_t>(record)); }
  void Kind(StreamBinaryType type) { Byte(static_cast<std::uint8_t>(type)); }
  void Kind(StreamPrimitive type) { Byte(static_cast<std::uint8_t>(type)); }
  void Int16(std::int16_t value);
  void Int32(std::int32_t value);
  void Single(float value);
  /// Its UTF-8 length in 7-bit groups, lowest first, then the bytes.
  void String(std::string_view text);

  /// A class's name and the names of its members.
  void ClassInfo(std::int32_t id, std::string_view name,
                 std::initializer_list<std::string_view> members);

  const std::vector<std::uint8_t>& Bytes() const { return bytes_; }

 private:
  std::vector<std::uint8_t> bytes_;
};

}  // namespace Corvane
