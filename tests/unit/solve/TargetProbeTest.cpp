#include "solve/TargetProbe.h"

#include "unit/solve/OpenDescriptors.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include <sys/stat.h>

namespace {

// The probed translator lists its descriptors (as in ProcessGroupTest) and then translates.
TEST(TargetProbe, TheTranslatorInheritsNoPipe) {
  std::string listing = testing::TempDir() + "probe_descriptors";
  std::string translator = testing::TempDir() + "probe_translator.sh";
  std::remove(listing.c_str());
  std::ofstream(translator) << "#!/bin/sh\nls /proc/self/fd > " << listing << "\ncat\n";
  ASSERT_EQ(::chmod(translator.c_str(), 0755), 0);
  std::set<int> inherited = SolveTest::inheritedDescriptors();
  {
    Solve::SignalWatch watch;
    EXPECT_TRUE(Solve::translatorHasTarget(translator, "cvc5", watch));
  }
  std::ifstream file(listing);
  std::string listed((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  EXPECT_EQ(SolveTest::passedOn(listed, inherited).size(), 1u) << listed;
  std::remove(listing.c_str());
  std::remove(translator.c_str());
}

} // namespace
