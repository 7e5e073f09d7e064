#pragma once

// A small vocabulary for building expressions in tests, and a printer that
// shows an expression's structure with variables as #index.

#include "absyn/Expression.h"
#include "unit/ExpressionShow.h"
#include "visitors/Traverse.h"

#include <string>
#include <vector>

namespace Fixtures {

using namespace SMTLibAbsyn;
using Expr = CountingPtr<Expression>;

struct Vocabulary {
  CountingPtr<SortCtor> intCtor = new SortCtor("Int", 0);
  CountingPtr<Sort> intSort = Sort::make(intCtor);
  CountingPtr<MonoFunction> a = new MonoFunction("a", intSort);
  CountingPtr<MonoFunction> b = new MonoFunction("b", intSort);
  CountingPtr<MonoFunction> g = new MonoFunction("g", {intSort}, intSort);
  CountingPtr<MonoFunction> f = new MonoFunction("f", {intSort, intSort}, intSort);
  CountingPtr<MonoFunction> h = new MonoFunction("h", {intSort, intSort}, intSort);
  CountingPtr<MonoFunction> k = new MonoFunction("k", {intSort, intSort, intSort}, intSort);
  CountingPtr<MonoFunction> p = new MonoFunction("p", {intSort, intSort}, boolSort);
  CountingPtr<MonoFunction> q = new MonoFunction("q", {intSort}, boolSort);
  CountingPtr<MonoFunction> t = new MonoFunction("t", {boolSort}, intSort); // formula to term

  Expr var(std::int32_t index) const { return new Variable(intSort, index); }
  Expr lit(const std::string &text) const { return new Literal(intSort, text); }
  Expr let(std::vector<std::string> names, Expression::Children bound, Expr body) const {
    Binder::Sorts sorts(names.size(), intSort);
    return new LetBinder(std::move(names), std::move(sorts), std::move(bound), std::move(body));
  }
  Expr all(std::vector<std::string> names, Expr body) const {
    Binder::Sorts sorts(names.size(), intSort);
    return forall(std::move(names), std::move(sorts), std::move(body));
  }
};

inline std::string show(const Expr &expression) { return ExpressionShow::show(expression); }

} // namespace Fixtures
