#include "solve/Answer.h"

namespace Solve {

std::string_view outcomeName(Outcome outcome) {
  switch (outcome) {
  case Outcome::Running:
    return "running";
  case Outcome::Sat:
    return "sat";
  case Outcome::Unsat:
    return "unsat";
  case Outcome::Unknown:
    return "unknown";
  case Outcome::Timeout:
    return "timeout";
  case Outcome::Error:
    return "error";
  case Outcome::Stopped:
    return "stopped";
  }
  return "?";
}

std::string_view answerName(Answer answer) {
  switch (answer) {
  case Answer::Sat:
    return "sat";
  case Answer::Unsat:
    return "unsat";
  case Answer::Unknown:
    return "unknown";
  case Answer::Timeout:
    return "timeout";
  case Answer::Error:
    return "error";
  case Answer::Conflict:
    return "conflict";
  }
  return "?";
}

std::string_view expectedStatusName(ExpectedStatus status) {
  switch (status) {
  case ExpectedStatus::Absent:
    return "-";
  case ExpectedStatus::Sat:
    return "sat";
  case ExpectedStatus::Unsat:
    return "unsat";
  case ExpectedStatus::Unknown:
    return "unknown";
  }
  return "?";
}

bool isDefinitive(Outcome outcome) {
  return outcome == Outcome::Sat || outcome == Outcome::Unsat;
}

bool contradicts(Answer answer, ExpectedStatus status) {
  return (answer == Answer::Sat && status == ExpectedStatus::Unsat) ||
         (answer == Answer::Unsat && status == ExpectedStatus::Sat);
}

} // namespace Solve
