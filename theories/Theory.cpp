#include "theories/Theory.h"

#include "resolver/FunctionFamily.h"
#include "resolver/ParseTreeTranslator.h"
#include "resolver/SortCtorFamily.h"
#include "theories/PolyFunctionFamily.h"

namespace Theories {

using SMTLibAbsyn::MonoFunction;

void TheoryHelpers::declareMonoFunction(Resolver::ParseTreeTranslator &translator,
                                        const CountingPtr<MonoFunction> &fn) {
  translator.declareFunctionFamily(fn->name.name, new Resolver::MonoFunctionFamily(fn), true);
}

void TheoryHelpers::declarePolyFamily(Resolver::ParseTreeTranslator &translator,
                                      const CountingPtr<PolyFunctionFamily> &family) {
  translator.declareFunctionFamily(family->name.name, family, true);
}

void TheoryHelpers::declareFamilyAs(Resolver::ParseTreeTranslator &translator,
                                    const CountingPtr<MonoFunction> &fn,
                                    const CountingPtr<Resolver::FunctionFamily> &family) {
  translator.declareFunctionFamily(fn->name.name, family, true);
}

void TheoryHelpers::declareFamilyAs(Resolver::ParseTreeTranslator &translator,
                                    const CountingPtr<PolyFunctionFamily> &p,
                                    const CountingPtr<Resolver::FunctionFamily> &family) {
  translator.declareFunctionFamily(p->name.name, family, true);
}

void TheoryHelpers::declareSortCtor(Resolver::ParseTreeTranslator &translator,
                                    const CountingPtr<SMTLibAbsyn::SortCtor> &ctor) {
  translator.declareSortFamily(ctor->name.name, new Resolver::SimpleSortCtorFamily(ctor), true);
}

} // namespace Theories
