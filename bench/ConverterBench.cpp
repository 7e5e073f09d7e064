// Throughput of the SMT-LIB 1.2 to 2.6 converter, and the memory a conversion takes.
//
// The input is the SMT-LIB 1.2 file named by TARNWICK_BENCH_INPUT (for instance the .smt
// that `bench/gen_smt12.py sets 50 PREFIX` writes); without it a synthetic
// benchmark of about 50 MB in the shape of the pre-processor's output is built in memory.

#include "converter/Converter.h"

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace {

std::string input;

// Declarations, template-like axioms and assumptions with quantifiers, flets, iff,
// if_then_else, annotations and constant factors, as the pre-processor writes them.
std::string syntheticInput() {
  std::string text = "(benchmark synthetic\n:logic AUFLIA\n:note { synthetic }\n\n"
                     ":extrasorts (ReflectedBool)\n:extrasorts (U0)\n:extrasorts (Set_U0)\n"
                     ":extrafuns ((f0 U0 Int))\n:extrafuns ((g0 U0 Int U0))\n"
                     ":extrapreds ((in_Set_U0 U0 Set_U0))\n"
                     ":extrafuns ((union_Set_U0 Set_U0 Set_U0 Set_U0))\n"
                     ":extrafuns ((s0 Set_U0))\n:extrapreds ((p0 U0))\n";
  const std::size_t target = 50 * 1000 * 1000;
  for (std::size_t i = 0; text.size() < target; ++i) {
    std::string n = std::to_string(i % 97);
    text += ":assumption\n(forall (?x U0) (?n Int) (flet ($preprocVar0 (p0 (g0 ?x (+ ?n " + n +
            ")))) (or (not $preprocVar0) (iff (in_Set_U0 ?x (union_Set_U0 s0 s0)) "
            "(if_then_else $preprocVar0 (<= (f0 ?x) (- ?n 1)) (> (* 2 (f0 ?x)) (~ " +
            n + ")))) (= (f0 (g0 ?x 0)) 00" + n + " :named {a}))))\n";
  }
  text += ":formula\n(p0 (g0 (g0 x 1) 2))\n)\n";
  return text;
}

std::size_t peakResidentBytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<std::size_t>(usage.ru_maxrss) * 1024;
}

void BM_Convert(benchmark::State &state) {
  double memoryPerInputByte = 0;
  std::size_t outputSize = 0;
  for (auto _ : state) {
    std::size_t before = peakResidentBytes();
    Converter::Conversion result = Converter::convert(input);
    if (!result.ok) {
      state.SkipWithError(result.error.c_str());
      break;
    }
    state.PauseTiming();
    // Only the first run raises the peak; later ones reuse the freed memory.
    if (memoryPerInputByte == 0)
      memoryPerInputByte =
          static_cast<double>(peakResidentBytes() - before) / static_cast<double>(input.size());
    outputSize = result.script.size();
    result = {};
    state.ResumeTiming();
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * input.size()));
  state.counters["memory_per_input_byte"] = memoryPerInputByte;
  state.counters["input_MB"] = static_cast<double>(input.size()) / 1e6;
  state.counters["output_MB"] = static_cast<double>(outputSize) / 1e6;
}
BENCHMARK(BM_Convert)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char **argv) {
  if (const char *given = std::getenv("TARNWICK_BENCH_INPUT")) {
    std::ifstream in(given, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    input = text.str();
  } else {
    input = syntheticInput();
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
