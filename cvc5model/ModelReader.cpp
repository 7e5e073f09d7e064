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
      model.constants.emplace(
          name, values.read(evaluator.evaluate(*definition, {}), function->resultSort));
      continue;
    }
    model.functions.emplace(name, readFunctionTable(name, *definition, function->argSorts,
                                                    function->resultSort, solverModel, evaluator,
                                                    values, encodings));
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
  }

  // Head and tail of the empty list, for each list sort that the script gives either.
  for (const auto &nils : encodings.lists.nilValues()) {
    const CountingPtr<Sort> &list = nils.list;
    for (bool head : {true, false}) {
      const std::string &symbol = head ? nils.head : nils.tail;
      if (symbol.empty())
        continue;
      const Definition *definition = solverModel.definition(symbol);
      if (!definition)
        throw ModelReadError("the model gives no value to " + symbol);
      // cvc5 may give head of nil an element that its universe of the sort leaves out, or a
      // term it did not work out; head of nil then stays unknown, and the check says so.
      try {
        Models::Value value =
            values.read(evaluator.evaluate(*definition, {}), head ? list->args.front() : list);
        (head ? model.headOfNil : model.tailOfNil).emplace(Models::keyOf(*list), value);
      } catch (const ModelReadError &) {
      }
    }
  }

  // apply outside the domain: the table of apply_ at the keys outside each map's domain.
  for (const Cvc5Backend::SortFacts *map : encodings.sorts.mapSorts()) {
    using Function = Cvc5Backend::MapEncoding::Function;
    const std::string &symbol = encodings.maps.symbol(Function::Apply, *map);
    const Definition *definition = solverModel.definition(symbol);
    if (!definition)
      continue;
    Models::FunctionTable apply =
        readFunctionTable(symbol, *definition, {map->sort, map->sort->args[0]}, map->sort->args[1],
                          solverModel, evaluator, values, encodings);
    Models::FunctionTable outside;
    outside.fallback = apply.fallback;
    bool consistent = true;
    for (const auto &[args, value] : apply.entries) {
      if (args[0].contains(args[1]))
        continue;
      // Two elements of the script's map sort may be one map of the benchmark; where they
      // differ outside the domain, no one table is theirs, and apply there stays unknown.
      auto [entry, added] = outside.entries.emplace(args, value);
      consistent = consistent && (added || entry->second == value);
    }
    if (consistent)
      model.applyOutside.emplace(Models::keyOf(*map->sort), std::move(outside));
  }
  return model;
}

} // namespace Cvc5Model
