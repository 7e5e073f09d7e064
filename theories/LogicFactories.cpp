#include "theories/LogicFactories.h"

#include "theories/Empty.h"
#include "theories/Integers.h"
#include "theories/LRM.h"
#include "theories/Lists.h"
#include "theories/Maps.h"
#include "theories/Relations.h"
#include "theories/Sets.h"

#include <vector>

namespace Theories {

namespace {

// Theories live until the program ends and are never freed. Holding every
// one from a registry that is itself never destroyed keeps them reachable,
// so that leak checkers do not count them.
std::vector<Theory *> &registry() {
  static auto *theories = new std::vector<Theory *>();
  return *theories;
}

template <class T> T *keep(T *theory) {
  registry().push_back(theory);
  return theory;
}

} // namespace

TheoryHelpers *makeSetsTheory() {
  auto *core = keep(new Empty());
  auto *integers = keep(new Integers(core));
  return keep(new Sets(core, integers));
}

TheoryHelpers *makeListsTheory() {
  auto *core = keep(new Empty());
  auto *integers = keep(new Integers(core));
  return keep(new Lists(core, integers));
}

TheoryHelpers *makeMapsTheory() {
  auto *core = keep(new Empty());
  auto *integers = keep(new Integers(core));
  auto *sets = keep(new Sets(core, integers));
  return keep(new Maps(core, sets));
}

TheoryHelpers *makeRelationsTheory() {
  auto *core = keep(new Empty());
  auto *integers = keep(new Integers(core));
  auto *sets = keep(new Sets(core, integers));
  return keep(new Relations(core, sets));
}

TheoryHelpers *makeLrmTheory() {
  auto *core = keep(new Empty());
  auto *integers = keep(new Integers(core));
  auto *sets = keep(new Sets(core, integers));
  auto *lists = keep(new Lists(core, integers));
  auto *relations = keep(new Relations(core, sets));
  auto *maps = keep(new Maps(core, sets));
  return keep(new LRM(core, integers, sets, lists, relations, maps));
}

std::span<const LogicFactory> logicFactories() {
  static constexpr LogicFactory factories[] = {
      {"FiniteSetWithCard", makeSetsTheory},
      {"ListWithLength", makeListsTheory},
      {"FiniteMap", makeMapsTheory},
      {"FiniteRelationWithCard", makeRelationsTheory},
      {"LRM", makeLrmTheory},
  };
  return factories;
}

} // namespace Theories
