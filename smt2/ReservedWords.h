#pragma once

#include <string_view>

namespace Smt2 {

// True for a name that an SMT-LIB 2.6 script may not declare as it is: a
// word that SMT-LIB 2.6 or one of the solvers the scripts are for (z3 and
// cvc5) keeps for itself. These are the reserved words and command names of
// SMT-LIB 2.6, the symbols of its theories, the sorts, operators and
// commands of cvc5's own theories and language, and the words z3 refuses as
// a declared name; and, as families, names beginning with "bv" (the
// bit-vector operations and literals) or "to_fp", and dotted names whose
// first part names a theory (set.union, str.len, fp.abs, ...). Declaring
// one makes a solver refuse the script or read a use of the name as its
// own symbol.
bool isReservedWord(std::string_view name);

} // namespace Smt2
