#pragma once

#include <cstdint>

namespace Bench {

/// Counts the allocations made through operator new while counting is on. The program that links
/// allocation_count.cpp replaces the global operator new with one that counts.
class AllocationCount {
 public:
  AllocationCount();
  ~AllocationCount();
  AllocationCount(const AllocationCount&) = delete;
  AllocationCount& operator=(const AllocationCount&) = delete;

  /// How many allocations were made since this count began.
  std::int64_t Made() const;
};

/// Called for every counted allocation: a debugger's breakpoint here shows where it came from.
void CountedAllocation();

}  // namespace Bench
