#include "solve/Tally.h"

namespace Solve {

void Tally::add(const BenchmarkResult &result) {
  ++total;
  ++perAnswer[static_cast<std::size_t>(result.answer)];
  if (result.wrong())
    ++wrong;
}

ExitStatus Tally::exitStatus() const {
  if (failedModels > 0)
    return ExitStatus::ModelFailed;
  if (count(Answer::Conflict) > 0)
    return ExitStatus::Conflict;
  if (wrong > 0)
    return ExitStatus::Wrong;
  if (count(Answer::Error) > 0)
    return ExitStatus::Failed;
  if (count(Answer::Unknown) + count(Answer::Timeout) > 0)
    return ExitStatus::NotAnswered;
  return ExitStatus::AllAnswered;
}

} // namespace Solve
