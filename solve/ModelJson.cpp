#include "solve/ModelJson.h"

#include "absyn/MonoFunction.h"
#include "model/DeclaredSorts.h"
#include "solve/ResultFormat.h"

namespace Solve {

using Models::Value;
using Models::ValueKind;

// With a stack of what is left to write: text, or a value.
std::string valueJson(const Value &root, const Models::ModelPrinter &printer) {
  struct Item {
    std::string text;
    const Value *value = nullptr;
  };
  std::string out;
  std::vector<Item> stack{{std::string(), &root}};
  while (!stack.empty()) {
    Item item = std::move(stack.back());
    stack.pop_back();
    if (!item.value) {
      out += item.text;
      continue;
    }
    const Value &value = *item.value;
    switch (value.kind()) {
    case ValueKind::Bool:
      out += value.asBool() ? "true" : "false";
      continue;
    case ValueKind::Int:
      out += std::to_string(value.asInt());
      continue;
    case ValueKind::Element:
      out += jsonString(printer.elementName(value));
      continue;
    case ValueKind::Set:
    case ValueKind::List:
    case ValueKind::Tuple:
    case ValueKind::Map:
      break;
    }
    bool map = value.kind() == ValueKind::Map;
    std::vector<Item> next{{"["}};
    for (std::size_t i = 0; i < value.items().size(); ++i) {
      if (i > 0)
        next.push_back({","});
      if (map)
        next.push_back({"["});
      next.push_back({std::string(), &value.items()[i]});
      if (map) {
        next.push_back({","});
        next.push_back({std::string(), &value.mapValues()[i]});
        next.push_back({"]"});
      }
    }
    next.push_back({"]"});
    for (auto part = next.rbegin(); part != next.rend(); ++part)
      stack.push_back(std::move(*part));
  }
  return out;
}

std::string modelMembersJson(const Resolver::Benchmark &benchmark, const Models::Model &model,
                             const Models::ModelPrinter &printer) {
  std::string sorts;
  for (const auto &entry : printer.elementSorts()) {
    std::string elements;
    for (std::int64_t i = 0; i < entry.count; ++i)
      elements += std::string(i ? "," : "") +
                  jsonString(printer.elementName(Value::element(Models::keyOf(*entry.sort), i)));
    sorts += std::string(sorts.empty() ? "" : ",") +
             "{\"sort\":" + jsonString(entry.sort->toString()) + ",\"elements\":[" + elements +
             "],\"finite\":" + (entry.finite ? "true" : "false") + "}";
  }
  std::string names;
  for (const auto &function : benchmark.extraFunctions) {
    if (Models::isMacro(benchmark, *function))
      continue;
    const std::string &name = function->name.name;
    const SMTLibAbsyn::Sort &sort = *function->resultSort;
    std::string entry;
    if (function->argSorts.empty()) {
      const Value *value = model.constant(name);
      if (!value)
        continue;
      entry = "{\"name\":" + jsonString(name) + ",\"sort\":" + jsonString(sort.toString()) +
              ",\"term\":" + jsonString(printer.term(*value, sort)) +
              ",\"value\":" + valueJson(*value, printer) + "}";
    } else {
      auto table = model.functions.find(name);
      if (table == model.functions.end())
        continue;
      std::string arguments, rows;
      for (const auto &argSort : function->argSorts)
        arguments += std::string(arguments.empty() ? "" : ",") + jsonString(argSort->toString());
      for (const auto &[args, value] : table->second.entries) {
        std::string values;
        for (const Value &arg : args)
          values += std::string(values.empty() ? "" : ",") + valueJson(arg, printer);
        rows += std::string(rows.empty() ? "" : ",") + "{\"arguments\":[" + values +
                "],\"value\":" + valueJson(value, printer) + "}";
      }
      const auto &fallback = table->second.fallback;
      entry = "{\"name\":" + jsonString(name) + ",\"arguments\":[" + arguments +
              "],\"sort\":" + jsonString(sort.toString()) +
              ",\"term\":" + jsonString(printer.functionFormula(*function, table->second)) +
              ",\"table\":[" + rows +
              "],\"default\":" + (fallback ? valueJson(*fallback, printer) : std::string("null")) +
              "}";
    }
    names += (names.empty() ? "" : ",") + entry;
  }
  return "\"sorts\":[" + sorts + "],\"names\":[" + names + "]";
}

} // namespace Solve
