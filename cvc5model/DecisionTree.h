#pragma once

#include "cvc5model/SolverModel.h"

#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace Cvc5Model {

// A body that is a tree of ites over equations of a parameter and a value, read once into
// its rows: the arguments that reach each leaf whose value is not the default, and that
// value. Evaluating the body at arguments is then one lookup instead of a walk down the
// tree, so that reading a table or a map costs the size of the body once, not once a row.
struct DecisionTree {
  struct Row {
    std::vector<SExprArena::Id> args; // the keyed parameters' values; unset for the others
    SExprArena::Id value;
  };
  // The parameters that every row fixes; the body compares no other.
  std::vector<bool> keyed;
  std::vector<Row> rows;
  std::unordered_map<std::string, std::size_t> byKey;
  SExprArena::Id fallback = 0;

  // The lookup key of arguments: the texts of the keyed ones.
  std::string key(const std::vector<SExprArena::Id> &args,
                  const std::function<const std::string &(SExprArena::Id)> &text) const;
  bool keysAll() const;
};

// Reads the body of a definition as a decision tree whose leaves away from the rows all have
// the value fallback (the body's value where no comparison holds); nullopt for any other
// body, which is then evaluated by walking it.
std::optional<DecisionTree>
readDecisionTree(const SExprArena &arena, const Definition &definition, SExprArena::Id fallback,
                 const std::function<const std::string &(SExprArena::Id)> &text);

} // namespace Cvc5Model
