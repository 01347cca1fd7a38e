#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "framework/services/data_main/data_main_peremen.h"

namespace Corvane {

/// One stored value with its check code.
struct ST {
  /// None when the file held a value of a type the store does not use, or a float that is not
  /// finite.
  std::optional<DataMainValue> v;
  std::int16_t s = 0;

  bool operator==(const ST&) const = default;
};

/// The saved variables with their stored values, in the order they were first stored, which is
/// the order the file lists them in.
class DataMainStore {
 public:
  using Entry = std::pair<DataMainPeremen, ST>;

  /// Null if the variable has not been stored.
  const ST* Find(DataMainPeremen variable) const;
  /// Replaces the variable's value in its place, or adds it at the end.
  void Put(DataMainPeremen variable, ST value);

  const std::vector<Entry>& Entries() const { return entries_; }
  bool operator==(const DataMainStore&) const = default;

 private:
  std::vector<Entry> entries_;
};

/// The store as a binary-format stream of a dictionary from variable to stored value, written in
/// the record order the samples use.
std::vector<std::uint8_t> WriteDataMainStream(const DataMainStore& store);

/// The store a stream holds, or none if the stream is malformed or holds anything else. Any layout
/// the format allows for this graph is accepted: other ids, objects inline or referenced, library
/// records anywhere, any comparer.
std::optional<DataMainStore> ReadDataMainStream(std::span<const std::uint8_t> stream);

}  // namespace Corvane
