#pragma once

#include "cvc5backend/Encodings.h"
#include "model/Model.h"
#include "resolver/Benchmark.h"

#include <string_view>

namespace Cvc5Model {

// The model of the benchmark that cvc5's model of its cvc5 script gives (cvc5's standard
// output after sat with --dump-models): every declared constant and function but the macros
// by its own name, the universes of the declared sorts that cvc5 lists, and head and tail of
// the empty list where the script has them. encodings are the script's (ScriptWriter). Throws
// ModelReadError, saying what it did not understand, on anything it cannot read back.
Models::Model readModel(const Resolver::Benchmark &benchmark, Cvc5Backend::Encodings &encodings,
                        std::string_view output);

} // namespace Cvc5Model
