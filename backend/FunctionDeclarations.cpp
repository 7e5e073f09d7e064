// The benchmark writer's extrafuns and extrapreds lines, one per declared
// function.
#include "backend/BenchmarkWriter.h"

namespace SMTBackend {

using Space = OutputIdentifiers::Space;

void BenchmarkWriter::declareFunctions() {
  mangler.reserve(benchmark->extraFunctions.size());
  identifiers.reserve(Space::Functions, benchmark->extraFunctions.size());
  for (const auto &function : benchmark->extraFunctions) {
    OutputBuffer name;
    mangler.writeFunctionName(name, *function);
    identifiers.declare(Space::Functions, name.str(),
                        OutputMeaning::ofFunction(function.get(), function->name.toString()));
    const bool isPredicate = function->resultSort->equals(SMTLibAbsyn::boolSort);
    out << (isPredicate ? ":extrapreds ((" : ":extrafuns ((") << name.str();
    for (const auto &argSort : function->argSorts)
      out << ' ' << mangler.sortName(argSort);
    if (!isPredicate)
      out << ' ' << mangler.sortName(function->resultSort);
    out << "))\n";
  }
}

} // namespace SMTBackend
