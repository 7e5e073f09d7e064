#pragma once

#include <string_view>

namespace Solve {

// What one solver pipeline came to. Stopped: ended because another solver answered first.
enum class Outcome { Running, Sat, Unsat, Unknown, Timeout, Error, Stopped };

// What a benchmark came to, from the outcomes of its solvers. Conflict: one solver answered
// sat and another unsat.
enum class Answer { Sat, Unsat, Unknown, Timeout, Error, Conflict };

// The :status a benchmark states for itself; Absent when it states none.
enum class ExpectedStatus { Absent, Sat, Unsat, Unknown };

std::string_view outcomeName(Outcome outcome);
std::string_view answerName(Answer answer);
std::string_view expectedStatusName(ExpectedStatus status);

// sat or unsat.
bool isDefinitive(Outcome outcome);

// An answer that the stated status rules out: sat where unsat is stated, or the reverse.
bool contradicts(Answer answer, ExpectedStatus status);

} // namespace Solve
