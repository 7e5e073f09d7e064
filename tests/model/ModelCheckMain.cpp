// model-check BENCHMARK MODEL [--fill]: translates the benchmark, reads the
// model (tests/model/ModelText.h) and prints the evaluator's verdict on
// each assumption and the formula, one a line:
//   assumption LINE true|false|unchecked QUANTIFIERS [REASON; ...]
//   formula LINE ...
// --fill first gives every open value and declared symbol the model
// leaves out the smallest value of its sort, so that the model is total.

#include "ModelText.h"

#include "absyn/Expression.h"
#include "model/AttributeLines.h"
#include "model/Evaluator.h"
#include "model/FiniteDomain.h"
#include "model/Operation.h"
#include "resolver/TranslateBenchmark.h"
#include "resolver/TranslationException.h"

#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <set>
#include <sstream>

namespace {

using Models::Value;
using SMTLibAbsyn::Expression;
using SMTLibAbsyn::FunctionApp;
using SMTLibAbsyn::Sort;

// The least value of a sort: false, 0, element 0, the empty collection,
// the tuple of least values.
Value smallest(const Sort &sort, const Theories::TheorySortCtors &ctors) {
  switch (Models::familyOf(sort, ctors)) {
  case Models::SortFamily::Bool:
    return Value::boolean(false);
  case Models::SortFamily::Int:
    return Value::integer(0);
  case Models::SortFamily::Declared:
    return Value::element(Models::keyOf(sort), 0);
  case Models::SortFamily::Set:
    return Value::set({});
  case Models::SortFamily::List:
    return Value::list({});
  case Models::SortFamily::Map:
    return Value::map({});
  case Models::SortFamily::Tuple: {
    std::vector<Value> parts;
    for (const auto &arg : sort.args)
      parts.push_back(smallest(*arg, ctors));
    return Value::tuple(std::move(parts));
  }
  }
  return Value();
}

void fill(Models::Model &model, const Resolver::Benchmark &benchmark) {
  auto ctors = benchmark.theory->sortCtors();
  std::set<const SMTLibAbsyn::MonoFunction *> macros;
  for (const auto &macro : benchmark.macros)
    macros.insert(macro.function.get());
  for (const auto &function : benchmark.extraFunctions) {
    if (macros.count(function.get()))
      continue;
    const std::string &name = function->name.name;
    if (function->argSorts.empty()) {
      if (!model.constants.count(name))
        model.constants[name] = smallest(*function->resultSort, ctors);
    } else if (!model.functions[name].fallback) {
      model.functions[name].fallback = smallest(*function->resultSort, ctors);
    }
  }
  std::vector<CountingPtr<Expression>> pending(benchmark.assumptions.begin(),
                                               benchmark.assumptions.end());
  if (benchmark.formula)
    pending.push_back(benchmark.formula);
  std::set<const Expression *> seen;
  while (!pending.empty()) {
    CountingPtr<Expression> e = std::move(pending.back());
    pending.pop_back();
    if (!seen.insert(e.get()).second)
      continue;
    for (unsigned i = 0; i < e->numChildren(); ++i)
      pending.push_back(e->child(i));
    if (e->shape() != Expression::Shape::Application)
      continue;
    CountingPtr<FunctionApp> app(static_cast<FunctionApp *>(e.get()));
    const auto &fn = *app->function;
    Value least = smallest(*fn.resultSort, ctors);
    Models::Operation operation = Models::classify(*benchmark.theory, app);
    if (operation == Models::Operation::Head) {
      model.headOfNil.emplace(Models::keyOf(*fn.argSorts[0]), least);
    } else if (operation == Models::Operation::Tail) {
      model.tailOfNil.emplace(Models::keyOf(*fn.argSorts[0]), least);
    } else if (operation == Models::Operation::Nth || operation == Models::Operation::Apply) {
      auto &tables = operation == Models::Operation::Nth ? model.nthOutside : model.applyOutside;
      auto &table = tables[Models::keyOf(*fn.argSorts[operation == Models::Operation::Nth])];
      if (!table.fallback)
        table.fallback = least;
    }
  }
}

const char *verdictText(Models::Verdict verdict) {
  switch (verdict) {
  case Models::Verdict::True:
    return "true";
  case Models::Verdict::False:
    return "false";
  case Models::Verdict::Unchecked:
    break;
  }
  return "unchecked";
}

void print(const char *what, const Models::Check &check) {
  std::cout << what << ' ' << check.line << ' ' << verdictText(check.verdict) << ' '
            << check.uncheckedQuantifiers;
  for (std::size_t i = 0; i < check.reasons.size(); ++i)
    std::cout << (i ? "; " : " ") << check.reasons[i];
  std::cout << '\n';
}

} // namespace

int main(int argc, char **argv) {
  if (argc < 3 || (argc == 4 && std::strcmp(argv[3], "--fill") != 0) || argc > 4) {
    std::cerr << "usage: model-check BENCHMARK MODEL [--fill]\n";
    return 1;
  }
  std::FILE *input = std::fopen(argv[1], "r");
  if (!input) {
    std::cerr << "cannot open " << argv[1] << '\n';
    return 1;
  }
  CountingPtr<Resolver::Benchmark> benchmark;
  try {
    benchmark = Resolver::translateBenchmark(input, nullptr, argv[1]);
  } catch (const std::exception &e) {
    std::cerr << "Error: " << e.what() << '\n';
    return 1;
  }
  std::rewind(input);
  Models::AttributeLines lines = Models::attributeLines(input);
  std::fclose(input);
  std::ifstream modelFile(argv[2]);
  std::stringstream text;
  text << modelFile.rdbuf();
  Models::Model model;
  try {
    model = ModelText::read(text.str());
  } catch (const std::exception &e) {
    std::cerr << e.what() << '\n';
    return 1;
  }
  if (argc == 4)
    fill(model, *benchmark);
  Models::Evaluation evaluation = Models::evaluate(*benchmark, model, &lines);
  for (const auto &check : evaluation.assumptions)
    print("assumption", check);
  print("formula", evaluation.formula);
  return 0;
}
