#pragma once

#include "absyn/Sort.h"
#include "model/Value.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Models {

// A sort of the benchmark as the model names it: its text, as
// SMTLibAbsyn::Sort::toString writes it ("Elem", "(List Int)",
// "((ind Tuple 2) Int Elem)"). Within one benchmark the text tells sorts
// apart, since no two of its sort constructors share a name.
using SortKey = std::string;
SortKey keyOf(const SMTLibAbsyn::Sort &sort);

// A function given by a table: the value at each listed argument tuple,
// and the value at every other (none: unknown there).
struct FunctionTable {
  std::map<std::vector<Value>, Value> entries;
  std::optional<Value> fallback;

  // The value at args; null where the table gives none.
  const Value *at(const std::vector<Value> &args) const;
};

// An interpretation of one benchmark: what the solver chose for every
// declared symbol and for every value the language leaves open. A model
// may be partial; whatever it leaves out makes the formulas that need it
// unchecked, never false.
struct Model {
  // Each declared constant, by its name as the input writes it (a quoted
  // name with its bars: |c 1|).
  std::map<std::string, Value> constants;
  // Each declared function with arguments, by name. Macros need none:
  // their bodies are evaluated.
  std::map<std::string, FunctionTable> functions;
  // The number of elements of each declared sort (or applied declared
  // sort constructor) whose universe is finite, elements 0 .. n-1; a sort
  // missing here has a universe of unknown size.
  std::map<SortKey, std::int64_t> universes;

  // The values the operations leave open, each by the sort that decides
  // it. head and tail of the empty list, by list sort:
  std::map<SortKey, Value> headOfNil;
  std::map<SortKey, Value> tailOfNil;
  // (nth i l) for i outside 0 .. length l - 1, by list sort; arguments
  // (l, i).
  std::map<SortKey, FunctionTable> nthOutside;
  // (apply m k) for k outside the domain of m, by map sort; arguments
  // (m, k).
  std::map<SortKey, FunctionTable> applyOutside;

  // The value of the constant name; null when the model has none.
  const Value *constant(const std::string &name) const;
  // The value of the function name at args; null when the model has none.
  const Value *call(const std::string &name, const std::vector<Value> &args) const;
  // The universe's size; empty when it is unknown.
  std::optional<std::int64_t> universe(const SortKey &sort) const;
  const Value *head(const SortKey &listSort) const;
  const Value *tail(const SortKey &listSort) const;
  const Value *nth(const SortKey &listSort, const Value &list, const Value &index) const;
  const Value *apply(const SortKey &mapSort, const Value &map, const Value &key) const;
};

} // namespace Models
