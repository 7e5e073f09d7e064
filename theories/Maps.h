#pragma once

#include "absyn/SortCtor.h"
#include "driver/CountingPtr.h"
#include "theories/Empty.h"
#include "theories/PolyFunctionFamily.h"
#include "theories/Sets.h"
#include "theories/Theory.h"

namespace Theories {

// Finite maps from a key sort to a value sort; domain and range are sets.
class Maps : public TheoryHelpers {
public:
  Maps(Empty *core, Sets *sets);
  Maps(const Maps &) = delete;
  Maps &operator=(const Maps &) = delete;
  ~Maps();

  void declareAll(Resolver::ParseTreeTranslator &translator) override;
  void declareOwn(Resolver::ParseTreeTranslator &translator) override;
  Empty *coreTheory() override { return core; }
  TheorySortCtors sortCtors() const override;

  Empty *const core;
  Sets *const sets;
  const CountingPtr<SMTLibAbsyn::SortCtor> mapCtor;
  const CountingPtr<PolyFunctionFamily> emptyMapFamily;
  const CountingPtr<PolyFunctionFamily> applyFamily;
  const CountingPtr<PolyFunctionFamily> overwriteFamily;
  const CountingPtr<PolyFunctionFamily> domainFamily;
  const CountingPtr<PolyFunctionFamily> rangeFamily;
  const CountingPtr<PolyFunctionFamily> restrictFamily;
  const CountingPtr<PolyFunctionFamily> subtractFamily;
};

} // namespace Theories
