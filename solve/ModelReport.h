#pragma once

#include <string>
#include <vector>

namespace Solve {

// What --model says of a sat benchmark. Checked: the evaluator found every assumption and
// the formula true. PartlyChecked: none false, but some it could not decide (quantified
// formulas over Int, mostly). None: no model could be had or read, and the heading says why.
// Failed: the model makes an assumption or the formula false, so a translation, a solver or
// the reader is wrong.
enum class ModelState { Checked, PartlyChecked, None, Failed };

struct ModelReport {
  ModelState state = ModelState::None;
  // The heading line: "model (checked)", "no model: ...", "MODEL FAILED: ...".
  std::string heading;
  // Attribute lines of the input language (:extrafuns, :assumption), without indentation.
  std::vector<std::string> lines;
  // The model as one JSON object, the field "model" of the benchmark's object.
  std::string json;
};

// The result line followed by the model, for the format of the run: text adds the heading
// and the lines, indented by two spaces; json adds the field "model" to the line's object;
// tsv adds nothing.
enum class Format;
std::string lineWithModel(Format format, const std::string &line, const ModelReport &model);

} // namespace Solve
