#pragma once

#include <string_view>

namespace Cvc5Backend {

// A comment line of a script's header, stated when the script's only
// quantifiers are the bounded axioms of inds and elems: each ranges over a
// list's positions or a set's members, which cvc5 decides under
// --fmf-bound. The script does not set that option itself, since it loses
// answers on some of these scripts that cvc5 finds without it; a runner
// reads the line to run cvc5 both with and without it. Elsewhere the option
// is not safe: with quantified map axioms cvc5 1.0.3 has answered sat under
// it with models that break their constraints.
inline constexpr std::string_view kBoundedQuantifiersNote =
    "; Quantifiers only over list positions and set members: cvc5 --fmf-bound applies";

} // namespace Cvc5Backend
