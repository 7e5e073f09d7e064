#include "theories/Relations.h"

#include "resolver/ParseTreeTranslator.h"

namespace Theories {

Relations::Relations(Empty *core, Sets *sets)
    : core(core), sets(sets), tupleSorts(new TupleSortCtor()),
      tupleFamily(new TupleCtor(tupleSorts)), projectFamily(new TupleProjection(tupleSorts)),
      productFamily(new TupleProduct(tupleSorts, sets->setCtor)) {
  operationTable.addFamilies({{tupleFamily.get(), &FunctionVisitor::visitTuple},
                              {projectFamily.get(), &FunctionVisitor::visitProject},
                              {productFamily.get(), &FunctionVisitor::visitProduct}});
  operationTable.include(core->operations());
  operationTable.include(sets->integers->operations());
  operationTable.include(sets->operations());
}

Relations::~Relations() = default;

void Relations::declareAll(Resolver::ParseTreeTranslator &translator) {
  core->declareOwn(translator);
  sets->declareOwn(translator);
  sets->integers->declareOwn(translator);
  declareOwn(translator);
}

void Relations::declareOwn(Resolver::ParseTreeTranslator &translator) {
  translator.declareSortFamily("Tuple", tupleSorts, true);
  translator.declareFunctionFamily("tuple", tupleFamily, true);
  translator.declareFunctionFamily("project", projectFamily, true);
  translator.declareFunctionFamily("product", productFamily, true);
}

TheorySortCtors Relations::sortCtors() const {
  TheorySortCtors ctors = sets->sortCtors();
  ctors.tupleCtors = tupleSorts;
  return ctors;
}

} // namespace Theories
