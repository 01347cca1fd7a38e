#include "tests/allocations/allocation_count.h"

#include <gtest/gtest.h>

#include <memory>
#include <thread>
#include <vector>

namespace Tests {
namespace {

// The counter stands behind every "allocates nothing" check and the benchmark's figure: a counter
// that never counted would pass them all.
TEST(AllocationCount, CountsTheAllocationsOfItsOwnThreadWhileItLives) {
  const AllocationCount outer;
  {
    const AllocationCount inner;
    const auto one = std::make_unique<int>(1);
    const auto four = std::make_unique<int[]>(4);
    EXPECT_EQ(inner.Count(), 2);
  }
  EXPECT_EQ(outer.Count(), 2);

  // Another thread's allocations are its own: starting the thread costs this one a few at most.
  const AllocationCount here;
  std::thread([] {
    std::vector<std::unique_ptr<int>> many;
    for (int i = 0; i < 100; ++i) many.push_back(std::make_unique<int>(i));
  }).join();
  EXPECT_LT(here.Count(), 10);
}

}  // namespace
}  // namespace Tests
