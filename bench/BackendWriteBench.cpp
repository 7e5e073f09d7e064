// Times the back end on a translated benchmark: reflection, let
// elimination, both sort passes, template instances and printing into the
// output buffer, written to /dev/null.
#include "backend/AxiomTemplate.h"
#include "backend/BenchmarkWriter.h"
#include "resolver/TranslateBenchmark.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>

namespace {

// A sets benchmark of `count` assumptions mixing set operations over two
// element sorts, a term let, a formula let, quantifiers and Bool data.
std::string makeInput(int count) {
  std::string text = "(benchmark big :logic FiniteSetWithCard :extrasorts ((E 0))\n"
                     ":extrafuns ((s (Set Int)) (t (Set E)) (e E) (b (Set Bool)) (f Bool Int))\n";
  for (int i = 0; i < count; ++i) {
    const std::string n = std::to_string(i);
    text += ":assumption (forall ((x Int) (y E)) (let ((u (union s (insert x s))) (p (in y t)))"
            " (and p (<= (card u) (+ " +
            n + " (card (inter s u)))) (in (= x " + n +
            ") b) (= (f p) (let ((k (card t))) (+ k k))))))\n";
  }
  text += ":formula (subset s s))\n";
  return text;
}

CountingPtr<Resolver::Benchmark> translate(const std::string &input) {
  std::FILE *stream = fmemopen(const_cast<char *>(input.data()), input.size(), "r");
  auto benchmark = Resolver::translateBenchmark(stream);
  std::fclose(stream);
  return benchmark;
}

void BM_WriteBenchmark(benchmark::State &state) {
  const std::string input = makeInput(static_cast<int>(state.range(0)));
  std::string templates = __FILE__;
  templates = templates.substr(0, templates.rfind("bench/")) + "resources/smt-backend/";
  std::FILE *devNull = std::fopen("/dev/null", "w");
  std::size_t written = 0;
  SMTBackend::AxiomTemplates axiomTemplates(templates);
  // Translation and freeing are not timed: the writer of one iteration is
  // destroyed while the clock of the next is paused.
  std::unique_ptr<SMTBackend::BenchmarkWriter> writer;
  for (auto _ : state) {
    state.PauseTiming();
    writer.reset();
    writer =
        std::make_unique<SMTBackend::BenchmarkWriter>(axiomTemplates, devNull, translate(input));
    state.ResumeTiming();
    writer->write();
    written = writer->out.size();
  }
  writer.reset();
  std::fclose(devNull);
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * written));
  state.counters["output_bytes"] = static_cast<double>(written);
  state.counters["input_bytes"] = static_cast<double>(input.size());
}

BENCHMARK(BM_WriteBenchmark)->Arg(1000)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
