#include "solve/SolverOutput.h"

#include <cctype>

namespace Solve {

namespace {

constexpr std::size_t kLongestNote = 300;

std::string_view trimmed(std::string_view line) {
  auto space = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
  while (!line.empty() && space(line.front()))
    line.remove_prefix(1);
  while (!line.empty() && space(line.back()))
    line.remove_suffix(1);
  return line;
}

bool startsWithNoCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size())
    return false;
  for (std::size_t i = 0; i < prefix.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i])
      return false;
  return true;
}

std::string shortened(std::string_view line) {
  if (line.size() <= kLongestNote)
    return std::string(line);
  return std::string(line.substr(0, kLongestNote)) + "...";
}

// Calls visit on each line (without its end) until visit returns true; a last line without
// an end is visited only when withUnfinished is set.
template <typename Visit>
void forEachLine(std::string_view text, bool withUnfinished, Visit visit) {
  while (!text.empty()) {
    std::size_t end = text.find('\n');
    if (end == std::string_view::npos) {
      if (withUnfinished)
        visit(text);
      return;
    }
    if (visit(text.substr(0, end)))
      return;
    text.remove_prefix(end + 1);
  }
}

Outcome answerWord(std::string_view word) {
  if (word == "sat")
    return Outcome::Sat;
  if (word == "unsat")
    return Outcome::Unsat;
  if (word == "unknown")
    return Outcome::Unknown;
  return Outcome::Running;
}

} // namespace

Verdict verdictOfOutput(std::string_view output, bool ended) {
  Verdict verdict;
  forEachLine(output, ended, [&](std::string_view raw) {
    std::string_view line = trimmed(raw);
    Outcome answer = answerWord(line);
    if (answer != Outcome::Running) {
      verdict.outcome = answer;
      return true;
    }
    if (line.starts_with("(error")) {
      if (reportsOutOfMemory(line)) {
        verdict.outcome = Outcome::Unknown;
        verdict.note = "out of memory";
      } else {
        verdict.outcome = Outcome::Error;
        verdict.note = shortened(line);
      }
      return true;
    }
    return false;
  });
  return verdict;
}

Verdict verdictOfDiagnostics(std::string_view diagnostics) {
  static constexpr std::string_view kExpected = "Expected result ";
  static constexpr std::string_view kGot = " but got ";
  Verdict verdict;
  forEachLine(diagnostics, true, [&](std::string_view raw) {
    std::string_view line = trimmed(raw);
    if (!line.starts_with(kExpected))
      return false;
    std::size_t got = line.find(kGot);
    if (got == std::string_view::npos)
      return false;
    verdict.outcome = answerWord(trimmed(line.substr(got + kGot.size())));
    if (verdict.outcome == Outcome::Running)
      return false;
    verdict.note = "contradicts the script's stated status";
    return true;
  });
  return verdict;
}

bool reportsOutOfMemory(std::string_view text) {
  return text.find("out of memory") != std::string_view::npos ||
         text.find("bad_alloc") != std::string_view::npos ||
         text.find("Out of memory") != std::string_view::npos;
}

std::string errorLineOf(std::string_view messages) {
  std::string_view last;
  std::string found;
  forEachLine(messages, true, [&](std::string_view raw) {
    std::string_view line = trimmed(raw);
    if (startsWithNoCase(line, "error")) {
      found = shortened(line);
      return true;
    }
    if (!line.empty())
      last = line;
    return false;
  });
  return found.empty() ? shortened(last) : found;
}

} // namespace Solve
