#pragma once

#include <cstddef>
#include <vector>

/// Memory for what is made and dropped all through play (task frames, tweens, work lists). Freed
/// blocks are kept and handed out again, so a steady frame never reaches the heap.
namespace Engine::Recycler {

void* Allocate(std::size_t size);
void Free(void* block, std::size_t size) noexcept;

/// A base that makes `new` and `delete` of the derived class use recycled memory.
struct Allocated {
  // NOLINTNEXTLINE(misc-new-delete-overloads): the sized form below is its partner.
  static void* operator new(std::size_t size) { return Allocate(size); }
  static void operator delete(void* block, std::size_t size) noexcept { Free(block, size); }
};

template <class T>
struct Allocator {
  using value_type = T;

  Allocator() = default;
  template <class U>
  explicit Allocator(const Allocator<U>&) {}

  T* allocate(std::size_t count) { return static_cast<T*>(Allocate(count * sizeof(T))); }
  void deallocate(T* block, std::size_t count) noexcept { Free(block, count * sizeof(T)); }
  bool operator==(const Allocator&) const = default;
};

template <class T>
using Vector = std::vector<T, Allocator<T>>;

}  // namespace Engine::Recycler
