#include "solve/ModelRun.h"

#include "cvc5model/Cvc5Translation.h"
#include "cvc5model/ModelReader.h"
#include "cvc5model/SExpr.h"
#include "model/ModelPrinter.h"
#include "solve/ModelJson.h"
#include "solve/ResultFormat.h"

#include <stdexcept>

namespace Solve {

namespace {

std::string stateName(ModelState state) {
  switch (state) {
  case ModelState::Checked:
    return "checked";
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
  return "{\"state\":\"" + stateName(report.state) + "\",\"heading\":" + jsonString(report.heading) +
         ",\"lines\":[" + lines + "]" + (members.empty() ? "" : "," + members) + "}";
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
  try {
    Cvc5Model::Cvc5Translation translation = Cvc5Model::translateForModel(file);
    Models::Model model = Cvc5Model::readModel(*translation.benchmark, translation.encodings(),
                                               kept.output);
    Models::ModelPrinter printer(*translation.benchmark, model);
    ModelReport report;
    report.state = ModelState::Checked;
    report.heading = "model (not checked)";
    report.lines = printer.lines();
    report.json = reportJson(report, modelMembersJson(*translation.benchmark, model, printer));
    return report;
  } catch (const Cvc5Model::ModelReadError &error) {
    return noModel(std::string("cannot read the solver's model: ") + error.what());
  } catch (const std::runtime_error &error) {
    return noModel(error.what());
  }
}

} // namespace Solve
