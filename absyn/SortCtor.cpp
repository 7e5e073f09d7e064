/*
 * Holds the constructor class's out-of-line destructor, defined once for all including units.
 */
#include "absyn/SortCtor.h"

namespace SMTLibAbsyn {

SortCtor::~SortCtor() = default;

} // namespace SMTLibAbsyn
