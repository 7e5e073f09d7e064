// The two passes of the benchmark writer over the benchmark's sorts: the
// first declares the plain uninterpreted ones, the second writes the
// axioms of those the theory gives a meaning.
#include "backend/BenchmarkWriter.h"

#include "backend/SortCollector.h"

namespace SMTBackend {

using SMTLibAbsyn::Sort;
using Space = OutputIdentifiers::Space;

void BenchmarkWriter::declareSorts() {
  collectExpressionSorts(*benchmark, benchmarkSorts);
  collectSignatureSorts();
  for (const auto &sort : benchmarkSorts.inOrder())
    handleSort(sort, true);
}

void BenchmarkWriter::instantiateTemplates() {
  for (const auto &sort : benchmarkSorts.inOrder())
    handleSort(sort, false);
}

void BenchmarkWriter::collectSignatureSorts() {
  for (const auto &function : benchmark->extraFunctions) {
    benchmarkSorts.add(function->resultSort);
    for (const auto &argSort : function->argSorts)
      benchmarkSorts.add(argSort);
  }
}

void BenchmarkWriter::handleSort(const CountingPtr<Sort> &sort, bool declareOnly) {
  const auto &ctor = sort->ctor;
  if (setCtor && ctor == setCtor) {
    if (!declareOnly)
      instantiateSet(sort);
  } else if (listCtor && ctor == listCtor) {
    if (!declareOnly)
      instantiateList(sort);
  } else if (mapCtor && ctor == mapCtor) {
    if (!declareOnly)
      instantiateMap(sort);
  } else if (isTupleSort(sort)) {
    if (!declareOnly)
      instantiateTuple(sort);
  } else if (boolCtor && ctor == boolCtor) {
    // Formulas are not a sort of the output.
  } else if (!(intCtor && ctor == intCtor) && declareOnly) {
    declareExtraSort(sort);
  }
}

void BenchmarkWriter::declareExtraSort(const CountingPtr<Sort> &sort) {
  if (declaredSorts.contains(sort))
    return;
  const std::string &name = mangler.sortName(sort);
  identifiers.declare(Space::Sorts, name, OutputMeaning::ofSort(sort));
  out << ":extrasorts (" << name << ")\n";
  declaredSorts.add(sort);
}

} // namespace SMTBackend
