#pragma once

#include <string_view>

namespace Cvc5Backend {

// True for a character of an SMT-LIB 2.6 simple symbol: letters, digits
// and ~ ! @ $ % ^ & * _ - + = < > . ? /.
bool isSimpleSymbolChar(char c);

// True for a name the script may not declare as it is: reserved words and
// command names of SMT-LIB 2.6, the sorts and functions of cvc5's theories
// in the logic ALL, names with a dot (cvc5's theory symbols are dotted:
// set.union, seq.len, ...) and names beginning with '@' or '.', which
// SMT-LIB keeps for solvers. Names beginning with '?' are also refused:
// they belong to the script's bound variables.
bool isReservedSymbol(std::string_view name);

} // namespace Cvc5Backend
