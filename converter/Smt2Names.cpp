#include "converter/Smt2Names.h"

#include <algorithm>
#include <array>

namespace Converter {

namespace {

template <std::size_t N>
bool isOneOf(std::string_view name, const std::array<std::string_view, N> &names) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

constexpr std::array<std::string_view, 15> smt1Words = {
    "true", "false", "not",      "implies", "if_then_else", "and", "or",  "xor",
    "iff",  "ite",   "distinct", "exists",  "forall",       "let", "flet"};

// Reserved words and hyphen-free command names of 2.6, the functions of its Ints theory
// that 1.2 lacks, and two sort names the solvers keep for themselves.
constexpr std::array<std::string_view, 19> renamedIdentifiers = {
    "par",         "as",     "match", "NUMERAL", "DECIMAL", "STRING", "BINARY",
    "HEXADECIMAL", "assert", "echo",  "exit",    "pop",     "push",   "reset",
    "div",         "mod",    "abs",   "Bool",    "Real"};

constexpr std::array<std::string_view, 9> predefinedArith = {
    "=", "<", "<=", ">", ">=", "+", "-", "*", "~"};

} // namespace

bool isSmt1Word(std::string_view name) {
  return isOneOf(name, smt1Words);
}

bool isPredefinedArithSymbol(std::string_view symbol) {
  return isOneOf(symbol, predefinedArith);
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
  if (isOneOf(name, renamedIdentifiers)) {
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
