/*
 * Counts heap allocations by replacing the global operator new and delete for the whole program.
 * The throwing forms of new and the plain nothrow form call Allocate directly, which adds to one
 * shared counter while a flag is up. An AllocationCount raises that flag for its lifetime and
 * zeroes the counter at its start, so two alive at once would share both.
 */
#include "bench/allocation_count.h"

#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <new>

namespace {

// The replaced operator new cannot reach any object, so the count lives here, in the one program
// that measures.
std::atomic<bool> isCounting{false};
std::atomic<std::int64_t> counted{0};

void* Allocate(std::size_t size, std::size_t alignment) {
  if (isCounting.load(std::memory_order_relaxed)) {
    // Atomic, since any thread may allocate; relaxed is enough because no other data depends on
    // the order.
    counted.fetch_add(1, std::memory_order_relaxed);
    Bench::CountedAllocation();
  }
  // A request for zero bytes must still yield a distinct pointer, and malloc(0) may return null.
  if (size == 0) size = 1;
  // aligned_alloc wants a multiple of the alignment: 100 bytes at 64 become 128.
  void* memory =
      alignment <= alignof(std::max_align_t)
          ? std::malloc(size)
          : std::aligned_alloc(alignment, (size + alignment - 1) / alignment * alignment);
  if (memory == nullptr) throw std::bad_alloc();
  return memory;
}

}  // namespace

namespace Bench {

AllocationCount::AllocationCount() {
  // Zeroed before the flag goes up, so nothing counted is wiped.
  counted = 0;
  isCounting = true;
}

AllocationCount::~AllocationCount() { isCounting = false; }

std::int64_t AllocationCount::Made() const { return counted.load(); }

// The empty asm and noinline keep the call from being optimised away.
void __attribute__((noinline)) CountedAllocation() { asm volatile(""); }

}  // namespace Bench

// Alignment 0 selects the malloc branch.
void* operator new(std::size_t size) { return Allocate(size, 0); }
void* operator new[](std::size_t size) { return Allocate(size, 0); }
void* operator new(std::size_t size, std::align_val_t alignment) {
  return Allocate(size, static_cast<std::size_t>(alignment));
}
void* operator new[](std::size_t size, std::align_val_t alignment) {
  return Allocate(size, static_cast<std::size_t>(alignment));
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  try {
    return Allocate(size, 0);
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
  return operator new(size, std::nothrow);
}
// Memory from malloc and from aligned_alloc is released alike, so each form of delete is the same
// free.
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete[](void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete(void* memory, std::align_val_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::align_val_t) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t, std::align_val_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t, std::align_val_t) noexcept { std::free(memory); }
