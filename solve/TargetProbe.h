#pragma once

#include "solve/SignalWatch.h"

#include <string>

namespace Solve {

// Whether the translator at tarnwickPath has the target of that name (--target NAME): it is
// asked to translate a one-line benchmark. A translator without that target refuses the
// option or takes it for a file, and fails. False also when interrupted.
bool translatorHasTarget(const std::string &tarnwickPath, const std::string &target,
                         SignalWatch &watch);

} // namespace Solve
