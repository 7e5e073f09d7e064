#pragma once

#include "absyn/MonoFunction.h"
#include "driver/CountingPtr.h"

namespace Resolver {
class FunctionFamily;
}

namespace Theories {

// An instance made by a function family. The back end recognises the
// operation of an instance by the identity of parent, never by its name.
class ParentMonoFunction : public SMTLibAbsyn::MonoFunction {
public:
  ParentMonoFunction(SMTLibAbsyn::IndexedIdentifier name, Sorts argSorts,
                     CountingPtr<SMTLibAbsyn::Sort> resultSort,
                     CountingPtr<Resolver::FunctionFamily> parent);
  ~ParentMonoFunction() override;
  const Resolver::FunctionFamily *parentFamily() const override { return parent.get(); }

  const CountingPtr<Resolver::FunctionFamily> parent;
};

// The family that made fn when fn is a family's instance; null otherwise.
const Resolver::FunctionFamily *parentOf(const SMTLibAbsyn::MonoFunction &fn);

} // namespace Theories
