#pragma once

#include "absyn/Sort.h"
#include "model/Model.h"
#include "resolver/Benchmark.h"

#include <map>
#include <set>
#include <string>
#include <vector>

namespace Models {

// A model written in the input language, as attributes that placed before the benchmark's
// :formula make a benchmark whose models agree with it on every declared name:
//   :extrafuns ((Elem_0 Elem) (Elem_1 Elem))        the elements of each declared sort
//   :assumption (distinct Elem_0 Elem_1)             that the model uses, and, where its
//   :assumption (forall ((x Elem)) (or ...))        universe is finite, that there are no more
//   :assumption (= c VALUE)                          per constant, in declaration order
//   :assumption (forall ((x_1 S)) (= (f x_1) ...))   per function: its table and its default
// Values are canonical: sets with sorted elements, maps in key order, so that equal values
// print alike. The names of elements and bound variables are chosen apart from every name the
// benchmark declares.
class ModelPrinter {
public:
  ModelPrinter(const Resolver::Benchmark &benchmark, const Model &model);

  // The value as a term of the input language; sort is the value's sort.
  std::string term(const Value &value, const SMTLibAbsyn::Sort &sort) const;
  // The constant that stands for an element of a declared sort.
  std::string elementName(const Value &element) const;

  // The attribute lines, without indentation.
  std::vector<std::string> lines() const;

  // A declared sort whose elements are named, with how many there are.
  struct ElementSort {
    CountingPtr<SMTLibAbsyn::Sort> sort;
    std::int64_t count = 0;
    bool finite = false; // the universe has these elements and no others
  };
  const std::vector<ElementSort> &elementSorts() const { return sorts; }

  // The formula that states a function's table (forall over its arguments).
  std::string functionFormula(const SMTLibAbsyn::MonoFunction &function,
                              const FunctionTable &table) const;

private:
  std::string freshName(const std::string &base);

  const Resolver::Benchmark &benchmark;
  const Model &model;
  std::set<std::string> taken;
  std::vector<ElementSort> sorts;
  // Per sort key, the names of its elements by index.
  std::map<std::string, std::vector<std::string>> names;
  // Bound variables of the function formulas, by position.
  std::vector<std::string> variables;
};

} // namespace Models
