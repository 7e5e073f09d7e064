#include "backend/PrinterContext.h"

namespace SMTBackend {

namespace {

std::string withoutSigil(const std::string &boundName) {
  return boundName.substr(1);
}

} // namespace

void PrinterContext::syncScope(const SMTLibAbsyn::PrinterArgument::Names &boundNames) {
  if (boundNames == scopeList)
    return;
  for (auto *node = boundNames.get(); node && node != scopeList.get(); node = node->tail.get())
    scopeNames.insert(withoutSigil(node->head));
  scopeList = boundNames;
}

void PrinterContext::leaveScope(const SMTLibAbsyn::PrinterArgument::Names &outer) {
  for (auto *node = scopeList.get(); node && node != outer.get(); node = node->tail.get()) {
    const std::string name = withoutSigil(node->head);
    scopeNames.erase(name);
    auto suffixed = suffixedBase.find(name);
    if (suffixed == suffixedBase.end())
      continue;
    suffixesInScope[suffixed->second].pop_back();
    suffixedBase.erase(suffixed);
  }
  scopeList = outer;
}

std::string PrinterContext::freshBoundName(const std::string &inputName) {
  std::string rest = inputName;
  if (!rest.empty() && (rest.front() == '?' || rest.front() == '$'))
    rest.erase(0, 1);
  std::string base = isValidIdentifier(rest) ? rest : "preproc_" + sanitiseName(rest);
  if (!inScope(base))
    return base;
  std::vector<unsigned long> &suffixes = suffixesInScope[base];
  for (unsigned long suffix = suffixes.empty() ? 1 : suffixes.back() + 1;; ++suffix) {
    std::string candidate = base + "_" + std::to_string(suffix);
    if (inScope(candidate))
      continue;
    suffixes.push_back(suffix);
    suffixedBase.emplace(candidate, std::move(base));
    return candidate;
  }
}

bool PrinterContext::inScope(const std::string &nameWithoutSigil) const {
  return scopeNames.count(nameWithoutSigil) != 0;
}

void PrinterContext::addToScope(const std::string &nameWithoutSigil,
                                const SMTLibAbsyn::PrinterArgument::Names &boundNames) {
  scopeNames.insert(nameWithoutSigil);
  scopeList = boundNames;
}

} // namespace SMTBackend
