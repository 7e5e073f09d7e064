#include "driver/ReleaseQueue.h"
#include "parser/ParseTree.h"

namespace {

// Nodes released while a deletion is running; the outermost call frees them.
constinit ReleaseQueue<Visitable> pendingNodes;

bool disposing = false;

} // namespace

void disposeSubtree(Visitable *node) {
  if (!node)
    return;
  if (disposing) {
    pendingNodes.add(node);
    return;
  }
  disposing = true;
  delete node;
  while (!pendingNodes.empty())
    delete pendingNodes.take();
  disposing = false;
}
