#include "driver/RefCounted.h"

#include "driver/ReleaseQueue.h"

namespace {

// Objects whose count reached zero while another release was running.
constinit ReleaseQueue<RefCounted> pendingReleases;

bool draining = false;

} // namespace

void RefCounted::release(RefCounted *object) {
  if (draining) {
    pendingReleases.add(object);
    return;
  }
  pendingReleases.deleteWithQueued(object, draining);
}
