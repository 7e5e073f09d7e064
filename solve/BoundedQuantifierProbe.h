#pragma once

#include "solve/ProcessGroup.h"
#include "solve/SignalWatch.h"

#include <string_view>

namespace Solve {

// Whether the head of a cvc5 script states, among the comment lines it begins with, that the
// script's only quantifiers are bounded (Cvc5Backend::kBoundedQuantifiersNote).
bool statesBoundedQuantifiers(std::string_view scriptHead);

// Whether a cvc5 script, whole, binds a variable anywhere: a quantifier of the benchmark or of
// an encoding's axioms.
bool hasQuantifier(std::string_view script);

// What the translation of a benchmark for the cvc5 target says of its quantifiers: none at
// all, only bounded ones (the header's note), or others. NoScript: the translation failed, was
// cut off by the time or was interrupted.
enum class ScriptQuantifiers { None, Bounded, NotBounded, NoScript };

// Runs the translation of one benchmark for the cvc5 target (the first stage of a cvc5-native
// pipeline) for at most `seconds`, and reads whether its script has quantifiers and whether it
// states that they are all bounded. When interrupted, watch.interruption() says by what.
ScriptQuantifiers probeScriptQuantifiers(const StageCommand &translation, double seconds,
                                         SignalWatch &watch);

} // namespace Solve
