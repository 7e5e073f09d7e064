#include "backend/PrinterContext.h"

namespace SMTBackend {

namespace {

std::string withoutSigil(const std::string &boundName) {
  return boundName.substr(1);
}

} // namespace

void PrinterContext::syncScope(std::uint32_t depth) {
  const std::size_t entered = scope.sync(depth);
  const auto &names = scope.inScope();
  for (std::size_t i = names.size() - entered; i < names.size(); ++i)
    scopeNames.insert(withoutSigil(names[i]));
}

void PrinterContext::leaveScope(std::size_t count) {
  // Innermost first: a base's suffixes were handed out in scope order.
  for (std::size_t i = 0; i < count; ++i) {
    const std::string name = withoutSigil(scope[i]);
    scopeNames.erase(name);
    auto suffixed = suffixedBase.find(name);
    if (suffixed == suffixedBase.end())
      continue;
    suffixesInScope[suffixed->second].pop_back();
    suffixedBase.erase(suffixed);
  }
  scope.leave(count);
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

void PrinterContext::addToScope(std::string name) {
  scopeNames.insert(withoutSigil(name));
  scope.enter(std::move(name));
}

} // namespace SMTBackend
