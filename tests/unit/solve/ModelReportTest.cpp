#include "solve/ModelReport.h"
#include "solve/ResultFormat.h"

#include <gtest/gtest.h>

namespace {

using Solve::Format;

// The model goes after the result line in text, into the line's object in json, and
// nowhere in tsv, whose lines stay one table.
TEST(ModelReport, FollowsTheLineInEachFormat) {
  Solve::ModelReport model;
  model.state = Solve::ModelState::Checked;
  model.heading = "model (checked)";
  model.lines = {":assumption (= x 1)", ":assumption (= y 2)"};
  model.json = "{\"state\":\"checked\"}";
  EXPECT_EQ(Solve::lineWithModel(Format::Text, "b.smt  sat\n", model),
            "b.smt  sat\n  model (checked)\n  :assumption (= x 1)\n  :assumption (= y 2)\n");
  EXPECT_EQ(Solve::lineWithModel(Format::Json, "{\"file\":\"b}.smt\",\"solvers\":[]}\n", model),
            "{\"file\":\"b}.smt\",\"solvers\":[],\"model\":{\"state\":\"checked\"}}\n");
  EXPECT_EQ(Solve::lineWithModel(Format::Tsv, "b.smt\tsat\n", model), "b.smt\tsat\n");
}

} // namespace
