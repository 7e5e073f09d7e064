#pragma once

#include <string_view>

namespace Cvc5Backend {

// True for a character of an SMT-LIB 2.6 simple symbol: letters, digits
// and ~ ! @ $ % ^ & * _ - + = < > . ? /.
bool isSimpleSymbolChar(char c);

// True for a name the script may not declare as it is: the words that
// SMT-LIB 2.6, z3 and cvc5 keep (Smt2::isReservedWord), names with a dot
// (cvc5's theory symbols are dotted: set.union, seq.len, ...), names
// beginning with '@' or '.', which SMT-LIB keeps for solvers, and names that
// read as a negative number (-1). Names beginning with '?' are also refused:
// they belong to the script's bound variables.
bool isReservedSymbol(std::string_view name);

} // namespace Cvc5Backend
