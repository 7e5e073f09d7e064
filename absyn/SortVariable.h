#pragma once

#include "absyn/SortCtor.h"

namespace SortUnification {

// A variable of a polymorphic signature. Only its identity matters, so
// every construction makes a new variable.
class SortVariable : public SMTLibAbsyn::SortCtor {
public:
  SortVariable() : SortCtor(SMTLibAbsyn::IndexedIdentifier(), 0) {}
  ~SortVariable() override;
};

} // namespace SortUnification
