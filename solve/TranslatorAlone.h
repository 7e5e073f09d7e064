#pragma once

#include "solve/ProcessGroup.h"
#include "solve/SignalWatch.h"

#include <chrono>

namespace Solve {

// Watches a group that runs a translator alone until it has ended and its
// output is read to the end, the deadline has passed or a signal has come
// (watch.interruption() says which). False when the group cannot be
// watched (poll fails).
bool awaitTranslator(ProcessGroup &translator, std::chrono::steady_clock::time_point deadline,
                     SignalWatch &watch);

} // namespace Solve
