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
  for (auto *node = scopeList.get(); node && node != outer.get(); node = node->tail.get())
    scopeNames.erase(withoutSigil(node->head));
  scopeList = outer;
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
