#include "cvc5model/ModelReader.h"

#include "cvc5model/DefinitionEvaluator.h"
#include "cvc5model/FunctionTableReader.h"
#include "cvc5model/SolverModel.h"
#include "cvc5model/ValueReader.h"
#include "model/DeclaredSorts.h"


namespace Cvc5Model {

using Cvc5Backend::SortKind;
using SMTLibAbsyn::Sort;

Models::Model readModel(const Resolver::Benchmark &benchmark, Cvc5Backend::Encodings &encodings,
                        std::string_view output) {
  SolverModel solverModel = readSolverModel(output);
  DefinitionEvaluator evaluator(solverModel.arena);
  ValueReader values(solverModel, evaluator, encodings);
  Models::Model model;

  for (const auto &function : benchmark.extraFunctions) {
    if (Models::isMacro(benchmark, *function))
      continue;
    const std::string &name = function->name.name;
    const std::string &symbol = encodings.symbols.functionSymbol(*function);
    const Definition *definition = solverModel.definition(symbol);
    if (!definition)
      throw ModelReadError("the model gives no value to " + name +
                           (symbol == name ? std::string() : " (" + symbol + " in the script)"));
    if (function->argSorts.empty()) {
      if (!definition->parameters.empty())
        throw ModelReadError(name + ": the model defines a constant with parameters");
      model.constants.emplace(name, values.read(evaluator.evaluate(*definition, {}),
                                                function->resultSort));
      continue;
    }
    model.functions.emplace(name, readFunctionTable(name, *definition, *function, solverModel,
                                                    evaluator, values, encodings));
  }

  for (const CountingPtr<Sort> &sort : Models::sortsOfDeclarations(benchmark)) {
    const Cvc5Backend::SortFacts &facts = encodings.sorts.facts(sort);
    if (facts.kind == SortKind::Declared) {
      auto universe = solverModel.universes.find(facts.text);
      if (universe != solverModel.universes.end() && universe->second.cardinality) {
        if (static_cast<std::size_t>(*universe->second.cardinality) != universe->second.reps.size())
          throw ModelReadError("the universe of " + sort->toString() + " has " +
                               std::to_string(*universe->second.cardinality) +
                               " elements but lists " +
                               std::to_string(universe->second.reps.size()));
        model.universes[Models::keyOf(*sort)] = *universe->second.cardinality;
      }
      continue;
    }
    if (facts.kind != SortKind::List)
      continue;
    using Helper = Cvc5Backend::ListEncoding::Helper;
    for (Helper which : {Helper::Head, Helper::Tail}) {
      const std::string &symbol = encodings.lists.nilValue(which, facts);
      if (symbol.empty())
        continue;
      const Definition *definition = solverModel.definition(symbol);
      if (!definition)
        throw ModelReadError("the model gives no value to " + symbol);
      const CountingPtr<Sort> &valueSort = which == Helper::Head ? sort->args.front() : sort;
      Models::Value value = values.read(evaluator.evaluate(*definition, {}), valueSort);
      (which == Helper::Head ? model.headOfNil : model.tailOfNil)
          .emplace(Models::keyOf(*sort), value);
    }
  }
  return model;
}

} // namespace Cvc5Model
