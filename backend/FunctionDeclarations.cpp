// The benchmark writer's extrafuns and extrapreds lines, one per declared
// function.
#include "backend/BenchmarkWriter.h"

namespace SMTBackend {

using Space = OutputIdentifiers::Space;

void BenchmarkWriter::declareFunctions() {
  mangler.reserve(benchmark->extraFunctions.size());
  identifiers.reserve(Space::Functions, benchmark->extraFunctions.size());
  // Declarations are many and their names scattered over large tables: the
  // reads for a declaration a few places ahead start before they are
  // needed (most names are their own identifier).
  constexpr std::size_t kFunctionsAhead = 16, kNamesAhead = 8;
  const auto &functions = benchmark->extraFunctions;
  for (std::size_t i = 0; i < functions.size(); ++i) {
    if (i + kFunctionsAhead < functions.size()) {
      const SMTLibAbsyn::MonoFunction *ahead = functions[i + kFunctionsAhead].get();
      __builtin_prefetch(ahead);
      __builtin_prefetch(&ahead->name.name);
    }
    if (i + kNamesAhead < functions.size()) {
      const std::string &coming = functions[i + kNamesAhead]->name.name;
      mangler.prefetch(coming);
      identifiers.prefetch(Space::Functions, coming);
    }
    const auto &function = functions[i];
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
