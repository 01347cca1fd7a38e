/*
 * Replaces the global allocation operators of the whole program, and counts allocations per thread
 * while an AllocationCount lives there.
 */
#include "tests/core/allocation_count.h"

#include <cstdlib>
#include <new>

namespace {

thread_local int allocations = 0;
thread_local int counters = 0;

void* Allocate(std::size_t size) {
  if (counters > 0) ++allocations;
  // malloc(0) may return null, which would look like a failure, so an empty request asks for one
  // byte.
  if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
  throw std::bad_alloc();
}

}  // namespace

void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete[](void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t) noexcept { std::free(memory); }

namespace Tests {

// Nested counters share one tally and each subtracts its own start.
AllocationCount::AllocationCount() : start_(allocations) { ++counters; }
AllocationCount::~AllocationCount() { --counters; }
int AllocationCount::Count() const { return allocations - start_; }

}  // namespace Tests
