#pragma once

#include "solve/SignalWatch.h"

#include <string>

namespace Solve {

// Whether the translator at tarnwickPath writes its own output for cvc5 (--target cvc5):
// it is asked to translate a one-line benchmark. A translator without that target refuses
// the option or takes it for a file, and fails. False also when interrupted.
bool translatorHasNativeTarget(const std::string &tarnwickPath, SignalWatch &watch);

} // namespace Solve
