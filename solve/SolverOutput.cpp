#include "solve/SolverOutput.h"
#include "driver/SystemErrorText.h"

#include "driver/Version.h"

#include <cctype>
#include <cerrno>
#include <vector>

namespace Solve {

namespace {

constexpr std::size_t kLongestNote = 300;
constexpr std::size_t kMostLines = 20;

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

// The translator writes its banner before any message; it says nothing about the failure.
bool isBanner(std::string_view line) {
  return line == trimmed(Version::kBannerLine.data()) ||
         line == trimmed(Version::kWebAddressLine.data());
}

std::string joinedLines(const std::vector<std::string> &lines) {
  std::string text;
  for (const std::string &line : lines)
    text += (text.empty() ? "" : "\n") + line;
  return text;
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

bool reportsLostReader(std::string_view messages) {
  return messages.find(systemErrorText(EPIPE)) != std::string_view::npos;
}

bool reportsOutOfMemory(std::string_view text) {
  // The last two are the loader's, when a program's libraries do not fit in its address space.
  for (std::string_view phrase : {"out of memory", "Out of memory", "bad_alloc",
                                  "failed to map segment", "Cannot allocate memory"})
    if (text.find(phrase) != std::string_view::npos)
      return true;
  return false;
}

std::string messageOf(std::string_view messages) {
  std::vector<std::string_view> lines;
  std::size_t errorLine = std::string_view::npos;
  forEachLine(messages, true, [&](std::string_view raw) {
    std::string_view line = trimmed(raw);
    if (line.empty() || isBanner(line))
      return false;
    if (errorLine == std::string_view::npos && startsWithNoCase(line, "error"))
      errorLine = lines.size();
    lines.push_back(line);
    return false;
  });
  bool fromError = errorLine != std::string_view::npos;
  if (fromError)
    lines.erase(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(errorLine));

  std::vector<std::string> kept;
  if (lines.size() <= kMostLines) {
    for (std::string_view line : lines)
      kept.push_back(shortened(line));
    return joinedLines(kept);
  }
  // What a message starts with says most; without one, the end of what was written does.
  std::string left = std::to_string(lines.size() - (kMostLines - 1));
  if (fromError) {
    for (std::size_t i = 0; i + 1 < kMostLines; ++i)
      kept.push_back(shortened(lines[i]));
    kept.push_back("(" + left + " more lines)");
  } else {
    kept.push_back("(" + left + " lines before)");
    for (std::size_t i = lines.size() - (kMostLines - 1); i < lines.size(); ++i)
      kept.push_back(shortened(lines[i]));
  }
  return joinedLines(kept);
}

} // namespace Solve
