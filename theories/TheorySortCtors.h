#pragma once

#include "absyn/SortCtor.h"
#include "driver/CountingPtr.h"
#include "theories/TupleSortCtor.h"

namespace Theories {

// The sort constructors of a theory whose sorts the back end does not
// declare as plain uninterpreted sorts: Bool and Int are built into the
// output logic, sets, lists and maps come with template axioms, tuples
// with relation axioms. Null where the theory has none.
struct TheorySortCtors {
  CountingPtr<SMTLibAbsyn::SortCtor> boolCtor;
  CountingPtr<SMTLibAbsyn::SortCtor> intCtor;
  CountingPtr<SMTLibAbsyn::SortCtor> setCtor;
  CountingPtr<SMTLibAbsyn::SortCtor> listCtor;
  CountingPtr<SMTLibAbsyn::SortCtor> mapCtor;
  CountingPtr<TupleSortCtor> tupleCtors;
};

} // namespace Theories
