#include "driver/SizeClassPool.h"
#include "parser/ParseTree.h"

namespace {

// Parse-tree nodes are 16 to 64 bytes. Constant-initialised and never
// destroyed: nodes may be freed at exit.
constinit SizeClassPool<8, 128> nodePool;

} // namespace

void *Visitable::operator new(std::size_t size) {
  return nodePool.allocate(size);
}

void Visitable::operator delete(void *memory, std::size_t size) {
  nodePool.release(memory, size);
}
