/*
 * Routes every replaced form of new through one function that counts the call and then takes
 * memory from the C heap, and every form of delete to free. Counting is switched on by live
 * AllocationCount objects, which share two thread-local numbers: a running total and how many
 * counts are open. Each object remembers the total at its start and reports the difference.
 */
#include "tests/allocations/allocation_count.h"

#include <cstddef>
#include <cstdlib>
#include <new>

// Every form of the global allocation functions is replaced together, so that memory from one
// form is never given back through another.

namespace {

thread_local std::int64_t allocations = 0;
// How many counts are open on this thread. A number, not a flag, so that ending an inner count
// leaves the outer one running.
thread_local int counters = 0;

// Returns null on failure and leaves it to the caller to throw or pass that on. The call is
// counted before the memory is requested, so a failed request counts too.
void* Allocate(std::size_t size, std::size_t alignment = 0) noexcept {
  if (counters > 0) {
    ++allocations;
    Tests::CountedAllocation();
  }
  // malloc may return null for zero bytes, which AllocateOrThrow would take for a failure.
  if (size == 0) size = 1;
  if (alignment <= alignof(std::max_align_t)) return std::malloc(size);
  // aligned_alloc is given a whole multiple of the alignment: 100 bytes at alignment 64 become
  // 128.
  return std::aligned_alloc(alignment, (size + alignment - 1) / alignment * alignment);
}

void* AllocateOrThrow(std::size_t size, std::size_t alignment = 0) {
  if (void* memory = Allocate(size, alignment)) return memory;
  throw std::bad_alloc();
}

}  // namespace

void* operator new(std::size_t size) { return AllocateOrThrow(size); }
void* operator new[](std::size_t size) { return AllocateOrThrow(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size); }
void* operator new(std::size_t size, std::align_val_t alignment) {
  return AllocateOrThrow(size, static_cast<std::size_t>(alignment));
}
void* operator new[](std::size_t size, std::align_val_t alignment) {
  return AllocateOrThrow(size, static_cast<std::size_t>(alignment));
}
void* operator new(std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
  return Allocate(size, static_cast<std::size_t>(alignment));
}
void* operator new[](std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
  return Allocate(size, static_cast<std::size_t>(alignment));
}

// free takes memory from both malloc and aligned_alloc, so the size and alignment passed to the
// other forms can be ignored.
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete[](void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete(void* memory, const std::nothrow_t&) noexcept { std::free(memory); }
void operator delete[](void* memory, const std::nothrow_t&) noexcept { std::free(memory); }
void operator delete(void* memory, std::align_val_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::align_val_t) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t, std::align_val_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t, std::align_val_t) noexcept { std::free(memory); }
void operator delete(void* memory, std::align_val_t, const std::nothrow_t&) noexcept {
  std::free(memory);
}
void operator delete[](void* memory, std::align_val_t, const std::nothrow_t&) noexcept {
  std::free(memory);
}

namespace Tests {

// The total is never reset, only compared: begun at 5 and read at 8, a count gives 3. An outer
// count therefore includes what an inner one saw.
AllocationCount::AllocationCount() : start_(allocations) { ++counters; }
AllocationCount::~AllocationCount() { --counters; }
std::int64_t AllocationCount::Count() const { return allocations - start_; }

// The empty asm statement and noinline keep the compiler from dropping the calls to this otherwise
// empty function.
void __attribute__((noinline)) CountedAllocation() { asm volatile(""); }

}  // namespace Tests
