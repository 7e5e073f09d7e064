// Traversal, shifting and let elimination over an expression of about a
// million nodes, in the shape a long conjunction of quantified assumptions
// takes: a left-nested chain of "and" over small quantified formulas.
//
// Reported per node: the time, and the heap allocations (counted by the
// replaced global operator new). Passes over an unchanged expression must
// allocate nothing per node; the stacks' growth is amortised away.

#include "absyn/Expression.h"
#include "substitutions/LetElimination.h"
#include "substitutions/Shift.h"
#include "visitors/Traverse.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <new>

namespace {

std::size_t allocations = 0;

} // namespace

// Not inlined, so that the compiler pairs news and deletes with each
// other rather than with the malloc and free inside.
[[gnu::noinline]] void *operator new(std::size_t size) {
  ++allocations;
  if (void *memory = std::malloc(size ? size : 1))
    return memory;
  throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void *memory) noexcept {
  std::free(memory);
}
[[gnu::noinline]] void operator delete(void *memory, std::size_t) noexcept {
  std::free(memory);
}

namespace {

using namespace SMTLibAbsyn;
using Expr = CountingPtr<Expression>;

constexpr int conjuncts = 100000;

struct Vocabulary {
  CountingPtr<SortCtor> intCtor = new SortCtor("Int", 0);
  CountingPtr<Sort> intSort = Sort::make(intCtor);
  CountingPtr<MonoFunction> a = new MonoFunction("a", intSort);
  CountingPtr<MonoFunction> g = new MonoFunction("g", {intSort}, intSort);
  CountingPtr<MonoFunction> f = new MonoFunction("f", {intSort, intSort}, intSort);
  CountingPtr<MonoFunction> p = new MonoFunction("p", {intSort, intSort}, boolSort);
  CountingPtr<MonoFunction> conj = new MonoFunction("and", {boolSort, boolSort}, boolSort);
  Expr var(int index) const { return new Variable(intSort, index); }
};

// (forall ((w Int)) (and ... (and C1 C2) ... Cn)), where each conjunct is
//   without lets: (forall ((x Int) (y Int)) (p (f x (g y)) (f w a)))
//   with lets:    (forall ((x Int) (y Int)) (p (let ((z (f x (g y)))) (f z z)) (f w a)))
// 10 or 12 nodes per conjunct; w is index 2 inside a conjunct.
Expr makeFormula(const Vocabulary &v, bool withLets) {
  Expr constant = v.a->apply();
  Expr chain;
  for (int i = 0; i < conjuncts; ++i) {
    Expr left = v.f->apply(v.var(1), v.g->apply(v.var(0)));
    if (withLets)
      left = new LetBinder({"z"}, {v.intSort}, {left}, v.f->apply(v.var(0), v.var(0)));
    Expr body = v.p->apply(left, v.f->apply(v.var(2), constant));
    Expr conjunct = forall({"x", "y"}, {v.intSort, v.intSort}, body);
    chain = chain ? Expr(v.conj->apply(chain, conjunct)) : conjunct;
  }
  return forall({"w"}, {v.intSort}, chain);
}

struct NodeCounter
    : Visitors::DefaultExpressionVisitor<int, std::int32_t, CountingPtr<Visitors::PreVisitResult>> {
  std::int64_t nodes = 0;
  void visitExpression(const Expr &) override {
    ++nodes;
    result = Visitors::keepArg();
  }
};

std::int64_t countNodes(const Expr &expression) {
  NodeCounter pre;
  Visitors::PassiveExpressionVisitor<int, const std::vector<int> *, int> post;
  Visitors::traverse(expression, 0, pre, post);
  return pre.nodes;
}

// Rebuilds through withChildren without changing anything.
struct IdentityPost : Visitors::DefaultExpressionVisitor<int, const std::vector<Expr> *, Expr> {
  void visitExpression(const Expr &node) override { result = node->withChildren(*sub); }
};

template <class Pass> void runPass(benchmark::State &state, bool withLets, Pass pass) {
  Vocabulary v;
  Expr formula = makeFormula(v, withLets);
  const std::int64_t nodes = countNodes(formula);
  std::size_t allocated = 0;
  for (auto _ : state) {
    const std::size_t before = allocations;
    Expr result = pass(formula);
    allocated += allocations - before;
    benchmark::DoNotOptimize(result.get());
    state.PauseTiming();
    result = nullptr; // freeing is not what is measured
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * nodes);
  state.counters["nodes"] = static_cast<double>(nodes);
  state.counters["ns/node"] =
      benchmark::Counter(static_cast<double>(state.iterations() * nodes),
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.counters["allocs/node"] =
      static_cast<double>(allocated) / static_cast<double>(state.iterations() * nodes);
}

void BM_TraverseRebuildUnchanged(benchmark::State &state) {
  runPass(state, false, [](const Expr &e) {
    NodeCounter pre;
    IdentityPost post;
    Expr result = Visitors::traverse(e, 0, pre, post);
    if (result != e)
      std::abort();
    return result;
  });
}

void BM_ShiftUnchanged(benchmark::State &state) {
  // No variable reaches the cutoff: the same object comes back.
  runPass(state, false, [](const Expr &e) {
    Expr result = Substitutions::shift(e, 1, 3);
    if (result != e)
      std::abort();
    return result;
  });
}

void BM_ShiftChanged(benchmark::State &state) {
  // The open body: every conjunct's w moves, every path to it is rebuilt.
  runPass(state, false, [](const Expr &e) { return Substitutions::shift(e->child(0), 0, 3); });
}

void BM_EliminateLetsUnchanged(benchmark::State &state) {
  runPass(state, false, [](const Expr &e) {
    Expr result = Substitutions::eliminateLets(e);
    if (result != e)
      std::abort();
    return result;
  });
}

void BM_EliminateLetsChanged(benchmark::State &state) {
  runPass(state, true, [](const Expr &e) { return Substitutions::eliminateLets(e); });
}

} // namespace

BENCHMARK(BM_TraverseRebuildUnchanged)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ShiftUnchanged)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ShiftChanged)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EliminateLetsUnchanged)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EliminateLetsChanged)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
