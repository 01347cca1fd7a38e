#include "engine/base/recycler.h"

#include <array>
#include <bit>
#include <memory>
#include <new>

namespace Engine::Recycler {
namespace {

// Reusing a block would hide a use after free from the address sanitizer.
#ifdef __SANITIZE_ADDRESS__
constexpr std::size_t kLargestKept = 0;
#else
constexpr std::size_t kLargestKept = 4096;
#endif

struct FreeBlock {
  FreeBlock* next;
};

/// Blocks come in powers of two, and each power has its list.
std::array<FreeBlock*, 16> freeBlocks{};

int PowerFor(std::size_t size) { return std::bit_width((size - 1) | (sizeof(FreeBlock) - 1)); }

bool IsKept(std::size_t size) { return size != 0 && size <= kLargestKept; }

}  // namespace

void* Allocate(std::size_t size) {
  if (!IsKept(size)) return ::operator new(size);
  const int power = PowerFor(size);
  FreeBlock* block = freeBlocks[power];
  if (block == nullptr) return ::operator new (std::size_t{1} << power);
  freeBlocks[power] = block->next;
  return block;
}

void Free(void* block, std::size_t size) noexcept {
  if (!IsKept(size)) return ::operator delete(block);
  FreeBlock*& first = freeBlocks[PowerFor(size)];
  first = std::construct_at(static_cast<FreeBlock*>(block), FreeBlock{first});
}

}  // namespace Engine::Recycler
