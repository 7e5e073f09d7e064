#include "resolver/ParseTreeTranslator.h"

#include "resolver/Benchmark.h"
#include "resolver/ExactClass.h"
#include "resolver/TranslationException.h"
#include "theories/Empty.h"

#include <cstdint>
#include <limits>
#include <set>

namespace Resolver {

using SMTLibAbsyn::Expression;
using SMTLibAbsyn::IndexedIdentifier;
using SMTLibAbsyn::MonoFunction;
using SMTLibAbsyn::Sort;
using SMTLibAbsyn::SortCtor;
using SMTLibAbsyn::Variable;

namespace {

// The arity numeral as a number; an arity beyond the constructor's 32-bit
// field is an error rather than a wrap-around.
std::int32_t readArity(const std::string &numeral, const std::string &sortName) {
  constexpr std::int64_t largest = std::numeric_limits<std::int32_t>::max();
  std::int64_t arity = 0;
  for (char digit : numeral) {
    arity = arity * 10 + (digit - '0');
    if (arity > largest)
      throw TranslationException("The arity of sort " + sortName + " is too large");
  }
  return static_cast<std::int32_t>(arity);
}

void requireUnindexed(const IndexedIdentifier &id, const char *what) {
  if (!id.indices.empty())
    throw TranslationException(what + id.name + " is not allowed to be indexed");
}

SortedVariable *variableOf(ListSortedVariableC *list) {
  return static_cast<SortedVariable *>(list->sortedVariableC);
}

} // namespace

void ParseTreeTranslator::processExtraSorts(ListSortDeclC *declarations) {
  for (ListSortDeclC *list = declarations; list; list = list->listSortDeclC)
    placingErrorsAt(list->sortDeclC->position, [&] { declareExtraSort(list->sortDeclC); });
}

void ParseTreeTranslator::declareExtraSort(SortDeclC *declaration) {
  if (auto *synonym = dynamic_cast<SortSynonymDecl *>(declaration)) {
    IndexedIdentifier id = translateIdentifier(synonym->identifier);
    requireUnindexed(id, "Extra sort ");
    declareSortSynonym(id.name, translateSort(synonym->sort));
    return;
  }
  auto *sortDecl = static_cast<SortDecl *>(declaration);
  IndexedIdentifier id = translateIdentifier(sortDecl->identifier);
  requireUnindexed(id, "Extra sort ");
  std::int32_t arity = readArity(sortDecl->numeral, id.name);
  CountingPtr<SortCtor> ctor = new SortCtor(id, arity);
  declareSortFamily(id.name, new SimpleSortCtorFamily(ctor), false);
  benchmark->extraSorts.push_back(ctor);
}

void ParseTreeTranslator::processExtraFuns(ListFunctionDeclC *declarations) {
  // A term of a macro's body places its own errors.
  for (ListFunctionDeclC *list = declarations; list; list = list->listFunctionDeclC)
    placingErrorsAt(list->functionDeclC->position,
                    [&] { declareExtraFunction(list->functionDeclC); });
}

void ParseTreeTranslator::declareExtraFunction(FunctionDeclC *declaration) {
  if (auto *macro = asExactly<MacroDecl>(declaration)) {
    declareMacro(macro);
    return;
  }
  auto *function = asExactly<FunctionDecl>(declaration);
  // Literal constants and meta-constants have no effect on the translation.
  if (!function)
    return;
  IndexedIdentifier id = translateIdentifier(function->identifier);
  requireUnindexed(id, "Extra function ");
  Sorts sorts;
  for (ListSort *list = function->listSort; list; list = list->listSort)
    sorts.push_back(translateSort(list->sort));
  CountingPtr<Sort> resultSort = std::move(sorts.back());
  sorts.pop_back();
  CountingPtr<MonoFunction> declared = new MonoFunction(id, std::move(sorts), resultSort);
  declareFunctionFamily(id.name, new MonoFunctionFamily(declared), false);
  benchmark->extraFunctions.push_back(declared);
}

// A macro becomes a declared function plus the axiom
//   forall x1 ... xn: (f x1 ... xn) = body
// so uses stay ordinary applications of f.
void ParseTreeTranslator::declareMacro(MacroDecl *macro) {
  IndexedIdentifier id = translateIdentifier(macro->identifier);
  requireUnindexed(id, "Macro ");
  std::vector<std::string> names;
  Sorts sorts;
  std::set<std::string> distinctNames;
  for (ListSortedVariableC *list = macro->listSortedVariableC; list;
       list = list->listSortedVariableC) {
    SortedVariable *parameter = variableOf(list);
    names.push_back(parameter->symbol);
    distinctNames.insert(parameter->symbol);
    sorts.push_back(translateSort(parameter->sort));
    pushBinding(parameter->symbol, sorts.back());
  }
  if (distinctNames.size() < names.size())
    throw TranslationException("Parameter names are not distinct in definition of macro " +
                               id.name);
  CountingPtr<Expression> body = translateTerm(macro->term);
  for (std::size_t i = 0; i < names.size(); ++i)
    popBinding();

  // Declared only now, so that the body cannot refer to the macro itself.
  CountingPtr<MonoFunction> declared = new MonoFunction(id, sorts, body->getSort());
  declareFunctionFamily(id.name, new MonoFunctionFamily(declared), false);
  benchmark->extraFunctions.push_back(declared);

  MonoFunction::Arguments parameters;
  auto count = static_cast<std::int32_t>(sorts.size());
  for (std::int32_t k = 0; k < count; ++k)
    parameters.push_back(new Variable(sorts[k], count - 1 - k));
  CountingPtr<Expression> equation = benchmark->theory->coreTheory()->eqFamily->apply(
      declared->apply(std::move(parameters)), body);
  benchmark->assumptions.push_back(
      SMTLibAbsyn::forall(std::move(names), std::move(sorts), std::move(equation)));
  benchmark->macros.push_back(
      {declared, benchmark->extraFunctions.size() - 1, benchmark->assumptions.size() - 1});
}

} // namespace Resolver
