#include "driver/RefCounted.h"

#include <cstdlib>
#include <new>

// Sanitizer builds use the general allocator, so that use after free and
// leaks of counted objects are still caught.
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TARNWICK_PLAIN_OBJECT_ALLOCATION 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define TARNWICK_PLAIN_OBJECT_ALLOCATION 1
#endif

#ifdef TARNWICK_PLAIN_OBJECT_ALLOCATION

void *RefCounted::operator new(std::size_t size) {
  return ::operator new(size);
}

void RefCounted::operator delete(void *memory, std::size_t) {
  ::operator delete(memory);
}

#else

namespace {

// Blocks are carved from 1 MiB chunks in steps of 16 bytes, which keeps
// every object aligned for any member; freed blocks go on the free list of
// their size and are handed out again first. Chunks are kept until exit.
constexpr std::size_t kGranule = 16;
constexpr std::size_t kLargestPooled = 256;
constexpr std::size_t kChunkSize = std::size_t(1) << 20;

struct FreeBlock {
  FreeBlock *next;
};

struct ObjectPool {
  FreeBlock *freeBlocks[kLargestPooled / kGranule + 1];
  char *next;
  char *limit;
};

// Constant-initialised and never destroyed: objects are made during static
// initialisation and freed at exit.
constinit ObjectPool pool = {};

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

void *RefCounted::operator new(std::size_t size) {
  if (size > kLargestPooled)
    return ::operator new(size);
  const std::size_t cls = sizeClass(size);
  if (FreeBlock *block = pool.freeBlocks[cls]) {
    pool.freeBlocks[cls] = block->next;
    return block;
  }
  return carve(cls * kGranule);
}

void RefCounted::operator delete(void *memory, std::size_t size) {
  if (!memory)
    return;
  if (size > kLargestPooled) {
    ::operator delete(memory);
    return;
  }
  const std::size_t cls = sizeClass(size);
  auto *block = static_cast<FreeBlock *>(memory);
  block->next = pool.freeBlocks[cls];
  pool.freeBlocks[cls] = block;
}

#endif
