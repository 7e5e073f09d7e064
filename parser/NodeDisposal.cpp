#include "parser/ParseTree.h"

#include <cstdlib>

namespace NodeDisposal {

// Constant-initialised and never freed, so that trees held by static
// objects can still be freed at exit.
constinit Queue queue;

void queueGrowing(Visitable *node) {
  std::size_t size = static_cast<std::size_t>(queue.top - queue.base);
  std::size_t capacity = size == 0 ? 256 : 2 * size;
  auto *larger =
      static_cast<Visitable **>(std::realloc(queue.base, capacity * sizeof(Visitable *)));
  // Out of memory: this runs inside destructors, often while that failure
  // unwinds to its report, so it must not throw; the node is simply not
  // freed, and the process, which ends after the report, returns it.
  if (!larger)
    return;
  queue.base = larger;
  queue.top = larger + size;
  queue.limit = larger + capacity;
  *queue.top++ = node;
}

void disposeRoot(Visitable *node) {
  queue.running = true;
  delete node;
  while (queue.top != queue.base) {
    Visitable *next = *--queue.top;
    delete next;
  }
  queue.running = false;
}

} // namespace NodeDisposal
