#include "cvc5model/FunctionTableReader.h"

#include <set>
#include <unordered_set>

namespace Cvc5Model {

using Id = SExprArena::Id;

namespace {

// The symbols a term reads that a binder of the body gives a value: parameters and let names.
bool readsBound(const SExprArena &arena, Id term, const std::unordered_set<std::string> &bound) {
  std::vector<Id> pending{term};
  while (!pending.empty()) {
    Id node = pending.back();
    pending.pop_back();
    if (arena[node].kind == SExprArena::Kind::Symbol && bound.count(arena[node].text))
      return true;
    for (Id child : arena[node].children)
      pending.push_back(child);
  }
  return false;
}

// The value of each comparison of a parameter in the body, per parameter.
std::vector<std::vector<Id>> comparedValues(const std::string &name, const Definition &definition,
                                            SolverModel &model, DefinitionEvaluator &evaluator) {
  const SExprArena &arena = model.arena;
  std::unordered_set<std::string> bound(definition.parameters.begin(), definition.parameters.end());
  std::vector<Id> pending{definition.body};
  while (!pending.empty()) {
    Id node = pending.back();
    pending.pop_back();
    if (arena.head(node) == "let" && arena[node].children.size() == 3)
      for (Id binding : arena[arena[node].children[1]].children)
        if (!arena[binding].children.empty())
          bound.insert(arena[arena[binding].children[0]].text);
    for (Id child : arena[node].children)
      pending.push_back(child);
  }

  std::vector<std::vector<Id>> compared(definition.parameters.size());
  std::vector<std::set<std::string>> seen(definition.parameters.size());
  auto parameterIndex = [&](Id node) -> int {
    if (arena[node].kind != SExprArena::Kind::Symbol)
      return -1;
    for (std::size_t i = 0; i < definition.parameters.size(); ++i)
      if (definition.parameters[i] == arena[node].text)
        return static_cast<int>(i);
    return -1;
  };
  pending.push_back(definition.body);
  while (!pending.empty()) {
    Id node = pending.back();
    pending.pop_back();
    for (Id child : arena[node].children)
      pending.push_back(child);
    if (arena.head(node) != "=")
      continue;
    const auto &items = arena[node].children;
    if (items.size() != 3)
      throw ModelReadError(name +
                           ": an equation the reader does not understand: " + evaluator.text(node));
    int left = parameterIndex(items[1]), right = parameterIndex(items[2]);
    bool leftClosed = !readsBound(arena, items[1], bound);
    bool rightClosed = !readsBound(arena, items[2], bound);
    if (leftClosed && rightClosed)
      continue;
    int parameter = left >= 0 && rightClosed ? left : right >= 0 && leftClosed ? right : -1;
    if (parameter < 0)
      throw ModelReadError(
          name + ": a comparison the reader does not understand: " + evaluator.text(node));
    Id value = left >= 0 && rightClosed ? items[2] : items[1];
    if (seen[parameter].insert(evaluator.text(value)).second)
      compared[parameter].push_back(value);
  }
  return compared;
}

} // namespace

Models::FunctionTable readFunctionTable(const std::string &name, const Definition &definition,
                                        const std::vector<CountingPtr<SMTLibAbsyn::Sort>> &argSorts,
                                        const CountingPtr<SMTLibAbsyn::Sort> &resultSort,
                                        SolverModel &model, DefinitionEvaluator &evaluator,
                                        ValueReader &values, Cvc5Backend::Encodings &encodings) {
  std::size_t arity = definition.parameters.size();
  if (arity != argSorts.size())
    throw ModelReadError(name + ": the model defines it with " + std::to_string(arity) +
                         " parameters");
  // A tree whose rows fix every parameter is its table as it stands: one pass over it.
  if (const DecisionTree *tree = evaluator.tree(definition);
      tree && (tree->rows.empty() || tree->keysAll())) {
    Models::FunctionTable table;
    table.fallback = values.read(tree->fallback, resultSort);
    for (const DecisionTree::Row &row : tree->rows) {
      Models::Value value = values.read(row.value, resultSort);
      if (value == *table.fallback)
        continue;
      std::vector<Models::Value> key;
      for (std::size_t i = 0; i < arity; ++i)
        key.push_back(values.read(row.args[i], argSorts[i]));
      table.entries.emplace(std::move(key), std::move(value));
    }
    return table;
  }
  std::vector<std::vector<Id>> compared = comparedValues(name, definition, model, evaluator);
  // A parameter over a sort whose universe the model lists takes each element, compared or
  // not: the table then names its arguments even where the body ignores them (apply_ of a
  // map sort often reads only the key).
  for (std::size_t i = 0; i < arity; ++i) {
    const Cvc5Backend::SortFacts &facts = encodings.sorts.facts(argSorts[i]);
    auto universe = model.universes.find(facts.text);
    bool listed =
        facts.kind == Cvc5Backend::SortKind::Declared || facts.kind == Cvc5Backend::SortKind::Map;
    if (!listed || universe == model.universes.end())
      continue;
    std::set<std::string> seen;
    for (Id value : compared[i])
      seen.insert(evaluator.text(value));
    for (const std::string &rep : universe->second.reps) {
      Id as = model.arena.atom(SExprArena::Kind::Symbol, "as");
      Id element = model.arena.atom(SExprArena::Kind::Symbol, rep);
      Id value = model.arena.list({as, element, definition.parameterSorts[i]});
      if (seen.insert(evaluator.text(value)).second)
        compared[i].push_back(value);
    }
  }
  // A Bool parameter takes both truth values, compared or not: cvc5 tests one as a bare
  // condition, (ite _arg_2 ...), which no equation names.
  for (std::size_t i = 0; i < arity; ++i) {
    if (encodings.sorts.facts(argSorts[i]).kind != Cvc5Backend::SortKind::Bool)
      continue;
    for (Id truth : {evaluator.trueNode(), evaluator.falseNode()}) {
      bool seen = false;
      for (Id value : compared[i])
        seen = seen || evaluator.same(value, truth);
      if (!seen)
        compared[i].push_back(truth);
    }
  }
  // A value unlike every value, standing for the arguments that no comparison names; a Bool
  // parameter has no such argument, and false stands in where the default is evaluated.
  std::vector<Id> other(arity);
  for (std::size_t i = 0; i < arity; ++i)
    other[i] = encodings.sorts.facts(argSorts[i]).kind == Cvc5Backend::SortKind::Bool
                   ? evaluator.falseNode()
                   : model.arena.atom(SExprArena::Kind::Symbol, "\x01other" + std::to_string(i));
  auto readsOther = [&](Id value) {
    return evaluator.text(value).find('\x01') != std::string::npos;
  };

  Id fallback = evaluator.evaluate(definition, other);
  if (readsOther(fallback))
    throw ModelReadError(
        name + ": a value that is an argument, not a table: " + evaluator.text(definition.body));
  // Whether some argument of a parameter's sort is none of the compared values: not so for
  // Bool with both compared, nor for a declared sort whose listed universe is all compared.
  std::vector<bool> hasOther(arity, true);
  for (std::size_t i = 0; i < arity; ++i) {
    const Cvc5Backend::SortFacts &facts = encodings.sorts.facts(argSorts[i]);
    if (facts.kind == Cvc5Backend::SortKind::Bool)
      hasOther[i] = compared[i].size() < 2;
    auto universe = model.universes.find(facts.text);
    bool listed =
        facts.kind == Cvc5Backend::SortKind::Declared || facts.kind == Cvc5Backend::SortKind::Map;
    if (listed && universe != model.universes.end() && universe->second.cardinality &&
        static_cast<std::int64_t>(compared[i].size()) >= *universe->second.cardinality)
      hasOther[i] = false;
  }

  Models::FunctionTable table;
  Models::Value fallbackValue = values.read(fallback, resultSort);
  table.fallback = fallbackValue;
  // Every class of arguments, as an odometer over (compared values, then other) per parameter.
  std::vector<std::size_t> digit(arity, 0);
  for (;;) {
    std::vector<Id> args(arity);
    bool concrete = true, empty = false;
    for (std::size_t i = 0; i < arity; ++i) {
      bool isOther = digit[i] == compared[i].size();
      args[i] = isOther ? other[i] : compared[i][digit[i]];
      concrete = concrete && !isOther;
      empty = empty || (isOther && !hasOther[i]);
    }
    if (!empty) {
      Id result = evaluator.evaluate(definition, args);
      if (readsOther(result))
        throw ModelReadError(name + ": a value that is an argument, not a table: " +
                             evaluator.text(definition.body));
      if (concrete) {
        Models::Value value = values.read(result, resultSort);
        if (!(value == fallbackValue)) {
          std::vector<Models::Value> key;
          for (std::size_t i = 0; i < arity; ++i)
            key.push_back(values.read(args[i], argSorts[i]));
          table.entries[std::move(key)] = value;
        }
      } else if (!evaluator.same(result, fallback)) {
        throw ModelReadError(name +
                             ": a value outside its table that depends on some of the "
                             "arguments: " +
                             evaluator.text(definition.body));
      }
    }
    std::size_t i = 0;
    while (i < arity && digit[i] == compared[i].size()) {
      digit[i] = 0;
      ++i;
    }
    if (i == arity)
      break;
    ++digit[i];
  }
  return table;
}

} // namespace Cvc5Model
