#pragma once

#include "cvc5model/DecisionTree.h"
#include "cvc5model/SolverModel.h"

#include <optional>

#include <string>
#include <unordered_map>
#include <vector>

namespace Cvc5Model {

// Evaluates the body of a definition of cvc5's model at arguments that are values (closed
// terms of the model). The bodies cvc5 prints for uninterpreted functions are decision
// tables: ite, =, and, or, not, let over the parameters and values. Anything else that reads
// a parameter is refused: the reader evaluates no theory operation.
//
// Values are compared by their canonical text: cvc5 prints each value of its model in one
// normal form, so two texts differ exactly when the values do.
class DefinitionEvaluator {
public:
  explicit DefinitionEvaluator(SExprArena &arena) : arena(arena) {}

  // The value of the body with each parameter bound to args[i]; a closed term. A body that
  // is a decision tree is read into its rows at the first call, then looked up.
  SExprArena::Id evaluate(const Definition &definition, const std::vector<SExprArena::Id> &args);

  // The body of a definition with parameters as a decision tree, or null where it is none.
  const DecisionTree *tree(const Definition &definition);

  // The canonical text of a node, kept for the nodes printed before.
  const std::string &text(SExprArena::Id id);

  // Whether two values are the same.
  bool same(SExprArena::Id a, SExprArena::Id b) { return a == b || text(a) == text(b); }

  SExprArena::Id trueNode();
  SExprArena::Id falseNode();

private:
  SExprArena::Id walk(const Definition &definition, const std::vector<SExprArena::Id> &args);

  SExprArena &arena;
  std::unordered_map<SExprArena::Id, std::optional<DecisionTree>> trees;
  std::unordered_map<SExprArena::Id, std::string> texts;
  SExprArena::Id trueId = 0, falseId = 0;
  bool haveBooleans = false;
};

} // namespace Cvc5Model
