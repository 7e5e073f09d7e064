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
Models::FunctionTable readFunctionTable(const std::string &name, const Definition &definition,
                                        const SMTLibAbsyn::MonoFunction &function,
                                        SolverModel &model, DefinitionEvaluator &evaluator,
                                        ValueReader &values, Cvc5Backend::Encodings &encodings);

} // namespace Cvc5Model
