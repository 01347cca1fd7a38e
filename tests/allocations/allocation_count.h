#pragma once

#include <cstdint>

namespace Tests {

/// Counts the calls of the global `operator new` on this thread for as long as it lives. Only a
/// program built with tests/allocations/allocation_count.cpp counts: that file replaces every
/// form of the global allocation functions. Counts may nest.
class AllocationCount {
 public:
  AllocationCount();
  ~AllocationCount();
  AllocationCount(const AllocationCount&) = delete;
  AllocationCount& operator=(const AllocationCount&) = delete;

  /// How many allocations this thread made since this count began.
  std::int64_t Count() const;

 private:
  std::int64_t start_;
};

/// Called for every counted allocation: a debugger's breakpoint here shows where it came from.
void CountedAllocation();

}  // namespace Tests
