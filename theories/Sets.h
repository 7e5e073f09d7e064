#pragma once

#include "absyn/SortCtor.h"
#include "driver/CountingPtr.h"
#include "resolver/FunctionFamily.h"
#include "theories/Empty.h"
#include "theories/Integers.h"
#include "theories/PolyFunctionFamily.h"
#include "theories/Theory.h"

namespace Theories {

// Finite sets with cardinality, polymorphic in the element sort.
class Sets : public TheoryHelpers {
public:
  Sets(Empty *core, Integers *integers);
  Sets(const Sets &) = delete;
  Sets &operator=(const Sets &) = delete;
  ~Sets();

  void declareAll(Resolver::ParseTreeTranslator &translator) override;
  void declareOwn(Resolver::ParseTreeTranslator &translator) override;
  Empty *coreTheory() override { return core; }
  TheorySortCtors sortCtors() const override;

  Empty *const core;
  Integers *const integers;
  const CountingPtr<SMTLibAbsyn::SortCtor> setCtor;
  const CountingPtr<PolyFunctionFamily> emptySetFamily;
  const CountingPtr<PolyFunctionFamily> insertFamily;
  const CountingPtr<PolyFunctionFamily> inFamily;
  const CountingPtr<PolyFunctionFamily> subsetFamily;
  const CountingPtr<PolyFunctionFamily> unionFamily;
  const CountingPtr<PolyFunctionFamily> interFamily;
  const CountingPtr<PolyFunctionFamily> setminusFamily;
  const CountingPtr<PolyFunctionFamily> cardFamily;
  const CountingPtr<Resolver::RightAssocFunctionFamily> insertAssocFamily;
  const CountingPtr<Resolver::ChainableFunctionFamily> subsetChainFamily;
  const CountingPtr<Resolver::LeftAssocFunctionFamily> unionAssocFamily;
  const CountingPtr<Resolver::LeftAssocFunctionFamily> interAssocFamily;
  const CountingPtr<Resolver::LeftAssocFunctionFamily> setminusAssocFamily;
};

} // namespace Theories
