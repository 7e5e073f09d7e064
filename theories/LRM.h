#pragma once

#include "driver/CountingPtr.h"
#include "theories/Empty.h"
#include "theories/Integers.h"
#include "theories/Lists.h"
#include "theories/Maps.h"
#include "theories/PolyFunctionFamily.h"
#include "theories/Relations.h"
#include "theories/Sets.h"
#include "theories/Theory.h"

namespace Theories {

// Lists, relations and maps together, with the positions and the elements
// of a list as sets.
class LRM : public TheoryHelpers {
public:
  LRM(Empty *core, Integers *integers, Sets *sets, Lists *lists, Relations *relations, Maps *maps);
  LRM(const LRM &) = delete;
  LRM &operator=(const LRM &) = delete;
  ~LRM();

  void declareAll(Resolver::ParseTreeTranslator &translator) override;
  void declareOwn(Resolver::ParseTreeTranslator &translator) override;
  Empty *coreTheory() override { return core; }
  TheorySortCtors sortCtors() const override;

  Empty *const core;
  Integers *const integers;
  Sets *const sets;
  Lists *const lists;
  Relations *const relations;
  Maps *const maps;
  const CountingPtr<PolyFunctionFamily> indsFamily;
  const CountingPtr<PolyFunctionFamily> elemsFamily;
};

} // namespace Theories
