#pragma once

#include "theories/Theory.h"

#include <span>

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

// A logic's name as :logic gives it, and its factory.
struct LogicFactory {
  const char *logic;
  TheoryHelpers *(*make)();
};

// The supported logics, in the order above, which messages keep too.
std::span<const LogicFactory> logicFactories();

} // namespace Theories
