#pragma once

#include "absyn/Expression.h"
#include "resolver/Benchmark.h"

#include <cstddef>
#include <functional>
#include <unordered_map>
#include <vector>

namespace Theories {
class Empty;
}

namespace SMTBackend {

// Hashes a counting pointer by the address it holds.
template <class T> struct CountingPtrHash {
  std::size_t operator()(const CountingPtr<T> &pointer) const {
    return std::hash<const T *>()(pointer.get());
  }
};

// Keeps formulas and terms apart, as the output language requires: Bool
// used as data becomes the uninterpreted sort ReflectedBool with exactly
// the two values reflectedTrue and reflectedFalse; a formula in a term
// position becomes (ite F reflectedTrue reflectedFalse) and a ReflectedBool
// term in a formula position (= t reflectedTrue). Functions whose
// signatures change are re-declared or re-instantiated.
class Reflection {
public:
  explicit Reflection(const CountingPtr<Resolver::Benchmark> &benchmark);

  // Rewrites the benchmark's declarations, adds the sort, the constants and
  // their two axioms, and rewrites every assumption and the formula.
  void run();
  // The two steps of run: the declarations and axioms first, then each
  // assumption and the formula through rewrite, in that order.
  void reflectDeclarationsAndAddAxioms();
  CountingPtr<SMTLibAbsyn::Expression> rewrite(const CountingPtr<SMTLibAbsyn::Expression> &expression);
  // The result of rewriting a subtree that a survey found unchanged by
  // reflection (Expression::reflectionStatus), standing in context: the
  // subtree itself, converted if the context wants a term.
  CountingPtr<SMTLibAbsyn::Expression> keptAsItIs(const CountingPtr<SMTLibAbsyn::Expression> &node,
                                                  std::int32_t context);
  // Let binders met so far. Reflection makes no let of its own, so an
  // expression during whose rewrite this stayed the same holds none.
  std::size_t letsSeen = 0;
  // Which expressions run left with let binders: the positions of such
  // assumptions, in order, and whether the formula is one. Only these
  // have lets to eliminate.
  std::vector<std::size_t> assumptionsWithLets;
  bool formulaWithLets = false;

  // Bool becomes ReflectedBool at the top only when topLevel, and always
  // inside a composite sort.
  CountingPtr<SMTLibAbsyn::Sort> reflectSort(const CountingPtr<SMTLibAbsyn::Sort> &sort,
                                             bool topLevel);
  CountingPtr<SMTLibAbsyn::Expression> toTerm(const CountingPtr<SMTLibAbsyn::Expression> &formula);
  CountingPtr<SMTLibAbsyn::Expression> toFormula(const CountingPtr<SMTLibAbsyn::Expression> &term);
  // The application of the old application's function, re-declared or
  // re-instantiated for the sorts of the new arguments where needed.
  CountingPtr<SMTLibAbsyn::Expression>
  rebuildApplication(const CountingPtr<SMTLibAbsyn::FunctionApp> &old,
                     const SMTLibAbsyn::Expression::Children &newArgs);

  bool isReflectedBool(const CountingPtr<SMTLibAbsyn::Sort> &sort) const {
    return isReflectedBool(*sort);
  }
  bool isReflectedBool(const SMTLibAbsyn::Sort &sort) const {
    return sort.ctor == reflectedBoolCtor && sort.args.empty();
  }

  CountingPtr<SMTLibAbsyn::SortCtor> reflectedBoolCtor;
  // Asked at every application: hashed by the function's address.
  std::unordered_map<CountingPtr<SMTLibAbsyn::MonoFunction>, CountingPtr<SMTLibAbsyn::MonoFunction>,
                     CountingPtrHash<SMTLibAbsyn::MonoFunction>>
      redeclared;
  CountingPtr<SMTLibAbsyn::Sort> reflectedBool;
  CountingPtr<Resolver::Benchmark> benchmark;
  CountingPtr<SMTLibAbsyn::MonoFunction> trueConstant;
  CountingPtr<SMTLibAbsyn::MonoFunction> falseConstant;
  Theories::Empty *core;

private:
  void reflectDeclarations();
  void addReflectionAxioms();
  CountingPtr<SMTLibAbsyn::Sort> reflectUncached(const CountingPtr<SMTLibAbsyn::Sort> &sort,
                                                 bool topLevel);

  // reflectSort results by sort object (the key keeps the sort alive), so
  // that a large sort met at every node is rebuilt only once.
  struct CachedSort {
    CountingPtr<SMTLibAbsyn::Sort> sort;
    CountingPtr<SMTLibAbsyn::Sort> reflected[2]; // [topLevel]
  };
  std::unordered_map<const SMTLibAbsyn::Sort *, CachedSort> reflectedSorts;
};

} // namespace SMTBackend
