#pragma once

#include "driver/CountingPtr.h"
#include "theories/Empty.h"
#include "theories/Sets.h"
#include "theories/Theory.h"
#include "theories/TupleFunctionFamily.h"
#include "theories/TupleSortCtor.h"

namespace Theories {

// Finite relations: tuple sorts of every arity, tuples, projections and
// cartesian products, over the sets theory.
class Relations : public TheoryHelpers {
public:
  Relations(Empty *core, Sets *sets);
  Relations(const Relations &) = delete;
  Relations &operator=(const Relations &) = delete;
  ~Relations();

  void declareAll(Resolver::ParseTreeTranslator &translator) override;
  void declareOwn(Resolver::ParseTreeTranslator &translator) override;
  Empty *coreTheory() override { return core; }
  TheorySortCtors sortCtors() const override;

  Empty *const core;
  Sets *const sets;
  const CountingPtr<TupleSortCtor> tupleSorts;
  const CountingPtr<TupleCtor> tupleFamily;
  const CountingPtr<TupleProjection> projectFamily;
  const CountingPtr<TupleProduct> productFamily;
};

} // namespace Theories
