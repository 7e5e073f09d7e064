#pragma once

#include "absyn/IndexedIdentifier.h"
#include "absyn/Sort.h"
#include "absyn/SortUnification.h"
#include "driver/CountingPtr.h"
#include "resolver/FunctionFamily.h"

#include <map>
#include <vector>

namespace Theories {

// One polymorphic signature over sort variables. Unifying the argument
// patterns with the actual sorts (and the result pattern with a cast's
// sort) binds the variables; each complete binding gets one instance, a
// ParentMonoFunction whose parent is this family.
class PolyFunctionFamily : public Resolver::FunctionFamily {
public:
  PolyFunctionFamily(SMTLibAbsyn::IndexedIdentifier name, CountingPtr<SMTLibAbsyn::Sort> resultSort,
                     Sorts argSorts);
  ~PolyFunctionFamily() override;

  using FunctionFamily::resolve;
  // A null expectedSort means no cast. Throws AmbiguityException when a
  // variable stays unbound (a variable only in the result, no cast).
  CountingPtr<SMTLibAbsyn::MonoFunction> resolve(const Indices &indices,
                                                 const CountingPtr<SMTLibAbsyn::Sort> &expectedSort,
                                                 const Sorts &argSorts) override;
  CountingPtr<SMTLibAbsyn::MonoFunction> resolve(const Indices &indices,
                                                 const Sorts &argSorts) override;

  // Orders substitutions binding by binding, by the identity of the
  // variable and then of the bound sort.
  struct SubstitutionLess {
    bool operator()(const SortUnification::SortSubstitution &a,
                    const SortUnification::SortSubstitution &b) const;
  };

  const SortUnification::SortVariableSet sortVariables;
  const CountingPtr<SMTLibAbsyn::Sort> resultSort;
  const Sorts argSorts;
  std::map<SortUnification::SortSubstitution, CountingPtr<SMTLibAbsyn::MonoFunction>,
           SubstitutionLess>
      instances;
  const SMTLibAbsyn::IndexedIdentifier name;
};

} // namespace Theories
