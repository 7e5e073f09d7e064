#include "theories/SortListKey.h"

namespace Theories {

SortListKey sortListKey(const std::vector<CountingPtr<SMTLibAbsyn::Sort>> &sorts) {
  SortListKey key;
  std::vector<const SMTLibAbsyn::Sort *> pending;
  for (auto sort = sorts.rbegin(); sort != sorts.rend(); ++sort)
    pending.push_back(sort->get());
  while (!pending.empty()) {
    const SMTLibAbsyn::Sort *sort = pending.back();
    pending.pop_back();
    key.emplace_back(sort->ctor.get(), sort->args.size());
    for (auto arg = sort->args.rbegin(); arg != sort->args.rend(); ++arg)
      pending.push_back(arg->get());
  }
  return key;
}

} // namespace Theories
