#pragma once

#include "cvc5model/SExpr.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Cvc5Model {

// A symbol's interpretation in a model printed by cvc5: (define-fun name ((p1 S1) ... (pn Sn))
// S body); a constant has no parameters.
struct Definition {
  std::vector<std::string> parameters;
  std::vector<SExprArena::Id> parameterSorts;
  SExprArena::Id resultSort = 0;
  SExprArena::Id body = 0;
};

// The universe of an uninterpreted sort, as cvc5 states it in comments of its model:
//   ; cardinality of S is n
//   ; rep: (as @S_0 S)
// reps in the order printed.
struct Universe {
  std::optional<std::int64_t> cardinality;
  std::vector<std::string> reps; // each rep's abstract value, "@S_0"
};

// What cvc5 prints for a script answered sat with --dump-models (or after get-model): the
// answer line, then one parenthesised list of definitions with the comments above.
struct SolverModel {
  SExprArena arena;
  std::map<std::string, Definition> definitions;
  // By the sort's text in the script, printed canonically ("Elem", "(Pair Elem Int)").
  std::map<std::string, Universe> universes;

  const Definition *definition(const std::string &symbol) const;
};

// Reads cvc5's whole standard output on a sat answer. Refuses (ModelReadError) anything else
// than "sat" and one list of define-funs and the comments it knows: a missing model, an error,
// a definition it cannot read.
SolverModel readSolverModel(std::string_view output);

} // namespace Cvc5Model
