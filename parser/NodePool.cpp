#include "parser/ParseTree.h"

#include <cstdlib>
#include <new>

// Parse-tree nodes are 16 to 56 bytes and a large benchmark has tens of
// millions of them, so they are carved from large chunks, with one free list
// per size, instead of paying the general allocator's header and rounding
// on each. Freed nodes are reused by later trees; chunks are kept until exit.
//
// Sanitizer builds use the general allocator, so that use after free and
// leaks of nodes are still caught.

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TARNWICK_PLAIN_NODE_ALLOCATION 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define TARNWICK_PLAIN_NODE_ALLOCATION 1
#endif

#ifdef TARNWICK_PLAIN_NODE_ALLOCATION

void *Visitable::operator new(std::size_t size) {
  return ::operator new(size);
}

void Visitable::operator delete(void *memory, std::size_t) {
  ::operator delete(memory);
}

#else

namespace {

constexpr std::size_t kGranule = 8;
constexpr std::size_t kLargestPooled = 128;
constexpr std::size_t kChunkSize = std::size_t(1) << 20;

struct FreeBlock {
  FreeBlock *next;
};

struct NodePool {
  FreeBlock *freeBlocks[kLargestPooled / kGranule + 1];
  char *next;
  char *limit;
};

// Constant-initialised and never destroyed: nodes may be freed at exit.
NodePool pool = {};

std::size_t sizeClass(std::size_t size) {
  return (size + kGranule - 1) / kGranule;
}

void *carve(std::size_t bytes) {
  if (static_cast<std::size_t>(pool.limit - pool.next) < bytes) {
    char *chunk = static_cast<char *>(std::malloc(kChunkSize));
    if (!chunk)
      throw std::bad_alloc();
    pool.next = chunk;
    pool.limit = chunk + kChunkSize;
  }
  void *block = pool.next;
  pool.next += bytes;
  return block;
}

} // namespace

void *Visitable::operator new(std::size_t size) {
  if (size > kLargestPooled)
    return ::operator new(size);
  std::size_t cls = sizeClass(size);
  if (FreeBlock *block = pool.freeBlocks[cls]) {
    pool.freeBlocks[cls] = block->next;
    return block;
  }
  return carve(cls * kGranule);
}

void Visitable::operator delete(void *memory, std::size_t size) {
  if (!memory)
    return;
  if (size > kLargestPooled) {
    ::operator delete(memory);
    return;
  }
  std::size_t cls = sizeClass(size);
  auto *block = static_cast<FreeBlock *>(memory);
  block->next = pool.freeBlocks[cls];
  pool.freeBlocks[cls] = block;
}

#endif
