#pragma once

#include "absyn/IndexedIdentifier.h"
#include "absyn/Sort.h"
#include "absyn/SortUnification.h"
#include "driver/CountingPtr.h"
#include "resolver/AnswerTable.h"
#include "resolver/FunctionFamily.h"
#include "resolver/IdentityKey.h"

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

  using Instances = std::map<SortUnification::SortSubstitution,
                             CountingPtr<SMTLibAbsyn::MonoFunction>, SubstitutionLess>;

  const SortUnification::SortVariableSet sortVariables;
  const CountingPtr<SMTLibAbsyn::Sort> resultSort;
  const Sorts argSorts;
  // The instances by complete binding; read-only, since the answers below
  // hold instances taken from it.
  const Instances &instances() const { return madeInstances; }
  const SMTLibAbsyn::IndexedIdentifier name;

private:
  Instances madeInstances;
  // Answers by the identity of the cast's sort and of up to three actual
  // sorts: applications keep coming with the same sort objects, and
  // unification allocates its substitution. A null instance records a
  // refusal. Each entry holds its sorts, so that their addresses stay theirs.
  using AnswerKey = Resolver::IdentityKey<4>;
  struct Answer {
    Sorts keptSorts;
    CountingPtr<SMTLibAbsyn::MonoFunction> instance;
  };
  Resolver::AnswerTable<4, Answer> answers;
  // The instance for the actual sorts, null when they do not unify.
  CountingPtr<SMTLibAbsyn::MonoFunction> unify(const CountingPtr<SMTLibAbsyn::Sort> &expectedSort,
                                               const Sorts &actualSorts);
};

} // namespace Theories
