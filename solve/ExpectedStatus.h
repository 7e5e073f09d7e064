#pragma once

#include "solve/Answer.h"

#include <cstdio>
#include <string>

namespace Solve {

// The value of the first :status attribute in a benchmark, outside comments, string literals
// and {user values}; Absent when there is none or its value is none of sat, unsat, unknown.
// Read in pieces: a benchmark may be far larger than the memory one wants to give this.
ExpectedStatus readExpectedStatus(std::FILE *benchmark);

// The same for a benchmark held in memory.
ExpectedStatus expectedStatusOf(const std::string &text);

} // namespace Solve
