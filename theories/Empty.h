#pragma once

#include "absyn/MonoFunction.h"
#include "absyn/SortCtor.h"
#include "driver/CountingPtr.h"
#include "resolver/FunctionFamily.h"
#include "theories/DistinctFunction.h"
#include "theories/PolyFunctionFamily.h"
#include "theories/Theory.h"

namespace Theories {

// The Boolean core that every logic includes: Bool, the connectives,
// equality, if-then-else and distinct. All theories of one logic share
// one core object.
class Empty : public TheoryHelpers {
public:
  Empty();
  // The translator keeps a copy to reach eqFamily for macro axioms.
  Empty(const Empty &other);
  Empty &operator=(const Empty &) = delete;
  ~Empty();

  void declareAll(Resolver::ParseTreeTranslator &translator) override;
  void declareOwn(Resolver::ParseTreeTranslator &translator) override;
  Empty *coreTheory() override { return this; }
  TheorySortCtors sortCtors() const override;

  const CountingPtr<SMTLibAbsyn::SortCtor> boolCtor;
  const CountingPtr<SMTLibAbsyn::MonoFunction> trueFunction;
  const CountingPtr<SMTLibAbsyn::MonoFunction> falseFunction;
  const CountingPtr<SMTLibAbsyn::MonoFunction> notFunction;
  const CountingPtr<SMTLibAbsyn::MonoFunction> impliesFunction;
  const CountingPtr<SMTLibAbsyn::MonoFunction> andFunction;
  const CountingPtr<SMTLibAbsyn::MonoFunction> orFunction;
  const CountingPtr<SMTLibAbsyn::MonoFunction> xorFunction;
  const CountingPtr<PolyFunctionFamily> eqFamily;
  const CountingPtr<PolyFunctionFamily> iteFamily;
  const CountingPtr<DistinctFunction> distinctFamily;
  const CountingPtr<Resolver::RightAssocFunctionFamily> impliesFamily;
  const CountingPtr<Resolver::LeftAssocFunctionFamily> andFamily;
  const CountingPtr<Resolver::LeftAssocFunctionFamily> orFamily;
  const CountingPtr<Resolver::LeftAssocFunctionFamily> xorFamily;
  const CountingPtr<Resolver::ChainableFunctionFamily> eqChainFamily;
};

} // namespace Theories
