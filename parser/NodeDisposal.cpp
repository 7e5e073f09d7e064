#include "parser/ParseTree.h"

#include <vector>

namespace {

// Nodes released while a deletion is running; the outermost call frees them.
// Never destroyed, so trees held by static objects can still be freed at exit.
std::vector<Visitable *> &pendingNodes() {
  static auto *pending = new std::vector<Visitable *>();
  return *pending;
}

bool disposing = false;

} // namespace

void disposeSubtree(Visitable *node) {
  if (!node)
    return;
  if (disposing) {
    pendingNodes().push_back(node);
    return;
  }
  disposing = true;
  auto &pending = pendingNodes();
  delete node;
  while (!pending.empty()) {
    Visitable *next = pending.back();
    pending.pop_back();
    delete next;
  }
  disposing = false;
}
