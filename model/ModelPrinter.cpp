#include "model/ModelPrinter.h"

#include "absyn/MonoFunction.h"
#include "model/DeclaredSorts.h"
#include "model/Value.h"

#include <cstdint>

namespace Models {

using SMTLibAbsyn::Sort;

namespace {

// The number of elements each declared sort's values use: one more than the highest index.
void countElements(const Value &root, std::map<std::string, std::int64_t> &counts) {
  std::vector<const Value *> pending{&root};
  while (!pending.empty()) {
    const Value *value = pending.back();
    pending.pop_back();
    if (value->kind() == ValueKind::Element) {
      std::int64_t &count = counts[value->elementSort()];
      count = std::max(count, value->elementIndex() + 1);
      continue;
    }
    for (const Value &item : value->items())
      pending.push_back(&item);
    for (const Value &item : value->mapValues())
      pending.push_back(&item);
  }
}

std::string integerText(std::int64_t n) {
  if (n >= 0)
    return std::to_string(n);
  // The magnitude as unsigned, which holds that of the least integer too.
  std::uint64_t magnitude = 0 - static_cast<std::uint64_t>(n);
  return "(- " + std::to_string(magnitude) + ")";
}

// A sort's text as one word for names: (Pair Elem Int) gives Pair_Elem_Int.
std::string wordOf(const std::string &text) {
  std::string word;
  for (char c : text) {
    bool kept = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    if (kept)
      word += c;
    else if (!word.empty() && word.back() != '_')
      word += '_';
  }
  while (!word.empty() && word.back() == '_')
    word.pop_back();
  return word.empty() || (word[0] >= '0' && word[0] <= '9') ? "e_" + word : word;
}

} // namespace

ModelPrinter::ModelPrinter(const Resolver::Benchmark &benchmark, const Model &model)
    : benchmark(benchmark), model(model) {
  for (const auto &function : benchmark.extraFunctions)
    taken.insert(function->name.name);
  std::map<std::string, std::int64_t> used;
  for (const auto &[name, value] : model.constants)
    countElements(value, used);
  std::size_t arity = 0;
  for (const auto &[name, table] : model.functions) {
    for (const auto &[args, value] : table.entries) {
      for (const Value &arg : args)
        countElements(arg, used);
      countElements(value, used);
    }
    if (table.fallback)
      countElements(*table.fallback, used);
  }
  // One bound variable at least, for the assumption that a universe has no other elements.
  arity = 1;
  for (const auto &function : benchmark.extraFunctions)
    arity = std::max(arity, function->argSorts.size());
  for (const CountingPtr<Sort> &sort : sortsOfDeclarations(benchmark)) {
    std::string key = keyOf(*sort);
    std::optional<std::int64_t> universe = model.universe(key);
    auto met = used.find(key);
    if (!universe && met == used.end())
      continue;
    ElementSort entry{sort, universe ? *universe : met->second, universe.has_value()};
    // An element the values use beyond the universe cannot be: the universe is not known.
    if (met != used.end() && met->second > entry.count) {
      entry.count = met->second;
      entry.finite = false;
    }
    std::vector<std::string> &sortNames = names[key];
    std::string word = wordOf(key);
    for (std::int64_t i = 0; i < entry.count; ++i)
      sortNames.push_back(freshName(word + "_" + std::to_string(i)));
    sorts.push_back(entry);
  }
  for (std::size_t i = 0; i < arity; ++i)
    variables.push_back(freshName("x_" + std::to_string(i + 1)));
}

// The base, or the base with _ appended until no declared name and no name chosen before has
// it.
std::string ModelPrinter::freshName(const std::string &base) {
  std::string name = base;
  while (taken.count(name))
    name += '_';
  taken.insert(name);
  return name;
}

std::string ModelPrinter::elementName(const Value &element) const {
  auto found = names.find(element.elementSort());
  if (found == names.end() || element.elementIndex() < 0 ||
      static_cast<std::size_t>(element.elementIndex()) >= found->second.size())
    return "?" + element.toString();
  return found->second[static_cast<std::size_t>(element.elementIndex())];
}

// With a stack of what is left to write: pieces of text, and values with their sorts, the
// next one on top.
std::string ModelPrinter::term(const Value &root, const Sort &rootSort) const {
  struct Item {
    std::string text;
    const Value *value = nullptr;
    const Sort *sort = nullptr;
  };
  std::string out;
  std::vector<Item> stack{{std::string(), &root, &rootSort}};
  while (!stack.empty()) {
    Item item = std::move(stack.back());
    stack.pop_back();
    if (!item.value) {
      out += item.text;
      continue;
    }
    const Value &value = *item.value;
    const Sort &sort = *item.sort;
    const std::vector<Value> &parts = value.items();
    std::vector<Item> next;
    auto add = [&](const Value &part, const Sort &partSort) {
      next.push_back({std::string(), &part, &partSort});
    };
    auto text = [&](std::string piece) { next.push_back({std::move(piece)}); };
    switch (value.kind()) {
    case ValueKind::Bool:
      out += value.asBool() ? "true" : "false";
      continue;
    case ValueKind::Int:
      out += integerText(value.asInt());
      continue;
    case ValueKind::Element:
      out += elementName(value);
      continue;
    case ValueKind::Set:
    case ValueKind::List: {
      bool set = value.kind() == ValueKind::Set;
      std::string empty =
          std::string("(as ") + (set ? "emptySet " : "nil ") + sort.toString() + ")";
      if (parts.empty()) {
        out += empty;
        continue;
      }
      text(set ? "(insert " : "(cons ");
      for (const Value &part : parts) {
        add(part, *sort.args.front());
        text(" ");
      }
      text(empty + ")");
      break;
    }
    case ValueKind::Map: {
      std::string empty = "(as emptyMap " + sort.toString() + ")";
      std::string opening;
      for (std::size_t i = 0; i < parts.size(); ++i)
        opening += "(overwrite ";
      text(opening + empty);
      for (std::size_t i = 0; i < parts.size(); ++i) {
        text(" ");
        add(parts[i], *sort.args[0]);
        text(" ");
        add(value.mapValues()[i], *sort.args[1]);
        text(")");
      }
      break;
    }
    case ValueKind::Tuple:
      text("((ind tuple " + std::to_string(parts.size()) + ")");
      for (std::size_t i = 0; i < parts.size(); ++i) {
        text(" ");
        add(parts[i], *sort.args[i]);
      }
      text(")");
      break;
    }
    for (auto part = next.rbegin(); part != next.rend(); ++part)
      stack.push_back(std::move(*part));
  }
  return out;
}

std::string ModelPrinter::functionFormula(const SMTLibAbsyn::MonoFunction &function,
                                          const FunctionTable &table) const {
  std::size_t arity = function.argSorts.size();
  std::string binders, application = "(" + function.name.name;
  for (std::size_t i = 0; i < arity; ++i) {
    binders += (i ? " (" : "(") + variables[i] + " " + function.argSorts[i]->toString() + ")";
    application += " " + variables[i];
  }
  application += ")";
  auto condition = [&](const std::vector<Value> &args) {
    std::string text;
    for (std::size_t i = 0; i < arity; ++i)
      text +=
          (i ? " (= " : "(= ") + variables[i] + " " + term(args[i], *function.argSorts[i]) + ")";
    return arity > 1 ? "(and " + text + ")" : text;
  };
  // A table without a default leaves the other arguments free: only its entries are stated.
  if (!table.fallback) {
    std::string cases;
    for (const auto &[args, value] : table.entries)
      cases += " (implies " + condition(args) + " (= " + application + " " +
               term(value, *function.resultSort) + "))";
    return "(forall (" + binders + ") (and true" + cases + "))";
  }
  std::string body, closing;
  for (const auto &[args, value] : table.entries) {
    body += "(ite " + condition(args) + " " + term(value, *function.resultSort) + " ";
    closing += ")";
  }
  body += term(*table.fallback, *function.resultSort) + closing;
  return "(forall (" + binders + ") (= " + application + " " + body + "))";
}

std::vector<std::string> ModelPrinter::lines() const {
  std::vector<std::string> out;
  for (const ElementSort &entry : sorts) {
    const std::vector<std::string> &sortNames = names.at(keyOf(*entry.sort));
    if (sortNames.empty())
      continue;
    std::string sortText = entry.sort->toString();
    std::string declarations, all;
    for (const std::string &name : sortNames) {
      declarations += (declarations.empty() ? "(" : " (") + name + " " + sortText + ")";
      all += " " + name;
    }
    out.push_back(":extrafuns (" + declarations + ")");
    if (sortNames.size() > 1)
      out.push_back(":assumption (distinct" + all + ")");
    if (!entry.finite)
      continue;
    const std::string &x = variables.front();
    std::string cases;
    for (const std::string &name : sortNames)
      cases += " (= " + x + " " + name + ")";
    out.push_back(":assumption (forall ((" + x + " " + sortText + ")) " +
                  (sortNames.size() > 1 ? "(or" + cases + ")" : cases.substr(1)) + ")");
  }
  for (const auto &function : benchmark.extraFunctions) {
    if (isMacro(benchmark, *function))
      continue;
    const std::string &name = function->name.name;
    if (function->argSorts.empty()) {
      if (const Value *value = model.constant(name))
        out.push_back(":assumption (= " + name + " " + term(*value, *function->resultSort) + ")");
      continue;
    }
    auto table = model.functions.find(name);
    if (table != model.functions.end())
      out.push_back(":assumption " + functionFormula(*function, table->second));
  }
  return out;
}

} // namespace Models
