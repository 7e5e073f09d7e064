#pragma once

#include "driver/PlainAllocation.h"

#include <cstddef>
#include <cstdlib>
#include <new>

// Small objects of which a large benchmark has tens of millions (parse-tree
// nodes, expressions, sorts) are carved from 1 MiB chunks in steps of
// Granule bytes, with one free list per size, instead of paying the general
// allocator's header and rounding on each. Freed blocks are handed out again
// first; chunks are kept until exit. Objects larger than Largest go to the
// general allocator. Constant-initialisable, so a pool can serve objects
// made during static initialisation and freed at exit.
template <std::size_t Granule, std::size_t Largest> class SizeClassPool {
public:
  void *allocate(std::size_t size) {
#ifdef TARNWICK_PLAIN_ALLOCATION
    return ::operator new(size);
#else
    if (size > Largest)
      return ::operator new(size);
    const std::size_t cls = sizeClass(size);
    if (FreeBlock *block = freeBlocks[cls]) {
      freeBlocks[cls] = block->next;
      return block;
    }
    return carve(cls * Granule);
#endif
  }

  void release(void *memory, std::size_t size) {
    if (!memory)
      return;
#ifdef TARNWICK_PLAIN_ALLOCATION
    (void)size;
    ::operator delete(memory);
#else
    if (size > Largest) {
      ::operator delete(memory);
      return;
    }
    auto *block = static_cast<FreeBlock *>(memory);
    const std::size_t cls = sizeClass(size);
    block->next = freeBlocks[cls];
    freeBlocks[cls] = block;
#endif
  }

private:
  struct FreeBlock {
    FreeBlock *next;
  };
  static constexpr std::size_t kChunkSize = std::size_t(1) << 20;

  static std::size_t sizeClass(std::size_t size) {
    return (size + Granule - 1) / Granule;
  }

  void *carve(std::size_t bytes) {
    if (static_cast<std::size_t>(limit - next) < bytes) {
      char *chunk = static_cast<char *>(std::malloc(kChunkSize));
      if (!chunk)
        throw std::bad_alloc();
      next = chunk;
      limit = chunk + kChunkSize;
    }
    void *block = next;
    next += bytes;
    return block;
  }

  FreeBlock *freeBlocks[Largest / Granule + 1] = {};
  char *next = nullptr;
  char *limit = nullptr;
};
