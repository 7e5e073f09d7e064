#include "resolver/ParseTreeTranslator.h"

#include "parser/PrintAbsyn.h"
#include "resolver/ExactClass.h"
#include "resolver/TranslationException.h"

// Terms are translated by a loop over two stacks instead of recursion:
//
//   pendingTerms  terms still to expand, each possibly covered by a marker
//                   T, buildMarker   all subterms of T are translated and on
//                                    results, first subterm on top: build T
//                   L, bindMarker    the bound values of let L are on
//                                    results: bring its variables into scope
//   results       translated subterms waiting for their parent
//
// A term is built only after all of its subterms were built, so an error
// carries the context of the one term whose construction failed.

namespace Resolver {

using SMTLibAbsyn::Expression;
using SMTLibAbsyn::FunctionApp;
using SMTLibAbsyn::LetBinder;
using SMTLibAbsyn::MonoFunction;
using SMTLibAbsyn::QuantifiedExpression;
using SMTLibAbsyn::QuantifierKind;
using SMTLibAbsyn::Sort;
using SMTLibAbsyn::Variable;

namespace {

LiteralKind literalKindOf(SpecConstant *constant) {
  if (asExactly<NumConstant>(constant))
    return LiteralKind::Numeral;
  if (asExactly<RatConstant>(constant))
    return LiteralKind::Decimal;
  if (asExactly<HexConstant>(constant))
    return LiteralKind::Hexadecimal;
  if (asExactly<BinConstant>(constant))
    return LiteralKind::Binary;
  return LiteralKind::String;
}

const std::string &literalText(SpecConstant *constant) {
  if (auto *numeral = asExactly<NumConstant>(constant))
    return numeral->numeral;
  if (auto *rational = asExactly<RatConstant>(constant))
    return rational->rational;
  if (auto *hexadecimal = asExactly<HexConstant>(constant))
    return hexadecimal->hexadecimal;
  if (auto *binary = asExactly<BinConstant>(constant))
    return binary->binary;
  return static_cast<StringConstant *>(constant)->string;
}

std::size_t countTerms(ListTerm *list) {
  std::size_t count = 0;
  for (; list; list = list->listTerm)
    ++count;
  return count;
}

Binding *bindingOf(ListBindingC *list) {
  return static_cast<Binding *>(list->bindingC);
}

SortedVariable *variableOf(ListSortedVariableC *list) {
  return static_cast<SortedVariable *>(list->sortedVariableC);
}

} // namespace

CountingPtr<Expression> ParseTreeTranslator::translateTerm(Term *term) {
  pendingTerms.push_back(term);
  while (!pendingTerms.empty())
    stepTerm();
  CountingPtr<Expression> result = std::move(results.back());
  results.pop_back();
  return result;
}

void ParseTreeTranslator::stepTerm() {
  Term *top = pendingTerms.back();
  pendingTerms.pop_back();
  if (top == &buildMarker) {
    Term *term = pendingTerms.back();
    pendingTerms.pop_back();
    try {
      results.push_back(buildTerm(term));
    } catch (TranslationException &error) {
      error.locate(term->position);
      error.appendContext(describeContext(term));
      if (dynamic_cast<NoSuchSymbolException *>(&error)) {
        std::string hint = hintForUndeclared(term);
        if (!hint.empty())
          error.addHint(hint);
      }
      throw TranslationException(error);
    }
    return;
  }
  if (top == &bindMarker) {
    // The first binding's value is on top of results; leave results as
    // they are and bring the variables into scope in binding order.
    auto *let = static_cast<LetTerm *>(pendingTerms.back());
    pendingTerms.pop_back();
    std::size_t value = results.size();
    for (ListBindingC *list = let->listBindingC; list; list = list->listBindingC)
      pushBinding(bindingOf(list)->symbol, results[--value]->getSort());
    return;
  }
  // Expanding translates the sorts of a quantifier's variables: an error
  // there is placed at the quantifier.
  placingErrorsAt(top->position, [&] { expandTerm(top); });
}

void ParseTreeTranslator::expandTerm(Term *term) {
  // An annotation has no meaning here: the annotated term stands for it.
  if (auto *annotated = asExactly<AnnotationTerm>(term)) {
    pendingTerms.push_back(annotated->term);
    return;
  }
  pendingTerms.push_back(term);
  pendingTerms.push_back(&buildMarker);
  if (auto *application = asExactly<FunctionTerm>(term)) {
    for (ListTerm *list = application->listTerm; list; list = list->listTerm)
      pendingTerms.push_back(list->term);
  } else if (auto *let = asExactly<LetTerm>(term)) {
    // Bound terms first, in the scope outside the let; then the binding;
    // then the body in the extended scope.
    pendingTerms.push_back(let->term);
    pendingTerms.push_back(let);
    pendingTerms.push_back(&bindMarker);
    for (ListBindingC *list = let->listBindingC; list; list = list->listBindingC)
      pendingTerms.push_back(bindingOf(list)->term);
  } else if (auto *quantifier = asExactly<QuantifierTerm>(term)) {
    pendingTerms.push_back(quantifier->term);
    for (ListSortedVariableC *list = quantifier->listSortedVariableC; list;
         list = list->listSortedVariableC) {
      SortedVariable *variable = variableOf(list);
      pushBinding(variable->symbol, translateSort(variable->sort));
    }
  }
}

CountingPtr<Expression> ParseTreeTranslator::buildTerm(Term *term) {
  if (auto *application = asExactly<FunctionTerm>(term)) {
    Expressions args(countTerms(application->listTerm));
    for (auto &arg : args) {
      arg = std::move(results.back());
      results.pop_back();
    }
    return translateReference(application->symbolRef, std::move(args));
  }
  if (auto *nullary = asExactly<NullaryTerm>(term))
    return translateReference(nullary->symbolRef, {});
  if (auto *constant = asExactly<ConstantTerm>(term)) {
    SpecConstant *value = constant->specConstant;
    return new SMTLibAbsyn::Literal(lookupLiteralSort(literalKindOf(value)), literalText(value));
  }
  if (auto *let = asExactly<LetTerm>(term)) {
    CountingPtr<Expression> body = std::move(results.back());
    results.pop_back();
    LetBinder::Names names;
    LetBinder::Sorts sorts;
    Expression::Children values;
    for (ListBindingC *list = let->listBindingC; list; list = list->listBindingC) {
      values.push_back(std::move(results.back()));
      results.pop_back();
      names.push_back(bindingOf(list)->symbol);
      sorts.push_back(values.back()->getSort());
      popBinding();
    }
    return new LetBinder(std::move(names), std::move(sorts), std::move(values), std::move(body));
  }
  auto *quantifier = static_cast<QuantifierTerm *>(term);
  CountingPtr<Expression> body = std::move(results.back());
  results.pop_back();
  if (!body->getSort()->equals(SMTLibAbsyn::boolSort))
    throw TranslationException("The body of a quantifier has to be a boolean expression");
  QuantifiedExpression::Names names;
  QuantifiedExpression::Sorts sorts;
  for (ListSortedVariableC *list = quantifier->listSortedVariableC; list;
       list = list->listSortedVariableC) {
    SortedVariable *variable = variableOf(list);
    names.push_back(variable->symbol);
    sorts.push_back(translateSort(variable->sort));
    popBinding();
  }
  const QuantifierKind kind = asExactly<ExQuantifier>(quantifier->quantifier)
                                  ? QuantifierKind::Exists
                                  : QuantifierKind::Forall;
  return new QuantifiedExpression(kind, std::move(names), std::move(sorts), std::move(body));
}

CountingPtr<Expression> ParseTreeTranslator::translateReference(SymbolRef *ref, Expressions args) {
  // The argument sorts are needed only while the symbol is resolved: one
  // vector serves application after application instead of one each.
  Sorts argSorts = std::move(spareSorts);
  argSorts.clear();
  for (const CountingPtr<Expression> &arg : args)
    argSorts.push_back(arg->getSort());
  CountingPtr<RefCounted> resolved;
  auto *cast = asExactly<CastIdentifierRef>(ref);
  Identifier *identifier = cast ? cast->identifier : static_cast<IdentifierRef *>(ref)->identifier;
  CountingPtr<Sort> expectedSort = cast ? translateSort(cast->sort) : nullptr;
  try {
    auto *plain = cast ? nullptr : asExactly<SymbolIdent>(identifier);
    resolved = plain ? resolveSymbol(*plain, nullptr, argSorts)
                     : resolveSymbol(translateIdentifier(identifier), expectedSort, argSorts);
  } catch (NoSuchSymbolException &error) {
    // Final for this run, and the argument sorts are still at hand.
    hintUndeclaredSymbol(error, translateIdentifier(identifier), expectedSort, argSorts);
    throw;
  }
  argSorts.clear();
  spareSorts = std::move(argSorts);
  // Anything resolveSymbol answers that is not a variable is a function.
  if (auto *variable = asExactly<Variable>(resolved.get())) {
    if (cast)
      throw TranslationException("Casts can only be applied to function symbols, not to " +
                                 printNode(ref));
    return variable;
  }
  auto *function = static_cast<MonoFunction *>(resolved.get());
  if (auto *expandable = function->asExpandable())
    return expandable->expand(args);
  return new FunctionApp(function, std::move(args));
}

} // namespace Resolver
