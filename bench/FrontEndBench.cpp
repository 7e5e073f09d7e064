// Times the whole front end as the program runs it: scanning, parsing and
// translating each attribute as soon as it is read. The input comes in
// blocks, each declaring fresh constants and functions and then asserting
// facts about them and about the blocks before it, so that the function
// table grows far beyond the caches while lookups stay mostly recent.
#include "resolver/TranslateBenchmark.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

namespace {

std::string declarationBlocks(int blocks) {
  std::string text = "(benchmark blocks :logic FiniteSetWithCard :extrasorts ((U 0))\n";
  for (int b = 0; b < blocks; ++b) {
    const std::string n = std::to_string(b);
    const std::string before = std::to_string(b > 3 ? b - 3 : 0);
    text += ":extrafuns ((f" + n + " U Int) (p" + n + " U Bool) (s" + n + " (Set U))";
    for (int c = 0; c < 24; ++c)
      text += " (a" + n + "_" + std::to_string(c) + " U)";
    text += ")\n";
    for (int c = 0; c < 24; c += 3) {
      const std::string x = "a" + n + "_" + std::to_string(c);
      const std::string y = "a" + before + "_" + std::to_string(c + 1);
      text += ":assumption (or (p" + n + " " + x + ") (< (f" + n + " " + x + ") (+ (f" + before +
              " " + y + ") 1)) (in " + y + " (union s" + n + " s" + before + ")))\n";
    }
  }
  text += ":formula (exists ((x U)) (in x s0)))\n";
  return text;
}

void BM_FrontEndDeclarationBlocks(benchmark::State &state) {
  const std::string input = declarationBlocks(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    std::FILE *stream = fmemopen(const_cast<char *>(input.data()), input.size(), "r");
    CountingPtr<Resolver::Benchmark> translated = Resolver::translateBenchmark(stream);
    benchmark::DoNotOptimize(translated.get());
    state.PauseTiming();
    std::fclose(stream);
    translated = nullptr;
    state.ResumeTiming();
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * input.size()));
  state.SetComplexityN(state.range(0));
}

} // namespace

BENCHMARK(BM_FrontEndDeclarationBlocks)
    ->RangeMultiplier(4)
    ->Range(1 << 8, 1 << 14)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

BENCHMARK_MAIN();
