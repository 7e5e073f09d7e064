#include "driver/RefCounted.h"
#include "driver/SizeClassPool.h"

namespace {

// Steps of 16 bytes keep every counted object aligned for any member.
// Constant-initialised and never destroyed: objects are made during static
// initialisation and freed at exit.
constinit SizeClassPool<16, 256> objectPool;

} // namespace

void *RefCounted::operator new(std::size_t size) {
  return objectPool.allocate(size);
}

void RefCounted::operator delete(void *memory, std::size_t size) {
  objectPool.release(memory, size);
}
