#include "parser/ParseTree.h"

#include <new>

void *Visitable::operator new(std::size_t size) {
  return ::operator new(size);
}

void Visitable::operator delete(void *memory, std::size_t size) {
  (void)size;
  ::operator delete(memory);
}
