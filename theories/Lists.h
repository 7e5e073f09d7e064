#pragma once

#include "absyn/SortCtor.h"
#include "driver/CountingPtr.h"
#include "resolver/FunctionFamily.h"
#include "theories/Empty.h"
#include "theories/Integers.h"
#include "theories/PolyFunctionFamily.h"
#include "theories/Theory.h"

namespace Theories {

// Lists with length and positional access, polymorphic in the element sort.
class Lists : public TheoryHelpers {
public:
  Lists(Empty *core, Integers *integers);
  Lists(const Lists &) = delete;
  Lists &operator=(const Lists &) = delete;
  ~Lists();

  void declareAll(Resolver::ParseTreeTranslator &translator) override;
  void declareOwn(Resolver::ParseTreeTranslator &translator) override;
  Empty *coreTheory() override { return core; }
  TheorySortCtors sortCtors() const override;

  Empty *const core;
  Integers *const integers;
  const CountingPtr<SMTLibAbsyn::SortCtor> listCtor;
  const CountingPtr<PolyFunctionFamily> nilFamily;
  const CountingPtr<PolyFunctionFamily> consFamily;
  const CountingPtr<PolyFunctionFamily> headFamily;
  const CountingPtr<PolyFunctionFamily> tailFamily;
  const CountingPtr<PolyFunctionFamily> appendFamily;
  const CountingPtr<PolyFunctionFamily> lengthFamily;
  const CountingPtr<PolyFunctionFamily> nthFamily;
  const CountingPtr<Resolver::RightAssocFunctionFamily> consAssocFamily;
  const CountingPtr<Resolver::LeftAssocFunctionFamily> appendAssocFamily;
};

} // namespace Theories
