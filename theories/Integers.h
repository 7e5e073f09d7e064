#pragma once

#include "absyn/MonoFunction.h"
#include "absyn/Sort.h"
#include "absyn/SortCtor.h"
#include "driver/CountingPtr.h"
#include "resolver/FunctionFamily.h"
#include "theories/Empty.h"
#include "theories/NegOrMinusFamily.h"
#include "theories/Theory.h"

namespace Theories {

// Int, numerals, integer arithmetic and comparisons. Every logic has one,
// built right after the core.
class Integers : public TheoryHelpers {
public:
  explicit Integers(Empty *core);
  Integers(const Integers &) = delete;
  Integers &operator=(const Integers &) = delete;
  ~Integers();

  void declareAll(Resolver::ParseTreeTranslator &translator) override;
  void declareOwn(Resolver::ParseTreeTranslator &translator) override;
  Empty *coreTheory() override { return core; }
  TheorySortCtors sortCtors() const override;

  // A new sort Int (sorts compare structurally, so each use may have its own).
  CountingPtr<SMTLibAbsyn::Sort> intSort() const;

  Empty *const core;
  const CountingPtr<SMTLibAbsyn::SortCtor> intCtor;
  const CountingPtr<SMTLibAbsyn::MonoFunction> negFunction;
  const CountingPtr<SMTLibAbsyn::MonoFunction> minusFunction;
  const CountingPtr<SMTLibAbsyn::MonoFunction> plusFunction;
  const CountingPtr<SMTLibAbsyn::MonoFunction> timesFunction;
  const CountingPtr<SMTLibAbsyn::MonoFunction> leqFunction;
  const CountingPtr<SMTLibAbsyn::MonoFunction> ltFunction;
  const CountingPtr<SMTLibAbsyn::MonoFunction> geqFunction;
  const CountingPtr<SMTLibAbsyn::MonoFunction> gtFunction;
  const CountingPtr<Resolver::LeftAssocFunctionFamily> minusFamily;
  const CountingPtr<Resolver::LeftAssocFunctionFamily> plusFamily;
  const CountingPtr<Resolver::LeftAssocFunctionFamily> timesFamily;
  const CountingPtr<Resolver::ChainableFunctionFamily> leqFamily;
  const CountingPtr<Resolver::ChainableFunctionFamily> ltFamily;
  const CountingPtr<Resolver::ChainableFunctionFamily> geqFamily;
  const CountingPtr<Resolver::ChainableFunctionFamily> gtFamily;
  // What "-" is declared as: the unary negFunction for one Int argument,
  // minusFamily for everything else, so that a lookup finds one answer.
  const CountingPtr<NegOrMinusFamily> negOrMinusFamily;
};

} // namespace Theories
