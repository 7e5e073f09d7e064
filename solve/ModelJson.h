#pragma once

#include "model/Model.h"
#include "model/ModelPrinter.h"
#include "resolver/Benchmark.h"

#include <string>

namespace Solve {

// The model as data, the members of the JSON object of --model after "state" and
// "heading":
//   "sorts": [{"sort": "Elem", "elements": ["Elem_0", ...], "finite": true}, ...]
//   "names": one object per declared name but the macros, in declaration order:
//     a constant   {"name", "sort", "term", "value"}
//     a function   {"name", "arguments": [sorts], "sort", "term": the formula of its table,
//                   "table": [{"arguments": [values], "value"}], "default"}
// A value as a structure: true/false, a number, an element by its constant's name, a set,
// list or tuple as a list, a map as a list of [key, value] pairs.
std::string modelMembersJson(const Resolver::Benchmark &benchmark, const Models::Model &model,
                             const Models::ModelPrinter &printer);

// One value as that structure.
std::string valueJson(const Models::Value &value, const Models::ModelPrinter &printer);

} // namespace Solve
