#include "driver/RefCounted.h"

#include <vector>

namespace {

// Objects whose count reached zero while another release was running.
// Deliberately never destroyed: static pointers are still released at exit.
std::vector<RefCounted *> &pendingReleases() {
  static auto *pending = new std::vector<RefCounted *>();
  return *pending;
}

bool draining = false;

} // namespace

void RefCounted::release(RefCounted *object) {
  if (draining) {
    pendingReleases().push_back(object);
    return;
  }
  draining = true;
  auto &pending = pendingReleases();
  delete object;
  while (!pending.empty()) {
    RefCounted *next = pending.back();
    pending.pop_back();
    delete next;
  }
  draining = false;
}
