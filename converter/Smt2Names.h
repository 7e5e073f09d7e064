#pragma once

#include <string>
#include <string_view>

namespace Converter {

// How SMT-LIB 1.2 names are spelled in SMT-LIB 2.6. Each is a function of the name alone,
// so every occurrence of a name gets the same spelling without a table.

// Words that SMT-LIB 1.2 reserves for its own formulas; never a declared name.
bool isSmt1Word(std::string_view name);

// The arithmetic symbols that AUFLIA defines: = < <= > >= + - * ~.
bool isPredefinedArithSymbol(std::string_view symbol);

// An identifier; a name that SMT-LIB 2.6, z3 or cvc5 keeps (Smt2::isReservedWord: par, as,
// assert, div, Bool, Real, Relation, simplify, str.len, ...) gets a '!' appended, which no
// SMT-LIB 1.2 name contains; Int, AUFLIA's sort, stays. A name with '\'' is quoted as |name|.
void appendIdentifier(std::string &out, std::string_view name);

// An arithmetic symbol other than AUFLIA's own: '!' in front (2.6 reserves names that
// start with '@', and declaring one of its operators such as => would redefine it), with
// '#' written "!h" and '|' written "!b", as neither may appear in a 2.6 symbol.
void appendArithSymbol(std::string &out, std::string_view symbol);

// ?x and $f stay as written (no declared name starts with ? or $), quoted when needed.
void appendVariable(std::string &out, std::string_view variable);

// Without leading zeros, which 2.6 does not allow.
void appendNumeral(std::string &out, std::string_view digits);

} // namespace Converter
