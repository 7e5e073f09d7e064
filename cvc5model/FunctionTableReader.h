#pragma once

#include "cvc5model/ValueReader.h"
#include "model/Model.h"

#include <string>

namespace Cvc5Model {

// Reads a function's table from its definition in cvc5's model. The body is a decision
// table: it compares parameters with values and nothing else, so the function is constant on
// each class of arguments that makes the same comparisons true. The table holds the
// arguments made of compared values; the value where no comparison holds is the default, and
// a class that mixes compared and other arguments must have it too, else the definition is
// refused, as is any body that compares two parameters or reads one otherwise.
// argSorts and resultSort are the function's sorts in the benchmark.
Models::FunctionTable readFunctionTable(const std::string &name, const Definition &definition,
                                        const std::vector<CountingPtr<SMTLibAbsyn::Sort>> &argSorts,
                                        const CountingPtr<SMTLibAbsyn::Sort> &resultSort,
                                        SolverModel &model, DefinitionEvaluator &evaluator,
                                        ValueReader &values, Cvc5Backend::Encodings &encodings);

} // namespace Cvc5Model
