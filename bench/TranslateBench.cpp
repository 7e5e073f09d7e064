// Times the resolver: the attribute loop, declarations, symbol resolution
// and term translation of a parsed benchmark. Parsing and freeing are not
// timed. Each input family grows in one direction, so that a cost growing
// faster than the input shows up in the complexity fit.
#include "parser/Parser.h"
#include "resolver/Benchmark.h"
#include "resolver/ParseTreeTranslator.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

namespace {

// Assumptions mixing quantifiers, term and formula lets, casts, chains and
// n-ary operators over sets, lists and integers.
std::string manyAssumptions(int count) {
  std::string text = "(benchmark big :logic LRM :extrasorts ((E 0) (S (Set E)))\n"
                     ":extrafuns ((s S) (l (List E)) (e E) (f E Int)"
                     " (inc ((x Int)) (+ x 1)))\n";
  for (int i = 0; i < count; ++i) {
    const std::string n = std::to_string(i);
    text += ":assumption (forall ((x Int) (y E)) (let ((u (union s (insert y s))) (k (f y)))"
            " (and (subset u s s) (<= 0 k (inc " +
            n + ") (length (cons y l))) (= (as emptySet S) (inter s u))"
            " (let ((m (+ k x " +
            n + "))) (> m (- x))))))\n";
  }
  text += ":formula (in e s))\n";
  return text;
}

// One quantifier binding every variable, each used once in its body.
std::string wideQuantifier(int count) {
  std::string variables, uses;
  for (int i = 0; i < count; ++i) {
    const std::string n = std::to_string(i);
    variables += "(x" + n + " Int) ";
    uses += "(> x" + n + " " + n + ") ";
  }
  return "(benchmark wide :logic LRM :formula (forall (" + variables + ") (and " + uses + ")))\n";
}

// One constant per declaration, each used once.
std::string manyDeclarations(int count) {
  std::string declarations, uses;
  for (int i = 0; i < count; ++i) {
    const std::string n = std::to_string(i);
    declarations += "(c" + n + " Int) ";
    uses += "(= c" + n + " " + n + ") ";
  }
  return "(benchmark decls :logic LRM :extrafuns (" + declarations + ") :formula (or " + uses +
         "))\n";
}

Benchmark *parse(const std::string &input) {
  std::FILE *stream = fmemopen(const_cast<char *>(input.data()), input.size(), "r");
  BenchmarkC *root = parseBenchmark(stream);
  std::fclose(stream);
  return static_cast<Benchmark *>(root);
}

void runTranslation(benchmark::State &state, const std::string &input) {
  for (auto _ : state) {
    state.PauseTiming();
    Benchmark *root = parse(input);
    CountingPtr<Resolver::Benchmark> translated = new Resolver::Benchmark();
    {
      Resolver::ParseTreeTranslator translator;
      state.ResumeTiming();
      translator.processAttributes(*translated, root->listAttribute);
      state.PauseTiming();
    }
    translated = nullptr;
    disposeSubtree(root);
    state.ResumeTiming();
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * input.size()));
  state.SetComplexityN(state.range(0));
}

void BM_TranslateAssumptions(benchmark::State &state) {
  runTranslation(state, manyAssumptions(static_cast<int>(state.range(0))));
}

void BM_TranslateWideQuantifier(benchmark::State &state) {
  runTranslation(state, wideQuantifier(static_cast<int>(state.range(0))));
}

void BM_TranslateManyDeclarations(benchmark::State &state) {
  runTranslation(state, manyDeclarations(static_cast<int>(state.range(0))));
}

} // namespace

BENCHMARK(BM_TranslateAssumptions)
    ->RangeMultiplier(4)
    ->Range(1 << 10, 1 << 14)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();
BENCHMARK(BM_TranslateWideQuantifier)
    ->RangeMultiplier(4)
    ->Range(1 << 12, 1 << 16)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();
BENCHMARK(BM_TranslateManyDeclarations)
    ->RangeMultiplier(4)
    ->Range(1 << 12, 1 << 16)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

BENCHMARK_MAIN();
