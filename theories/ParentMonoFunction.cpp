#include "theories/ParentMonoFunction.h"

#include "resolver/FunctionFamily.h"

namespace Theories {

ParentMonoFunction::ParentMonoFunction(SMTLibAbsyn::IndexedIdentifier name, Sorts argSorts,
                                       CountingPtr<SMTLibAbsyn::Sort> resultSort,
                                       CountingPtr<Resolver::FunctionFamily> parent)
    : MonoFunction(std::move(name), std::move(argSorts), std::move(resultSort)),
      parent(std::move(parent)) {}

ParentMonoFunction::~ParentMonoFunction() = default;

const Resolver::FunctionFamily *parentOf(const SMTLibAbsyn::MonoFunction &fn) {
  return fn.parentFamily();
}

} // namespace Theories
