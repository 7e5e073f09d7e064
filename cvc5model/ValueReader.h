#pragma once

#include "cvc5backend/Encodings.h"
#include "cvc5model/DefinitionEvaluator.h"
#include "cvc5model/SolverModel.h"
#include "model/Value.h"

#include <map>
#include <string>
#include <vector>

namespace Cvc5Model {

// Reads values of cvc5's model back into values of the benchmark, guided by the benchmark's
// sort, undoing each encoding (cvc5backend/README.md):
//   Int, Bool            a numeral, (- n), true, false
//   a declared sort      (as @S_i S), the element at the place of @S_i among the reps of S
//   (Set T)              set.empty, set.singleton, set.union; in a logic with tuples each
//                        member is a row of T's columns, nested back into T
//   (List T)             seq.empty, seq.unit, seq.++
//   (Tuple T1 ... Tn)    tuple
//   (Map S T)            an element of the map sort, read through its domain_ and apply_
// Any other shape is refused (ModelReadError), never guessed.
class ValueReader {
public:
  ValueReader(SolverModel &model, DefinitionEvaluator &evaluator, Cvc5Backend::Encodings &encodings)
      : model(model), evaluator(evaluator), encodings(encodings) {}

  Models::Value read(SExprArena::Id node, const CountingPtr<SMTLibAbsyn::Sort> &sort);

  // The members of a set value of cvc5 whose elements have the sort element, as terms of
  // that sort (rows nested back into tuples).
  std::vector<SExprArena::Id> members(SExprArena::Id set, const SMTLibAbsyn::Sort &element);

  // The number of elements met of a declared sort without a universe in the model.
  const std::map<std::string, std::int64_t> &elementsMet() const { return unlistedCounts; }

private:
  Models::Value element(SExprArena::Id node, const Cvc5Backend::SortFacts &facts,
                        const SMTLibAbsyn::Sort &sort);
  Models::Value integer(SExprArena::Id node);
  SExprArena::Id nest(const std::vector<SExprArena::Id> &leaves, const SMTLibAbsyn::Sort &sort);
  // Where the script gives the ranges of maps by regions of keys (MapRanges.cpp), a model
  // leaves a map's values outside the keys the benchmark reads to be chosen so that they make
  // up its range, and apply_ need not show such a choice. Values outside the range are moved
  // into it, and values of the range that no key has go to keys whose value another key
  // shares. Only a guess: the model is shown only if it then checks in full (solve/ModelRun).
  void fitToRange(std::vector<std::pair<SExprArena::Id, SExprArena::Id>> &entries,
                  const std::vector<SExprArena::Id> &range);
  [[noreturn]] void refuse(const std::string &what, SExprArena::Id node,
                           const SMTLibAbsyn::Sort &sort);

  SolverModel &model;
  DefinitionEvaluator &evaluator;
  Cvc5Backend::Encodings &encodings;
  // Elements of sorts whose universe the model does not list, numbered as met.
  std::map<std::string, std::map<std::string, std::int64_t>> unlisted;
  std::map<std::string, std::int64_t> unlistedCounts;
  // Maps read before, by the element's text and the benchmark's sort (twins read apart): a map is
  // an argument of each row of apply_, and reading it again would cost its size each time.
  std::map<std::pair<std::string, std::string>, Models::Value> maps;
};

} // namespace Cvc5Model
