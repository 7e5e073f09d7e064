#include "theories/TheorySortCtors.h"

#include "theories/LRM.h"
#include "theories/Lists.h"
#include "theories/Maps.h"
#include "theories/Relations.h"
#include "theories/Sets.h"

namespace Theories {

TheorySortCtors::TheorySortCtors(TheoryHelpers *theory) {
  if (!theory)
    return;
  Empty *core = theory->coreTheory();
  if (auto *sets = dynamic_cast<Sets *>(theory)) {
    boolCtor = core->boolCtor;
    intCtor = sets->integers->intCtor;
    setCtor = sets->setCtor;
  } else if (auto *lists = dynamic_cast<Lists *>(theory)) {
    boolCtor = core->boolCtor;
    intCtor = lists->integers->intCtor;
    listCtor = lists->listCtor;
  } else if (auto *maps = dynamic_cast<Maps *>(theory)) {
    boolCtor = core->boolCtor;
    intCtor = maps->sets->integers->intCtor;
    setCtor = maps->sets->setCtor;
    mapCtor = maps->mapCtor;
  } else if (auto *relations = dynamic_cast<Relations *>(theory)) {
    boolCtor = core->boolCtor;
    intCtor = relations->sets->integers->intCtor;
    setCtor = relations->sets->setCtor;
    tupleCtors = relations->tupleSorts;
  } else if (auto *lrm = dynamic_cast<LRM *>(theory)) {
    boolCtor = core->boolCtor;
    intCtor = lrm->integers->intCtor;
    setCtor = lrm->sets->setCtor;
    listCtor = lrm->lists->listCtor;
    mapCtor = lrm->maps->mapCtor;
    tupleCtors = lrm->relations->tupleSorts;
  }
}

} // namespace Theories
