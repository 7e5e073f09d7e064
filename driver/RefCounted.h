#pragma once

#include <cstddef>
#include <cstdint>

// Intrusive reference count shared by every object of the typed model.
//
// Releasing the last reference does not delete recursively: an object whose
// count reaches zero is queued, and the outermost release drains the queue.
// A destructor that drops further counts to zero only queues those objects,
// so freeing a chain of a million nodes uses a constant amount of stack.
class RefCounted {
public:
  RefCounted() = default;
  RefCounted(const RefCounted &) : refCount(0) {}
  RefCounted &operator=(const RefCounted &) { return *this; }
  virtual ~RefCounted() = default;

  void incRef() { ++refCount; }
  void decRef() {
    if (--refCount == 0)
      release(this);
  }

  std::int32_t refCount = 0;

  // Counted objects are small and made by the million, so they come from
  // per-size free lists rather than the general allocator (RefCountedPool.cpp).
  static void *operator new(std::size_t size);
  static void operator delete(void *memory, std::size_t size);

private:
  static void release(RefCounted *object);
};
