#pragma once

#include <cstddef>
#include <cstdlib>

// The objects waiting to be freed by a release that is already running.
// Constant-initialised and trivially destructible, so it serves releases made
// during static initialisation and at exit alike. Adding never throws: a
// release runs inside destructors, often while an out-of-memory failure
// unwinds to its report; an object that finds no room is simply not freed,
// and the process, which ends after that report, returns its memory.
template <class T> class ReleaseQueue {
public:
  constexpr ReleaseQueue() = default;

  void add(T *object) noexcept {
    if (size == capacity && !grow())
      return;
    items[size++] = object;
  }
  bool empty() const noexcept { return size == 0; }
  T *take() noexcept { return items[--size]; }

  // Deletes object, then every object queued meanwhile. running is set for
  // the whole time, so that releases from the destructors are queued here
  // rather than run inside them.
  void deleteWithQueued(T *object, bool &running) {
    running = true;
    delete object;
    while (!empty())
      delete take();
    running = false;
  }

private:
  // Out of line, so that the inline path of add stays short.
  [[gnu::noinline]] bool grow() noexcept {
    const std::size_t larger = capacity ? capacity * 2 : 1024;
    void *moved = std::realloc(items, larger * sizeof(T *));
    if (!moved)
      return false;
    items = static_cast<T **>(moved);
    capacity = larger;
    return true;
  }

  T **items = nullptr;
  std::size_t size = 0;
  std::size_t capacity = 0;
};
