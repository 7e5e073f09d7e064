#include "parser/ParseTree.h"

namespace NodeDisposal {

// Constant-initialised and never freed, so that trees held by static
// objects can still be freed at exit.
constinit ReleaseQueue<Visitable> queue;
constinit bool running = false;

void disposeRoot(Visitable *node) {
  running = true;
  delete node;
  while (!queue.empty())
    delete queue.take();
  running = false;
}

} // namespace NodeDisposal
