#pragma once

#include "driver/CountingPtr.h"
#include "resolver/Benchmark.h"

namespace Cvc5Backend {

// The benchmark with each outermost existential quantifier at a positive
// place of an assumption or of the formula, and each outermost universal one
// at a negative place, replaced by its body over fresh constants, which are
// declared after the benchmark's functions (README.md, "Witness
// constants"). Places are followed through not, and, or and implies; the
// condition of an ite, both sides of an equivalence and of a xor, the bodies
// of lets and the quantifiers of the other kind are left as they are, and
// so are the axioms of macros. Returns the benchmark itself when nothing
// changes, else a copy: the benchmark is shared with other targets.
CountingPtr<Resolver::Benchmark> withWitnessConstants(CountingPtr<Resolver::Benchmark> benchmark);

} // namespace Cvc5Backend
