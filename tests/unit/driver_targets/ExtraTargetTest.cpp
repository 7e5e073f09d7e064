// A target added from outside the program, as a new one would be: a writer and a row of the
// table. The translator's own command line then offers it, lists it and runs it.
#include "driver/Driver.h"
#include "driver/TargetTable.h"
#include "driver/TarnwickOptions.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace {

// Writes one line per declared sort and function, and how many expressions the translation
// showed it: it asks to look at them, as the default target's survey does.
class DeclarationsWriter final : public TargetWriter, public Resolver::TranslationObserver {
public:
  Resolver::TranslationObserver *translationObserver() override { return this; }
  void assumptionTranslated(const Resolver::Benchmark &, std::size_t) override { ++heard; }
  void formulaTranslated(const Resolver::Benchmark &) override { ++heard; }

  void write(std::FILE *target, CountingPtr<Resolver::Benchmark> benchmark, std::size_t) override {
    std::string text;
    for (const auto &sort : benchmark->extraSorts)
      text += "sort " + sort->name.name + "\n";
    for (const auto &function : benchmark->extraFunctions)
      text += "function " + function->name.name + "\n";
    text += "expressions heard " + std::to_string(heard) + "\n";
    std::fputs(text.c_str(), target);
  }

private:
  int heard = 0;
};

std::unique_ptr<TargetWriter> makeDeclarationsWriter(const WriterSettings &) {
  return std::make_unique<DeclarationsWriter>();
}

struct Outcome {
  int status;
  std::string out;
};

Outcome runTarnwick(std::vector<std::string> arguments) {
  arguments.insert(arguments.begin(), "tarnwick");
  std::vector<char *> argv;
  for (std::string &argument : arguments)
    argv.push_back(argument.data());
  argv.push_back(nullptr);
  testing::internal::CaptureStdout();
  const int status = runDriver(static_cast<int>(argv.size()) - 1, argv.data());
  std::fflush(stdout);
  return {status, testing::internal::GetCapturedStdout()};
}

class ExtraTarget : public testing::Test {
protected:
  static void SetUpTestSuite() {
    registerTarget({"declarations", makeDeclarationsWriter, "the declared names, one a line"});
  }
};

TEST_F(ExtraTarget, IsChosenByTheTargetOption) {
  const std::string file = testing::TempDir() + "extra_target.smt";
  std::ofstream(file)
      << "(benchmark b :logic FiniteSetWithCard :extrasorts ((U 0)) :extrafuns ((f U U) (c U))\n"
         " :assumption (= (f c) c) :formula (not (= c (f c))))\n";
  const Outcome run = runTarnwick({"-q", "--target", "declarations", file});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, "sort U\nfunction f\nfunction c\nexpressions heard 2\n");
  std::remove(file.c_str());
}

TEST_F(ExtraTarget, IsOfferedByHelpAndListed) {
  const Outcome help = runTarnwick({"--help"});
  EXPECT_EQ(help.status, 0);
  EXPECT_NE(help.out.find("--target auflia|cvc5|declarations  the output language (default "
                          "auflia)\n"),
            std::string::npos)
      << help.out;
  EXPECT_EQ(usageLine(tarnwickProgram()),
            "Usage: tarnwick [-h] [--version] [-q] [--target auflia|cvc5|declarations] [FILE]");

  const Outcome list = runTarnwick({"--target", "help"});
  EXPECT_EQ(list.status, 0);
  EXPECT_EQ(list.out, "auflia        an SMT-LIB 1.2 benchmark of logic AUFLIA\n"
                      "cvc5          an SMT-LIB 2.6 script over cvc5's own theories\n"
                      "declarations  the declared names, one a line\n");
}

} // namespace
