#pragma once

#include "absyn/SortCtor.h"
#include "driver/CountingPtr.h"
#include "theories/TupleSortCtor.h"

namespace Theories {

class TheoryHelpers;

// The sort constructors by which the back ends tell the sorts of a
// logic apart, taken from the theory that :logic selected; null where the
// logic lacks one (all null for a theory of no known class).
struct TheorySortCtors {
  explicit TheorySortCtors(TheoryHelpers *theory);

  CountingPtr<SMTLibAbsyn::SortCtor> boolCtor, intCtor, setCtor, listCtor, mapCtor;
  CountingPtr<TupleSortCtor> tupleCtors;
};

} // namespace Theories
