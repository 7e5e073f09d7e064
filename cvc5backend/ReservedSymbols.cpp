#include "cvc5backend/ReservedSymbols.h"

#include <algorithm>
#include <array>
#include <iterator>

namespace Cvc5Backend {

namespace {

// Undotted words with a fixed meaning for cvc5 1.0.3 under the logic ALL.
// Sorted, for the binary search below.
constexpr std::string_view kReservedWords[] = {
    "!", "*", "+", "-", "/", "<", "<=", "=", "=>", ">", ">=", "Array", "BINARY", "Bag", "BitVec",
    "Bool", "DECIMAL", "FiniteField", "Float128", "Float16", "Float32", "Float64", "FloatingPoint",
    "HEXADECIMAL", "Int", "NUMERAL", "Nullable", "RNA", "RNE", "RTN", "RTP", "RTZ", "Real",
    "RegLan", "RoundingMode", "STRING", "Seq", "Set", "String", "Table", "Tuple", "UnitTuple", "_",
    "abs", "and", "arccos", "arccosecant", "arccot", "arccotangent", "arccsc", "arcsec", "arcsin",
    "arctan", "as", "assert", "bag", "bv2nat", "char", "concat", "const", "cos", "cosecant",
    "cosine", "cot", "cotangent", "csc", "distinct", "div", "divisible", "echo", "emp", "exists",
    "exit", "exp", "extract", "false", "forall", "fp", "iand", "iden", "int2bv", "int_to_bv",
    "is_int", "ite", "lambda", "let", "match", "mod", "nat2bv", "nil", "not", "or", "par", "pi",
    "pop", "pto", "push", "re", "rel", "repeat", "reset", "rotate_left", "rotate_right",
    "roundNearestTiesToAway", "roundNearestTiesToEven", "roundTowardNegative",
    "roundTowardPositive", "roundTowardZero", "sbv_to_int", "sec", "secant", "select", "sep",
    "seq", "set", "sign_extend", "sin", "sine", "sqrt", "store", "str", "tan", "tangent", "to_fp",
    "to_fp_unsigned", "to_int", "to_real", "true", "tuple", "ubv_to_int", "wand", "witness", "xor",
    "zero_extend",
};

struct SymbolChars {
  std::array<bool, 256> allowed{};
  SymbolChars() {
    for (int c = 'a'; c <= 'z'; ++c)
      allowed[c] = true;
    for (int c = 'A'; c <= 'Z'; ++c)
      allowed[c] = true;
    for (int c = '0'; c <= '9'; ++c)
      allowed[c] = true;
    for (char c : std::string_view("~!@$%^&*_-+=<>.?/"))
      allowed[static_cast<unsigned char>(c)] = true;
  }
};

} // namespace

bool isSimpleSymbolChar(char c) {
  static const SymbolChars chars;
  return chars.allowed[static_cast<unsigned char>(c)];
}

bool isReservedSymbol(std::string_view name) {
  if (name.empty() || name.front() == '@' || name.front() == '.' || name.front() == '?')
    return true;
  if (name.find('.') != std::string_view::npos)
    return true;
  // The bit-vector operations (bvadd, bvult, bvcomp, ...) and their kin.
  if (name.starts_with("bv") || name.starts_with("fp.") || name.starts_with("to_fp"))
    return true;
  // No reserved word is longer.
  constexpr std::size_t kLongest = 22;
  return name.size() <= kLongest &&
         std::binary_search(std::begin(kReservedWords), std::end(kReservedWords), name);
}

} // namespace Cvc5Backend
