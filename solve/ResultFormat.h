#pragma once

#include "solve/Judgement.h"
#include "solve/Tally.h"

#include <string>

namespace Solve {

// text: aligned columns for people, and a summary line at the end. tsv: tab-separated
// columns, no header, so that the lines of many runs make one table. json: one object per
// line (JSON Lines), likewise.
enum class Format { Text, Tsv, Json };

// Writes each benchmark's result as one line, in the order the results come.
class ResultFormat {
public:
  // fileWidth: the longest file name, to which text pads its first column.
  ResultFormat(Format format, std::size_t fileWidth) : format(format), fileWidth(fileWidth) {}

  // The line of one result, ending in a line end.
  std::string line(const BenchmarkResult &result) const;

  // The closing line of a run; empty for the formats that have none.
  std::string summary(const Tally &tally, bool checked) const;

private:
  std::string textLine(const BenchmarkResult &result) const;
  std::string tsvLine(const BenchmarkResult &result) const;
  std::string jsonLine(const BenchmarkResult &result) const;

  Format format;
  std::size_t fileWidth;
};

// A JSON string literal of the text; bytes that are not UTF-8 become U+FFFD.
std::string jsonString(const std::string &text);

} // namespace Solve
