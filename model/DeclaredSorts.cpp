#include "model/DeclaredSorts.h"

#include "absyn/MonoFunction.h"

#include <algorithm>
#include <string>
#include <unordered_set>

namespace Models {

using SMTLibAbsyn::Sort;

std::vector<CountingPtr<Sort>> sortsOfDeclarations(const Resolver::Benchmark &benchmark) {
  std::vector<CountingPtr<Sort>> found;
  std::unordered_set<std::string> seen;
  // Taken from the back, so pushed in reverse order.
  std::vector<CountingPtr<Sort>> pending;
  for (const auto &ctor : benchmark.extraSorts)
    if (ctor->arity == 0)
      pending.push_back(Sort::make(ctor));
  for (const auto &function : benchmark.extraFunctions) {
    for (const auto &sort : function->argSorts)
      pending.push_back(sort);
    pending.push_back(function->resultSort);
  }
  std::reverse(pending.begin(), pending.end());
  while (!pending.empty()) {
    CountingPtr<Sort> sort = pending.back();
    pending.pop_back();
    if (!seen.insert(sort->toString()).second)
      continue;
    found.push_back(sort);
    for (auto arg = sort->args.rbegin(); arg != sort->args.rend(); ++arg)
      pending.push_back(*arg);
  }
  return found;
}

bool isMacro(const Resolver::Benchmark &benchmark, const SMTLibAbsyn::MonoFunction &function) {
  for (const auto &macro : benchmark.macros)
    if (macro.function.get() == &function)
      return true;
  return false;
}

} // namespace Models
