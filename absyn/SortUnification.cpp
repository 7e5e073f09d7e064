#include "absyn/SortUnification.h"

namespace SortUnification {

using SMTLibAbsyn::Sort;

namespace {

CountingPtr<SortVariable> variableOf(const CountingPtr<Sort> &sort) {
  return sort->ctor.dynamicCast<SortVariable>();
}

} // namespace

SortVariableSet freeVariables(const CountingPtr<Sort> &sort) {
  SortVariableSet variables;
  std::vector<const Sort *> pending{sort.get()};
  while (!pending.empty()) {
    const Sort *next = pending.back();
    pending.pop_back();
    if (auto variable = next->ctor.dynamicCast<SortVariable>()) {
      variables.insert(variable);
      continue;
    }
    for (const CountingPtr<Sort> &arg : next->args)
      pending.push_back(arg.get());
  }
  return variables;
}

// Recurses over the depth of the sort only; sorts are as deep as the
// input's sort expressions, which the parser bounds.
CountingPtr<Sort> applySubstitution(const CountingPtr<Sort> &sort,
                                    const SortSubstitution &substitution) {
  if (auto variable = variableOf(sort)) {
    auto binding = substitution.find(variable);
    return binding == substitution.end() ? sort : binding->second;
  }
  if (sort->args.empty())
    return sort;
  Sort::Args args;
  args.reserve(sort->args.size());
  for (const CountingPtr<Sort> &arg : sort->args)
    args.push_back(applySubstitution(arg, substitution));
  return sort->withArgs(args);
}

bool bindVariable(const CountingPtr<SortVariable> &variable, const CountingPtr<Sort> &sort,
                  SortSubstitution &substitution) {
  if (sort->ctor == variable)
    return true;
  if (freeVariables(sort).count(variable) != 0)
    return false;
  SortSubstitution single{{variable, sort}};
  for (auto &binding : substitution)
    binding.second = applySubstitution(binding.second, single);
  substitution[variable] = sort;
  return true;
}

// Recurses over the depth of the sorts only (see applySubstitution).
bool unify(const CountingPtr<Sort> &s1, const CountingPtr<Sort> &s2,
           SortSubstitution &substitution) {
  if (s1 == s2)
    return true;
  CountingPtr<Sort> left = s1->isVariable() ? applySubstitution(s1, substitution) : s1;
  CountingPtr<Sort> right = s2->isVariable() ? applySubstitution(s2, substitution) : s2;
  if (auto variable = variableOf(left))
    return bindVariable(variable, right, substitution);
  if (auto variable = variableOf(right))
    return bindVariable(variable, left, substitution);
  if (left->ctor != right->ctor)
    return false;
  // Argument counts of one constructor agree for every sort the system
  // builds; a mismatch cannot be made equal.
  if (left->args.size() != right->args.size())
    return false;
  for (std::size_t i = 0; i < left->args.size(); ++i)
    if (!unify(left->args[i], right->args[i], substitution))
      return false;
  return true;
}

} // namespace SortUnification
