#include "parser/ParseTree.h"

namespace NodeDisposal {

// Constant-initialised and never freed, so that trees held by static
// objects can still be freed at exit.
constinit ReleaseQueue<Visitable> queue;
constinit bool running = false;

void disposeRoot(Visitable *node) {
  queue.deleteWithQueued(node, running);
}

} // namespace NodeDisposal
