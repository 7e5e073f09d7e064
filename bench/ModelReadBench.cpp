// Reading cvc5's model back: a two-argument function table and a map of `rows` rows each,
// in the shapes cvc5 prints (a tree of ites; a map read through domain_ and apply_). The
// reading should grow with the size of the output: twice the rows, about twice the time.
#include "cvc5model/Cvc5Translation.h"
#include "cvc5model/ModelReader.h"
#include "cvc5model/SolverModel.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

Cvc5Model::Cvc5Translation translated() {
  std::filesystem::path path = std::filesystem::temp_directory_path() / "tarnwick-model-read.smt";
  std::ofstream(path) << "(benchmark b :logic FiniteMap :extrafuns ((f Int Int Int) "
                         "(m (Map Int Int))) :formula true)\n";
  Cvc5Model::Cvc5Translation translation = Cvc5Model::translateForModel(path.string());
  std::filesystem::remove(path);
  return translation;
}

std::string output(int rows) {
  std::string table, closing, apply, domain;
  for (int i = 1; i <= rows; ++i) {
    std::string n = std::to_string(i);
    table += "(ite (= _arg_1 " + n + ") (ite (= _arg_2 " + n + ") " + std::to_string(i + 1) +
             " 0) ";
    apply += "(ite (= _arg_2 " + n + ") " + std::to_string(2 * i) + " ";
    closing += ')';
    domain += "(set.union (set.singleton " + n + ") ";
  }
  return "sat\n(\n; cardinality of Map_Int_Int is 1\n; rep: (as @Map_Int_Int_0 Map_Int_Int)\n"
         "(define-fun f ((_arg_1 Int) (_arg_2 Int)) Int " + table + "0" + closing + ")\n"
         "(define-fun apply_Map_Int_Int ((_arg_1 Map_Int_Int) (_arg_2 Int)) Int " + apply +
         "0" + closing + ")\n"
         "(define-fun domain_Map_Int_Int ((_arg_1 Map_Int_Int)) (Set Int) " + domain +
         "(as set.empty (Set Int))" + closing + ")\n"
         "(define-fun m () Map_Int_Int (as @Map_Int_Int_0 Map_Int_Int))\n)\n";
}

void BM_ReadModel(benchmark::State &state) {
  Cvc5Model::Cvc5Translation translation = translated();
  std::string text = output(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    Models::Model model = Cvc5Model::readModel(*translation.benchmark, translation.encodings(), text);
    benchmark::DoNotOptimize(model);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}

// The part of it that parses cvc5's output into the arena, for comparison.
void BM_ParseSolverOutput(benchmark::State &state) {
  std::string text = output(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    Cvc5Model::SolverModel model = Cvc5Model::readSolverModel(text);
    benchmark::DoNotOptimize(model);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}

} // namespace

BENCHMARK(BM_ParseSolverOutput)->Arg(10000)->Arg(20000)->Arg(40000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadModel)->Arg(1000)->Arg(2000)->Arg(10000)->Arg(20000)->Arg(40000)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
