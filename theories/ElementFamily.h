#pragma once

#include "absyn/SortVariable.h"
#include "theories/PolyFunctionFamily.h"

#include <utility>

namespace Theories {

// A polymorphic family over its own element variable a of a one-argument
// collection constructor (Set, List): signature(a, C(a)) gives the result
// sort and the argument sorts.
template <class SignatureOf>
CountingPtr<PolyFunctionFamily> elementFamily(const char *name,
                                              const CountingPtr<SMTLibAbsyn::SortCtor> &collection,
                                              SignatureOf signature) {
  CountingPtr<SMTLibAbsyn::Sort> a = SMTLibAbsyn::Sort::make(new SortUnification::SortVariable());
  auto [result, args] = signature(a, SMTLibAbsyn::Sort::make(collection, a));
  return new PolyFunctionFamily(name, result, args);
}

} // namespace Theories
