#pragma once

#include "backend/SortsInOrder.h"
#include "resolver/Benchmark.h"

namespace SMTBackend {

// Adds the sorts met in the benchmark's expressions, every assumption in
// order and then the formula: the sort of each node in pre-order (a node
// before its children, children left to right), and the declared sorts of
// a quantifier's variables after its body, so that a sort met only there
// is still declared.
void collectExpressionSorts(const Resolver::Benchmark &benchmark, SortsInOrder &sorts);

} // namespace SMTBackend
