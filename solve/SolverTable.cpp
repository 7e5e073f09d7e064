#include "solve/SolverTable.h"

#include "driver/TargetTable.h"

namespace Solve {

std::vector<Solver> knownSolvers() {
  return {
      {"z3", "auflia", {"z3", "-smt2", "-in"}},
      {"cvc5", "auflia", {"cvc5", "--lang", "smt2"}},
      {"cvc5-native", "cvc5", {"cvc5", "--lang", "smt2"}},
      // Finite model finding over the bounds decides the bounded axioms of inds and elems that
      // cvc5 leaves unknown without it, but loses other answers: hence a run of its own.
      {"cvc5-native-fmf",
       "cvc5",
       {"cvc5", "--lang", "smt2", "--fmf-bound"},
       Scope::BoundedQuantifiers},
      // Model-based instantiation checks each quantifier on a candidate model, which finds the
      // models of quantified scripts that plain cvc5 gives up on; with finite model finding
      // too, those of scripts whose declared sorts must be small. Each fails inside on a few
      // scripts (solve/README.md).
      {"cvc5-native-mbqi",
       "cvc5",
       {"cvc5", "--lang", "smt2", "--mbqi"},
       Scope::Quantifiers,
       true},
      {"cvc5-native-mbqi-fmf",
       "cvc5",
       {"cvc5", "--lang", "smt2", "--mbqi", "--finite-model-find"},
       Scope::UnboundedQuantifiers,
       true},
  };
}

std::string knownSolverNames() {
  std::string names;
  for (const Solver &solver : knownSolvers())
    names += (names.empty() ? "" : ", ") + solver.name;
  return names;
}

Solver *findSolver(std::vector<Solver> &table, const std::string &name) {
  for (Solver &solver : table)
    if (solver.name == name)
      return &solver;
  return nullptr;
}

std::vector<std::string> commandWords(const std::string &text) {
  std::vector<std::string> words;
  std::string word;
  for (char c : text) {
    if (c != ' ' && c != '\t') {
      word += c;
      continue;
    }
    if (!word.empty())
      words.push_back(word);
    word.clear();
  }
  if (!word.empty())
    words.push_back(word);
  return words;
}

namespace {

// A file name that starts with '-' would be read as an option.
std::string asOperand(const std::string &file) {
  return file.starts_with("-") ? "./" + file : file;
}

} // namespace

bool readsConverterOutput(const Solver &solver) {
  return solver.target == defaultTarget().name;
}

std::vector<StageCommand> stagesFor(const Solver &solver, const std::string &solverPath,
                                    const Tools &tools, const std::string &file) {
  std::vector<StageCommand> stages;
  if (readsConverterOutput(solver)) {
    stages.push_back({"tarnwick", {tools.tarnwick, asOperand(file)}, false});
    stages.push_back({"smt1to2", {tools.smt1to2}, false});
  } else {
    stages.push_back(
        {"tarnwick", {tools.tarnwick, "--target", solver.target, asOperand(file)}, false});
  }
  StageCommand solverStage{solver.name, solver.command, true};
  solverStage.argv[0] = solverPath;
  stages.push_back(std::move(solverStage));
  return stages;
}

} // namespace Solve
