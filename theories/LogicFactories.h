#pragma once

#include "theories/Theory.h"

namespace Theories {

// One factory per logic. Each makes fresh theory objects, which live until
// the program ends, and returns the top one:
//   FiniteSetWithCard       makeSetsTheory       Sets
//   ListWithLength          makeListsTheory      Lists
//   FiniteMap               makeMapsTheory       Maps
//   FiniteRelationWithCard  makeRelationsTheory  Relations
//   LRM                     makeLrmTheory        LRM
TheoryHelpers *makeSetsTheory();
TheoryHelpers *makeListsTheory();
TheoryHelpers *makeMapsTheory();
TheoryHelpers *makeRelationsTheory();
TheoryHelpers *makeLrmTheory();

} // namespace Theories
