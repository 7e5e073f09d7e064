#include "converter/Smt2Names.h"

#include "converter/NameSet.h"
#include "smt2/ReservedWords.h"

#include <array>

namespace Converter {

namespace {

constexpr NameSet smt1Words(std::to_array<std::string_view>({"true", "false", "not", "implies",
                                                             "if_then_else", "and", "or", "xor",
                                                             "iff", "ite", "distinct", "exists",
                                                             "forall", "let", "flet"}));

constexpr NameSet predefinedArith(std::to_array<std::string_view>({"=", "<", "<=", ">", ">=", "+",
                                                                   "-", "*", "~"}));

} // namespace

bool isSmt1Word(std::string_view name) {
  return smt1Words.contains(name);
}

bool isPredefinedArithSymbol(std::string_view symbol) {
  return predefinedArith.contains(symbol);
}

namespace {

void appendQuotedIfNeeded(std::string &out, std::string_view name) {
  if (name.find('\'') == std::string_view::npos) {
    out += name;
    return;
  }
  out += '|';
  out += name;
  out += '|';
}

} // namespace

void appendIdentifier(std::string &out, std::string_view name) {
  // Int is AUFLIA's sort and 2.6's alike.
  if (name != "Int" && Smt2::isReservedWord(name)) {
    out += name;
    out += '!';
    return;
  }
  appendQuotedIfNeeded(out, name);
}

void appendArithSymbol(std::string &out, std::string_view symbol) {
  if (isPredefinedArithSymbol(symbol)) {
    out += symbol;
    return;
  }
  out += '!';
  for (char c : symbol) {
    if (c == '#')
      out += "!h";
    else if (c == '|')
      out += "!b";
    else
      out += c;
  }
}

void appendVariable(std::string &out, std::string_view variable) {
  appendQuotedIfNeeded(out, variable);
}

void appendNumeral(std::string &out, std::string_view digits) {
  std::size_t firstSignificant = digits.find_first_not_of('0');
  out += firstSignificant == std::string_view::npos ? std::string_view("0")
                                                    : digits.substr(firstSignificant);
}

} // namespace Converter
