#include "smt2/ReservedWords.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <utility>

namespace Smt2 {

namespace {

// The words by where they come from; each is listed once. Every word that
// z3 4.8.12 or cvc5 1.0.3 refuses as a sort, a function or a bound variable
// under the logics the scripts use (ALL, AUFLIA, AUFNIA) is here or in a
// family below; the rest are reserved by the standard although today's
// solvers let a script declare them.

// The reserved words of SMT-LIB 2.6.
constexpr std::string_view kReservedWords[] = {
    "!", "_", "as", "BINARY", "DECIMAL", "exists", "HEXADECIMAL", "forall", "let", "match",
    "NUMERAL", "par", "STRING",
};

// Its command names.
constexpr std::string_view kCommands[] = {
    "assert", "check-sat", "check-sat-assuming", "declare-const", "declare-datatype",
    "declare-datatypes", "declare-fun", "declare-sort", "define-fun", "define-fun-rec",
    "define-funs-rec", "define-sort", "echo", "exit", "get-assertions", "get-assignment",
    "get-info", "get-model", "get-option", "get-proof", "get-unsat-assumptions", "get-unsat-core",
    "get-value", "pop", "push", "reset", "reset-assertions", "set-info", "set-logic", "set-option",
};

// The undotted symbols of its theories and logics: Core, Ints, Reals,
// Reals_Ints, ArraysEx, FixedSizeBitVectors with the operations of the
// bit-vector logics and the conversions to and from the integers (the bv...
// operations are a family), FloatingPoint and Strings.
constexpr std::string_view kTheorySymbols[] = {
    "Bool", "true", "false", "not", "=>", "and", "or", "xor", "=", "distinct", "ite", "Int", "Real",
    "-", "+", "*", "/", "div", "mod", "abs", "<=", "<", ">=", ">", "to_real", "to_int", "is_int",
    "Array", "select", "store", "BitVec", "concat", "extract", "repeat", "zero_extend",
    "sign_extend", "rotate_left", "rotate_right", "nat2bv", "int2bv", "ubv_to_int", "sbv_to_int",
    "int_to_bv", "RoundingMode", "FloatingPoint", "Float16", "Float32", "Float64", "Float128",
    "RNE", "RNA", "RTP", "RTN", "RTZ", "roundNearestTiesToEven", "roundNearestTiesToAway",
    "roundTowardPositive", "roundTowardNegative", "roundTowardZero", "fp", "+oo", "-oo", "+zero",
    "-zero", "NaN", "String", "RegLan", "char",
};

// cvc5's own: the sorts and undotted operators of its theories (sets and
// relations, bags and tables, sequences, tuples, datatype testers and
// updaters "(_ is C)" and "(_ update s)", separation logic, transcendental
// and non-linear arithmetic, finite fields, nullables), and the commands of
// its language beyond the standard's.
constexpr std::string_view kCvc5Words[] = {
    "Bag", "FiniteField", "Nullable", "Relation", "Seq", "Set", "Table", "Tuple", "UnitTuple",
    "bag", "const", "divisible", "emp", "eqrange", "iand", "iden", "is", "nil", "pi", "pto", "re",
    "rel", "sep", "seq", "set", "str", "tuple", "update", "wand", "witness", "^", "exp", "sqrt",
    "sin", "cos", "tan", "csc", "sec", "cot", "arcsin", "arccos", "arctan", "arccsc", "arcsec",
    "arccot", "sine", "cosine", "tangent", "cosecant", "secant", "cotangent", "arccosecant",
    "arcsecant", "arccotangent", "block-model", "block-model-values", "declare-codatatype",
    "declare-codatatypes", "declare-heap", "declare-pool", "define-const", "get-abduct",
    "get-abduct-next", "get-difficulty", "get-interpolant", "get-interpolant-next",
    "get-learned-literals", "get-qe", "get-qe-disjunct", "include", "simplify",
};

// z3's: sorts of its logic ALL, and words it reads as its own in a term.
constexpr std::string_view kZ3Words[] = {
    "RegEx", "StringSequence", "Unicode", "lambda", "root-obj",
};

// The first parts of dotted theory symbols.
constexpr std::string_view kTheoryPrefixes[] = {
    "bag", "ff", "fp", "int", "nullable", "re", "real", "rel", "sep", "seq", "set", "str", "table",
    "tuple",
};

// All the words, sorted for the search below.
template <std::size_t... N> constexpr auto sortedUnion(const std::string_view (&...groups)[N]) {
  std::array<std::string_view, (N + ...)> all{};
  auto next = all.begin();
  ((next = std::copy(std::begin(groups), std::end(groups), next)), ...);
  std::sort(all.begin(), all.end());
  return all;
}

constexpr auto kWords =
    sortedUnion(kReservedWords, kCommands, kTheorySymbols, kCvc5Words, kZ3Words);
static_assert(std::adjacent_find(kWords.begin(), kWords.end()) == kWords.end(),
              "a word is listed twice");

// Every name the converter writes is looked up, and most are no word.
// Whether some word begins with character a and ends with b, by bit
// a * 256 + b: most names fail here, before the words are searched.
struct EndsFilter {
  std::array<std::uint64_t, 256 * 256 / 64> bits{};
  constexpr EndsFilter() {
    for (std::string_view word : kWords)
      set(word.front(), word.back());
  }
  constexpr void set(char a, char b) {
    std::size_t bit = index(a, b);
    bits[bit / 64] |= std::uint64_t{1} << (bit % 64);
  }
  constexpr bool test(char a, char b) const {
    std::size_t bit = index(a, b);
    return (bits[bit / 64] >> (bit % 64)) & 1;
  }
  static constexpr std::size_t index(char a, char b) {
    return static_cast<unsigned char>(a) * 256u + static_cast<unsigned char>(b);
  }
};
constexpr EndsFilter kEnds;

bool isListedWord(std::string_view name) {
  return kEnds.test(name.front(), name.back()) &&
         std::binary_search(kWords.begin(), kWords.end(), name);
}

// A theory symbol's first part, up to its first dot, names the theory.
bool hasTheoryPrefix(std::string_view name) {
  const std::size_t dot = name.find('.');
  return dot != std::string_view::npos &&
         std::find(std::begin(kTheoryPrefixes), std::end(kTheoryPrefixes), name.substr(0, dot)) !=
             std::end(kTheoryPrefixes);
}

bool isFamilyName(std::string_view name) {
  return name.starts_with("bv") || name.starts_with("to_fp") || hasTheoryPrefix(name);
}

// The first characters of the families' names.
struct FamilyStarts {
  std::array<bool, 256> starts{};
  constexpr FamilyStarts() {
    starts['b'] = starts['t'] = true;
    for (std::string_view prefix : kTheoryPrefixes)
      starts[static_cast<unsigned char>(prefix.front())] = true;
  }
  constexpr bool test(char c) const { return starts[static_cast<unsigned char>(c)]; }
};
constexpr FamilyStarts kFamilyStarts;

} // namespace

bool isReservedWord(std::string_view name) {
  if (name.empty())
    return false;
  if (isListedWord(name))
    return true;
  return kFamilyStarts.test(name.front()) && isFamilyName(name);
}

} // namespace Smt2
