#pragma once

#include "absyn/Expression.h"
#include "driver/CountingPtr.h"

#include <string>
#include <vector>

namespace Theories {
class TheoryHelpers;
}

namespace Resolver {

// The translated benchmark, handed from the resolver to the back ends. A
// back end that rewrites it (adding to and replacing entries of extraSorts,
// extraFunctions and assumptions) does so on a copy, so that one
// translation can be written to every target, in any order.
class Benchmark : public RefCounted {
public:
  Benchmark();
  // Shares every expression and declaration, which are never changed in
  // place.
  Benchmark(const Benchmark &) = default;
  ~Benchmark() override;

  std::string name;
  // The value of :logic as written.
  std::string logic;
  // Selected by :logic; null until then. Not owned: theories live until
  // the program ends.
  Theories::TheoryHelpers *theory = nullptr;
  // Sort constructors of :extrasorts in declaration order (no synonyms).
  std::vector<CountingPtr<SMTLibAbsyn::SortCtor>> extraSorts;
  // Functions, constants and macros of :extrafuns in declaration order.
  std::vector<CountingPtr<SMTLibAbsyn::MonoFunction>> extraFunctions;
  // :assumption formulas and macro axioms, in the order of their attributes.
  std::vector<CountingPtr<SMTLibAbsyn::Expression>> assumptions;
  // The macros among extraFunctions, each with its place there and the
  // place of its defining axiom in assumptions.
  struct Macro {
    CountingPtr<SMTLibAbsyn::MonoFunction> function;
    std::size_t declaration;
    std::size_t axiom;
  };
  std::vector<Macro> macros;
  // The value of the last :status (sat, unsat or unknown); empty without one.
  std::string status;
  // Null until :formula.
  CountingPtr<SMTLibAbsyn::Expression> formula;
};

} // namespace Resolver
