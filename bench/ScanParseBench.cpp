// Scanning and parsing throughput, and the memory the parse tree takes.
//
// The input is the file named by TARNWICK_BENCH_INPUT (for instance one
// written by `bench/gen.py sets 50 OUT`); without it a
// synthetic benchmark of about 50 MB is written to a temporary file.

#include "parser/Parser.h"
#include "parser/Scanner.h"

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

std::string inputPath;
std::size_t inputSize = 0;

// Assumptions in the style of the generated benchmarks: declarations, a
// mix of applications, quantifiers, lets and annotations.
std::string writeSyntheticInput() {
  std::string path =
      (std::filesystem::temp_directory_path() / "tarnwick-scan-parse-bench.smt").string();
  std::ofstream out(path, std::ios::binary);
  out << "(benchmark synthetic :logic FiniteSetWithCard\n"
         ":extrasorts ((U0 0) (U1 0))\n"
         ":extrafuns ((f0 U0 Int :weight 2) (g0 U0 Int U0) (p0 U0 Bool) (s0 (Set U0)))\n";
  const std::size_t target = 50 * 1000 * 1000;
  std::size_t written = 0;
  for (std::size_t i = 0; written < target; ++i) {
    std::string line = ":assumption (forall ((x" + std::to_string(i) +
                       " U0) (n Int)) (let ((v (g0 x" + std::to_string(i) + " (+ n " +
                       std::to_string(i % 97) +
                       ")))) (or (not (p0 v)) (annot (in v (union s0 s0)) :named a" +
                       std::to_string(i) + ") (<= (f0 v) (- n 1)))))\n";
    out << line;
    written += line.size();
  }
  out << ":formula (p0 (g0 (g0 x 1) 2)))\n";
  return path;
}

std::size_t peakResidentBytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<std::size_t>(usage.ru_maxrss) * 1024;
}

std::size_t residentBytes() {
  std::ifstream statm("/proc/self/statm");
  std::size_t pages = 0, resident = 0;
  statm >> pages >> resident;
  return resident * 4096;
}

void BM_ScanParse(benchmark::State &state) {
  double memoryPerInputByte = 0;
  for (auto _ : state) {
    FILE *input = std::fopen(inputPath.c_str(), "r");
    std::size_t before = residentBytes();
    BenchmarkC *tree = parseBenchmark(input);
    if (!tree) {
      state.SkipWithError("input did not parse");
      std::fclose(input);
      break;
    }
    state.PauseTiming();
    // The first tree is the peak: later ones reuse the freed nodes.
    if (memoryPerInputByte == 0)
      memoryPerInputByte =
          static_cast<double>(peakResidentBytes() - before) / static_cast<double>(inputSize);
    delete tree;
    std::fclose(input);
    state.ResumeTiming();
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * inputSize));
  state.counters["memory_per_input_byte"] = memoryPerInputByte;
}
BENCHMARK(BM_ScanParse)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_ScanOnly(benchmark::State &state) {
  std::size_t tokens = 0;
  for (auto _ : state) {
    FILE *input = std::fopen(inputPath.c_str(), "r");
    startScanner(input);
    Token token;
    for (nextToken(token); token.kind != TokenKind::EndOfInput; nextToken(token))
      ++tokens;
    std::fclose(input);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * inputSize));
  state.counters["tokens"] = static_cast<double>(tokens / state.iterations());
}
BENCHMARK(BM_ScanOnly)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char **argv) {
  const char *given = std::getenv("TARNWICK_BENCH_INPUT");
  inputPath = given ? given : writeSyntheticInput();
  std::ifstream in(inputPath, std::ios::binary | std::ios::ate);
  inputSize = static_cast<std::size_t>(in.tellg());
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  if (!given)
    std::remove(inputPath.c_str());
  return 0;
}
