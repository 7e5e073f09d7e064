#include "solve/ResultFormat.h"

#include <cstdio>
#include <vector>

namespace Solve {

namespace {

std::string fixed(double value, int decimals) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
  return buffer;
}

std::string padded(const std::string &text, std::size_t width) {
  return text.size() >= width ? text : text + std::string(width - text.size(), ' ');
}

// The note that the line shows: a wrong answer is said first and loudly.
std::string shownNote(const BenchmarkResult &result) {
  if (!result.wrong())
    return result.note;
  std::string wrong =
      "WRONG: the benchmark's :status is " + std::string(expectedStatusName(result.expected));
  return result.note.empty() ? wrong : wrong + "; " + result.note;
}

// The lines of a note, which are separated by line ends.
std::vector<std::string> noteLines(const std::string &note) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < note.size()) {
    std::size_t end = note.find('\n', start);
    if (end == std::string::npos)
      end = note.size();
    lines.push_back(note.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

// A note on one line, for the formats that give each result one line of text.
std::string oneLineNote(const std::string &note) {
  std::string line;
  for (const std::string &part : noteLines(note))
    line += (line.empty() ? "" : " | ") + part;
  return line;
}

std::string jsonNote(const std::string &note) {
  std::string array;
  for (const std::string &line : noteLines(note))
    array += (array.empty() ? "" : ",") + jsonString(line);
  return "[" + array + "]";
}

// ok or wrong where an answer can be checked, empty where it cannot.
std::string checkOf(const BenchmarkResult &result) {
  bool comparable =
      result.checked &&
      (result.expected == ExpectedStatus::Sat || result.expected == ExpectedStatus::Unsat) &&
      (result.answer == Answer::Sat || result.answer == Answer::Unsat);
  if (!comparable)
    return std::string();
  return result.wrong() ? "wrong" : "ok";
}

std::string expectedOf(const BenchmarkResult &result) {
  return result.checked ? std::string(expectedStatusName(result.expected)) : std::string("-");
}

// Tabs and line ends would break the columns of a tsv line.
std::string tsvField(const std::string &text) {
  if (text.empty())
    return "-";
  std::string field = text;
  for (char &c : field)
    if (c == '\t' || c == '\n' || c == '\r')
      c = ' ';
  return field;
}

// Length of the UTF-8 sequence that starts at text[i], or 0 when none does.
std::size_t utf8Length(const std::string &text, std::size_t i) {
  auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
  unsigned char lead = byte(i);
  std::size_t length = lead < 0x80                    ? 1
                       : lead >= 0xC2 && lead <= 0xDF ? 2
                       : lead >= 0xE0 && lead <= 0xEF ? 3
                       : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                      : 0;
  if (length == 0 || i + length > text.size())
    return 0;
  for (std::size_t k = 1; k < length; ++k)
    if ((byte(i + k) & 0xC0) != 0x80)
      return 0;
  // Overlong forms, surrogates and values above U+10FFFF.
  if ((lead == 0xE0 && byte(i + 1) < 0xA0) || (lead == 0xED && byte(i + 1) > 0x9F) ||
      (lead == 0xF0 && byte(i + 1) < 0x90) || (lead == 0xF4 && byte(i + 1) > 0x8F))
    return 0;
  return length;
}

std::string jsonOrNull(const std::string &text) {
  return text.empty() ? "null" : jsonString(text);
}

} // namespace

std::string jsonString(const std::string &text) {
  std::string out = "\"";
  for (std::size_t i = 0; i < text.size();) {
    unsigned char c = static_cast<unsigned char>(text[i]);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += static_cast<char>(c);
    } else if (c == '\n') {
      out += "\\n";
    } else if (c == '\t') {
      out += "\\t";
    } else if (c == '\r') {
      out += "\\r";
    } else if (c < 0x20 || c == 0x7F) {
      char escape[8];
      std::snprintf(escape, sizeof escape, "\\u%04x", c);
      out += escape;
    } else if (c >= 0x80) {
      std::size_t length = utf8Length(text, i);
      if (length == 0) {
        out += "\\ufffd";
        ++i;
        continue;
      }
      out.append(text, i, length);
      i += length;
      continue;
    } else {
      out += static_cast<char>(c);
    }
    ++i;
  }
  return out + "\"";
}

