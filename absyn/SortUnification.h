#pragma once

#include "absyn/Sort.h"
#include "absyn/SortVariable.h"

#include <map>
#include <set>

namespace SortUnification {

// Binding of sort variables, ordered by the address of the variable.
using SortSubstitution = std::map<CountingPtr<SortVariable>, CountingPtr<SMTLibAbsyn::Sort>>;
using SortVariableSet = std::set<CountingPtr<SortVariable>>;

// The variables that occur in sort.
SortVariableSet freeVariables(const CountingPtr<SMTLibAbsyn::Sort> &sort);

// sort with every bound variable replaced by its binding (which is not
// substituted again). A sort without bound variables comes back as itself.
CountingPtr<SMTLibAbsyn::Sort> applySubstitution(const CountingPtr<SMTLibAbsyn::Sort> &sort,
                                                 const SortSubstitution &substitution);

// Binds variable to sort in substitution, rewriting the existing bindings
// through the new one so that no value mentions a bound variable. Fails on
// the occurs check; binding a variable to itself succeeds without change.
bool bindVariable(const CountingPtr<SortVariable> &variable,
                  const CountingPtr<SMTLibAbsyn::Sort> &sort, SortSubstitution &substitution);

// Extends substitution so that both sorts become equal. The substitution
// is changed in place even when this fails; callers discard it then.
bool unify(const CountingPtr<SMTLibAbsyn::Sort> &s1, const CountingPtr<SMTLibAbsyn::Sort> &s2,
           SortSubstitution &substitution);

} // namespace SortUnification
