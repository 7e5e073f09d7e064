#include "solve/ModelRun.h"

#include "cvc5model/Cvc5Translation.h"
#include "cvc5model/ModelReader.h"
#include "cvc5model/SExpr.h"
#include "model/AttributeLines.h"
#include "model/Evaluator.h"
#include "model/ModelPrinter.h"
#include "solve/ModelJson.h"
#include "solve/ResultFormat.h"

#include <cstdio>
#include <fstream>
#include <mutex>
#include <new>
#include <stdexcept>

namespace Solve {

namespace {

std::string stateName(ModelState state) {
  switch (state) {
  case ModelState::Checked:
    return "checked";
  case ModelState::PartlyChecked:
    return "partly checked";
  case ModelState::None:
    return "none";
  case ModelState::Failed:
    return "failed";
  }
  return "none";
}

std::string reportJson(const ModelReport &report, const std::string &members) {
  std::string lines;
  for (const std::string &line : report.lines)
    lines += (lines.empty() ? "" : ",") + jsonString(line);
  return "{\"state\":\"" + stateName(report.state) +
         "\",\"heading\":" + jsonString(report.heading) + ",\"lines\":[" + lines + "]" +
         (members.empty() ? "" : "," + members) + "}";
}

Models::AttributeLines linesOf(const std::string &file) {
  std::FILE *input = std::fopen(file.c_str(), "rb");
  if (!input)
    return Models::AttributeLines();
  Models::AttributeLines lines = Models::attributeLines(input);
  std::fclose(input);
  return lines;
}

// Line `number` of the file, trimmed; empty when there is none.
std::string lineText(const std::string &file, std::uint32_t number) {
  std::ifstream input(file);
  std::string line;
  for (std::uint32_t i = 0; i < number && std::getline(input, line); ++i)
    if (i + 1 == number) {
      std::size_t start = line.find_first_not_of(" \t");
      return start == std::string::npos ? std::string() : line.substr(start);
    }
  return std::string();
}

// The state and heading from the evaluator's verdicts.
void judgeModel(const std::string &file, const Models::Evaluation &evaluation,
                ModelReport &report) {
  if (const Models::Check *wrong = evaluation.firstFalse()) {
    report.state = ModelState::Failed;
    std::string what = wrong == &evaluation.formula ? "the formula" : "an assumption";
    std::string where = wrong->line ? " at line " + std::to_string(wrong->line) : std::string();
    std::string text = wrong->line ? lineText(file, wrong->line) : std::string();
    report.heading = "MODEL FAILED: " + what + where + " is false under the model" +
                     (text.empty() ? "" : " (" + text + ")") +
                     "; a translation, a solver or the reading of the model is wrong";
    return;
  }
  if (evaluation.allTrue()) {
    report.state = ModelState::Checked;
    report.heading = "model (checked)";
    return;
  }
  report.state = ModelState::PartlyChecked;
  std::size_t formulas = 0, quantifiers = 0;
  std::vector<std::string> reasons;
  bool onlyInt = true;
  auto count = [&](const Models::Check &check) {
    if (check.verdict != Models::Verdict::Unchecked)
      return;
    ++formulas;
    quantifiers += check.uncheckedQuantifiers;
    for (const std::string &reason : check.reasons) {
      onlyInt = onlyInt && reason.starts_with("a quantifier over Int");
      bool seen = false;
      for (const std::string &known : reasons)
        seen = seen || known == reason;
      if (!seen)
        reasons.push_back(reason);
    }
  };
  for (const Models::Check &check : evaluation.assumptions)
    count(check);
  count(evaluation.formula);
  if (onlyInt && quantifiers > 0) {
    report.heading = "model (checked except " + std::to_string(quantifiers) +
                     (quantifiers == 1 ? " quantified formula" : " quantified formulas") +
                     " over Int)";
    return;
  }
  std::string why;
  for (const std::string &reason : reasons)
    why += (why.empty() ? "" : "; ") + reason;
  report.heading = "model (checked except " + std::to_string(formulas) +
                   (formulas == 1 ? " formula: " : " formulas: ") + why + ")";
}

} // namespace

void printModelAfterSat(std::vector<StageCommand> &stages) {
  stages.back().argv.push_back("--dump-models");
}

bool askForModel(const PlannedRun &run, const RunSettings &settings, SignalWatch &watch,
                 KeptModel &kept, std::string &reason) {
  if (settings.timeoutSeconds <= 0) {
    reason = "no time left after the answer to ask " + run.solver + " for one";
    return false;
  }
  PlannedRun asked = run;
  asked.keepsModel = true;
  std::vector<SolverReport> reports;
  std::vector<KeptModel> models;
  runSolvers({asked}, settings, watch, reports, &models);
  if (reports.front().outcome != Outcome::Sat) {
    reason = run.solver + " asked for one came to " +
             std::string(outcomeName(reports.front().outcome)) +
             (reports.front().note.empty() ? "" : ": " + reports.front().note);
    for (char &c : reason)
      if (c == '\n')
        c = ' ';
    return false;
  }
  kept = models.front();
  return true;
}

ModelReport modelOfAnswer(const std::string &file, const std::vector<PlannedRun> &runs,
                          const std::vector<SolverReport> &reports,
                          const std::vector<KeptModel> &models,
                          const std::optional<PlannedRun> &ask, const RunSettings &left,
                          SignalWatch &watch) {
  for (std::size_t i = 0; i < runs.size() && i < reports.size() && i < models.size(); ++i)
    if (runs[i].keepsModel && reports[i].outcome == Outcome::Sat && models[i].complete)
      return reportModel(file, models[i]);
  if (!ask)
    return noModel("no solver of the " + std::string(kModelTarget) + " target to ask for one");
  PlannedRun run = *ask;
  printModelAfterSat(run.stages);
  KeptModel kept;
  std::string reason;
  if (!askForModel(run, left, watch, kept, reason))
    return noModel(reason);
  return reportModel(file, kept);
}

ModelReport noModel(const std::string &reason) {
  ModelReport report;
  report.state = ModelState::None;
  report.heading = "no model: " + reason;
  report.json = reportJson(report, std::string());
  return report;
}

ModelReport reportModel(const std::string &file, const KeptModel &kept) {
  if (!kept.complete)
    return noModel("the solver's model was cut off (by the time limit or its size)");
  // The translator's library is not made for threads (its parse-tree pool and the counts of
  // shared sorts are plain), and benchmarks may be solved side by side: one model at a time.
  static std::mutex libraryInUse;
  std::lock_guard<std::mutex> hold(libraryInUse);
  try {
    Cvc5Model::Cvc5Translation translation = Cvc5Model::translateForModel(file);
    Models::Model model =
        Cvc5Model::readModel(*translation.benchmark, translation.encodings(), kept.output);
    Models::ModelPrinter printer(*translation.benchmark, model);
    ModelReport report;
    Models::AttributeLines lines = linesOf(file);
    Models::Evaluation evaluation = Models::evaluate(*translation.benchmark, model, &lines);
    // Values read where the script leaves them to be chosen are shown only once they check.
    if (!evaluation.allTrue() && translation.encodings().maps.rangesByRegions())
      return noModel("the script gives ranges of maps by counts of their values outside the "
                     "keys the benchmark reads, and the values the solver shows there do not "
                     "make a model that checks in full");
    judgeModel(file, evaluation, report);
    report.lines = printer.lines();
    report.json = reportJson(report, modelMembersJson(*translation.benchmark, model, printer));
    return report;
  } catch (const Cvc5Model::ModelReadError &error) {
    return noModel(std::string("cannot read the solver's model: ") + error.what());
  } catch (const std::bad_alloc &) {
    return noModel("out of memory while reading the model");
  } catch (const std::exception &error) {
    return noModel(error.what());
  }
}

} // namespace Solve
