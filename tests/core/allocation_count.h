#pragma once

namespace Tests {

/// Counts the calls of the global `operator new` on this thread for as long as it lives.
class AllocationCount {
 public:
  AllocationCount();
  ~AllocationCount();
  AllocationCount(const AllocationCount&) = delete;
  AllocationCount& operator=(const AllocationCount&) = delete;

  int Count() const;

 private:
  int start_;
};

}  // namespace Tests