std::string ResultFormat::line(const BenchmarkResult &result) const {
  switch (format) {
  case Format::Text:
    return textLine(result);
  case Format::Tsv:
    return tsvLine(result);
  case Format::Json:
    return jsonLine(result);
  }
  return std::string();
}

std::string ResultFormat::textLine(const BenchmarkResult &result) const {
  std::string seconds = fixed(result.seconds, 2);
  std::string line = padded(result.file, fileWidth) + "  " +
                     padded(std::string(answerName(result.answer)), 8) + "  " +
                     std::string(seconds.size() < 6 ? 6 - seconds.size() : 0, ' ') + seconds +
                     " s  " + padded(result.solver.empty() ? "-" : result.solver, 11) + "  " +
                     oneLineNote(shownNote(result));
  while (!line.empty() && line.back() == ' ')
    line.pop_back();
  return line + "\n";
}

std::string ResultFormat::tsvLine(const BenchmarkResult &result) const {
  std::string solvers;
  for (const SolverReport &report : result.reports)
    solvers += (solvers.empty() ? "" : ",") + report.solver + "=" +
               std::string(outcomeName(report.outcome));
  std::string check = checkOf(result);
  return tsvField(result.file) + "\t" + std::string(answerName(result.answer)) + "\t" +
         fixed(result.seconds, 3) + "\t" + tsvField(result.solver) + "\t" + expectedOf(result) +
         "\t" + (check.empty() ? "-" : check) + "\t" + tsvField(solvers) + "\t" +
         tsvField(oneLineNote(shownNote(result))) + "\n";
}

std::string ResultFormat::jsonLine(const BenchmarkResult &result) const {
  std::string solvers;
  for (const SolverReport &report : result.reports)
    solvers +=
        std::string(solvers.empty() ? "" : ",") + "{\"solver\":" + jsonString(report.solver) +
        ",\"outcome\":\"" + std::string(outcomeName(report.outcome)) +
        "\",\"seconds\":" + fixed(report.seconds, 3) + ",\"note\":" + jsonNote(report.note) + "}";
  return "{\"file\":" + jsonString(result.file) + ",\"answer\":\"" +
         std::string(answerName(result.answer)) + "\",\"seconds\":" + fixed(result.seconds, 3) +
         ",\"solver\":" + jsonOrNull(result.solver) + ",\"expected\":" +
         (result.checked && result.expected != ExpectedStatus::Absent
              ? jsonString(std::string(expectedStatusName(result.expected)))
              : std::string("null")) +
         ",\"check\":" + jsonOrNull(checkOf(result)) + ",\"note\":" + jsonNote(shownNote(result)) +
         ",\"solvers\":[" + solvers + "]}\n";
}

std::string ResultFormat::summary(const Tally &tally, bool checked) const {
  if (format != Format::Text)
    return std::string();
  std::string line = std::to_string(tally.benchmarks()) +
                     (tally.benchmarks() == 1 ? " benchmark: " : " benchmarks: ");
  const Answer shown[] = {Answer::Sat,     Answer::Unsat, Answer::Unknown,
                          Answer::Timeout, Answer::Error, Answer::Conflict};
  std::string counts;
  for (Answer answer : shown) {
    if (answer == Answer::Conflict && tally.count(answer) == 0)
      continue;
    counts += (counts.empty() ? "" : ", ") + std::to_string(tally.count(answer)) + " " +
              std::string(answerName(answer));
  }
  line += counts;
  if (checked)
    line += "; " + std::to_string(tally.wrongAnswers()) + " wrong";
  return line + "\n";
}

} // namespace Solve
