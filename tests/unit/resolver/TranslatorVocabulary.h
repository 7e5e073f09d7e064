#pragma once

// A translator with a small vocabulary declared by hand, independent of
// the theories: Bool, Int (numerals), List of arity 1, Pair of arity 2,
//   f : Int Int -> Bool     g : Int -> Int     c : Int
//   k : Int  and  k : Bool  (two declarations of one name)
//   (ind h 2) : Int -> Int  + : left-associative over Int
//   < : chainable over Int

#include "absyn/Expression.h"
#include "resolver/FunctionFamily.h"
#include "resolver/ParseTreeTranslator.h"

namespace TranslatorVocabulary {

using TypedSort = SMTLibAbsyn::Sort;
using SMTLibAbsyn::boolSort;
using SMTLibAbsyn::MonoFunction;
using SMTLibAbsyn::SortCtor;

struct Vocabulary {
  CountingPtr<SortCtor> intCtor = new SortCtor("Int", 0);
  CountingPtr<SortCtor> listCtor = new SortCtor("List", 1);
  CountingPtr<SortCtor> pairCtor = new SortCtor("Pair", 2);
  CountingPtr<TypedSort> intSort = TypedSort::make(intCtor);

  CountingPtr<MonoFunction> f = new MonoFunction("f", {intSort, intSort}, boolSort);
  CountingPtr<MonoFunction> g = new MonoFunction("g", {intSort}, intSort);
  CountingPtr<MonoFunction> c = new MonoFunction("c", intSort);
  CountingPtr<MonoFunction> intK = new MonoFunction("k", intSort);
  CountingPtr<MonoFunction> boolK = new MonoFunction("k", boolSort);
  CountingPtr<MonoFunction> h =
      new MonoFunction(SMTLibAbsyn::IndexedIdentifier("h", {"2"}), {intSort}, intSort);
  CountingPtr<MonoFunction> plus = new MonoFunction("+", {intSort, intSort}, intSort);
  CountingPtr<MonoFunction> lt = new MonoFunction("<", {intSort, intSort}, boolSort);
  CountingPtr<MonoFunction> trueFn = new MonoFunction("true", boolSort);
  CountingPtr<MonoFunction> andFn = new MonoFunction("and", {boolSort, boolSort}, boolSort);

  void declareInto(Resolver::ParseTreeTranslator &translator) const {
    auto sortCtor = [&](const CountingPtr<SortCtor> &ctor) {
      translator.declareSortFamily(ctor->name.name, new Resolver::SimpleSortCtorFamily(ctor), true);
    };
    sortCtor(SMTLibAbsyn::boolSortCtor);
    sortCtor(intCtor);
    sortCtor(listCtor);
    sortCtor(pairCtor);
    translator.declareLiteralKind(Resolver::LiteralKind::Numeral, intSort);
    for (const auto &fn : {f, g, c, intK, boolK, h, trueFn})
      translator.declareFunctionFamily(fn->name.name, new Resolver::MonoFunctionFamily(fn), true);
    translator.declareFunctionFamily("+", new Resolver::LeftAssocFunctionFamily(plus), true);
    translator.declareFunctionFamily("<", new Resolver::ChainableFunctionFamily(lt, trueFn, andFn),
                                     true);
  }
};

} // namespace TranslatorVocabulary
