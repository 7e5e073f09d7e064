#pragma once

#include "model/Model.h"
#include "model/Operation.h"
#include "model/Value.h"

#include <cstddef>
#include <string>
#include <vector>

namespace Models {

// A value, or unknown: the model cannot decide it.
struct Outcome {
  bool known = false;
  Value value;

  static Outcome of(Value value) { return {true, std::move(value)}; }
  static Outcome unknown() { return {}; }
};

// Why values were unknown, each reason once.
struct Reasons {
  std::vector<std::string> list;
  void add(const std::string &reason);
};

// What the evaluator needs of a function symbol, found once per symbol.
struct FunctionInfo {
  Operation operation = Operation::Declared;
  // The sort that decides an open value: the list of head, tail and nth,
  // the map of apply.
  SortKey openSort;
  // The component a projection takes, from 0.
  std::size_t component = 0;
  // The declared name, for the model's tables.
  std::string name;
  bool constant = false;
};

// The value of a strict operation at its arguments' outcomes: every
// operation but the connectives, ite and declared functions, which the
// evaluator treats itself. Unknown when an argument is, when the model
// lacks an open value, or on overflow (with a reason).
Outcome applyOperation(const FunctionInfo &function, const std::vector<Outcome> &args,
                       const Model &model, Reasons &reasons);

// The value of a numeral; unknown (with a reason) beyond 64 bits.
Outcome numeral(const std::string &text, Reasons &reasons);

} // namespace Models
