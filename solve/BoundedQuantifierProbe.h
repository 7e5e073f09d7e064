#pragma once

#include "solve/ProcessGroup.h"
#include "solve/SignalWatch.h"

#include <string_view>

namespace Solve {

// Whether the head of a cvc5 script states, among the comment lines it begins with, that the
// script's only quantifiers are bounded (Cvc5Backend::kBoundedQuantifiersNote).
bool statesBoundedQuantifiers(std::string_view scriptHead);

// What the translation of a benchmark for the cvc5 target says of its quantifiers. NoScript:
// the translation failed, was cut off by the time or was interrupted.
enum class ScriptQuantifiers { Bounded, NotBounded, NoScript };

// Runs the translation of one benchmark for the cvc5 target (the first stage of a cvc5-native
// pipeline) for at most `seconds`, and reads whether its script states that its only
// quantifiers are bounded. When interrupted, watch.interruption() says by what.
ScriptQuantifiers probeScriptQuantifiers(const StageCommand &translation, double seconds,
                                         SignalWatch &watch);

} // namespace Solve
