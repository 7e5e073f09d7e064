// Let elimination where variables are looked up far from the top of the
// environment: one quantifier over N variables with lets reaching across
// it, and N nested quantifiers whose lets reach the outermost variable.
// The time per node must not grow with N.

#include "absyn/Expression.h"
#include "substitutions/LetElimination.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

using namespace SMTLibAbsyn;
using Expr = CountingPtr<Expression>;

struct Vocabulary {
  CountingPtr<SortCtor> intCtor = new SortCtor("Int", 0);
  CountingPtr<Sort> intSort = Sort::make(intCtor);
  CountingPtr<MonoFunction> f = new MonoFunction("f", {intSort, intSort}, intSort);
  CountingPtr<MonoFunction> p = new MonoFunction("p", {intSort, intSort}, boolSort);
  CountingPtr<MonoFunction> conj = new MonoFunction("and", {boolSort, boolSort}, boolSort);
  Expr var(int index) const { return new Variable(intSort, index); }
  Expr let(const Expr &bound, const Expr &body) const {
    return new LetBinder({"y"}, {intSort}, {bound}, body);
  }
  Expr all(int variables, const Expr &body) const {
    return forall(std::vector<std::string>(variables, "x"), Binder::Sorts(variables, intSort),
                  body);
  }
};

// (forall (x0 ... xN-1) (and ... (and L0 L1) ... LN-1)) with
//   Li = (p (let ((y xi)) (f y xj)) xi), j spread over the variables;
// 9 nodes per link.
Expr wideQuantifier(const Vocabulary &v, int width) {
  Expr chain = v.p->apply(v.var(0), v.var(width - 1));
  for (int i = 0; i < width; ++i) {
    const int j = static_cast<int>((i * 7919L) % width);
    Expr link = v.p->apply(v.let(v.var(i), v.f->apply(v.var(0), v.var(j + 1))), v.var(i));
    chain = v.conj->apply(chain, link);
  }
  return v.all(width, chain);
}

// N nested one-variable quantifiers; below the k-th (depth k) stands
//   (and (p (let ((y x1)) (f y xk)) xk) next),
// x1 being the outermost variable; 10 nodes per level.
Expr nestedQuantifiers(const Vocabulary &v, int depth) {
  Expr inner = v.p->apply(v.var(0), v.var(depth - 1));
  for (int k = depth; k >= 1; --k) {
    Expr link = v.p->apply(v.let(v.var(k - 1), v.f->apply(v.var(0), v.var(1))), v.var(0));
    inner = v.all(1, v.conj->apply(link, inner));
  }
  return inner;
}

template <Expr (*Build)(const Vocabulary &, int), int nodesPerStep>
void eliminate(benchmark::State &state) {
  Vocabulary v;
  const int size = static_cast<int>(state.range(0));
  Expr input = Build(v, size);
  for (auto _ : state)
    benchmark::DoNotOptimize(Substitutions::eliminateLets(input));
  // items_per_second: nodes of the input per second.
  state.SetItemsProcessed(state.iterations() * size * nodesPerStep);
}

void BM_WideQuantifier(benchmark::State &state) {
  eliminate<wideQuantifier, 9>(state);
}
void BM_NestedQuantifiers(benchmark::State &state) {
  eliminate<nestedQuantifiers, 10>(state);
}

BENCHMARK(BM_WideQuantifier)
    ->RangeMultiplier(4)
    ->Range(1 << 10, 1 << 16)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NestedQuantifiers)
    ->RangeMultiplier(4)
    ->Range(1 << 10, 1 << 16)
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
