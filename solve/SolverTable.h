#pragma once

#include "solve/ProcessGroup.h"

#include <string>
#include <vector>

namespace Solve {

// Which benchmarks a solver is run on, by what their cvc5 script holds: all; those whose script
// states that its only quantifiers are bounded (Cvc5Backend::kBoundedQuantifiersNote), the
// scripts on which cvc5's --fmf-bound is sound; those whose script has a quantifier; those
// whose script has a quantifier and no such statement. solve/README.md says which and why.
enum class Scope { Every, BoundedQuantifiers, Quantifiers, UnboundedQuantifiers };

// A solver that reads its script on standard input. command[0] is the program: a name looked
// up on PATH, or a path.
struct Solver {
  std::string name;
  // The translator's target whose output the solver reads, a name in its table of targets.
  // The default target's SMT-LIB 1.2 is read through the converter, any other target's
  // script as it is.
  std::string target;
  std::vector<std::string> command;
  Scope scope = Scope::Every;
  // Whether an error the solver reports is read as unknown: for a mode of cvc5 that fails
  // inside on some scripts that it reads, beside cvc5-native, which reports the script's own
  // errors.
  bool errorIsUnknown = false;
};

// The solvers known by name, in the order they are listed and reported.
std::vector<Solver> knownSolvers();

// The names of the known solvers, separated by ", ", for messages.
std::string knownSolverNames();

// Finds a solver by name in a table; null when there is none.
Solver *findSolver(std::vector<Solver> &table, const std::string &name);

// The words of a command given as text, split at spaces and tabs (no quoting).
std::vector<std::string> commandWords(const std::string &text);

// Where the translator and the converter are.
struct Tools {
  std::string tarnwick;
  std::string smt1to2;
};

// Whether the solver reads the default target's output, through the converter.
bool readsConverterOutput(const Solver &solver);

// The stages that take one benchmark file to the solver's answer. The solver's program is
// given as found (solverPath), since the stages are executed without a search.
std::vector<StageCommand> stagesFor(const Solver &solver, const std::string &solverPath,
                                    const Tools &tools, const std::string &file);

} // namespace Solve
