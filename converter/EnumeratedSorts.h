#pragma once

#include "converter/SExprTree.h"

#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace Converter {

// Sorts whose values the benchmark itself lists: a declared sort S, distinct constants
// c1 ... cn of sort S, and the assumption (forall (?v S) (or (= ?v c1) ... (= ?v cn))).
// Solvers reason about such a sort far better as the 2.6 datatype with constructors
// c1 ... cn, which has exactly the models the assumptions allow; its closure assumption
// has no term a solver could instantiate it on. Only sorts that other declarations use
// are listed, so a script that merely states the enumeration keeps its plain logic.
struct EnumeratedSorts {
  // Sort name -> constructor names, in the order of the closure assumption.
  std::unordered_map<std::string_view, std::vector<std::string_view>> constructors;
  // The constants that become constructors, and so are not declared as functions.
  std::unordered_set<std::string_view> constructorNames;

  bool empty() const { return constructors.empty(); }
};

// Scans the attributes of the benchmark list; never raises: whatever is malformed is
// left to the writer to report.
EnumeratedSorts findEnumeratedSorts(const SExprTree &tree, NodeId benchmark);

} // namespace Converter
