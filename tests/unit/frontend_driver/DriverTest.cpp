#include "driver/Driver.h"
#include "driver/ResourcesDirectory.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

const std::string kBanner =
    "The Tarnwick pre-processor, version 2009-09-08\n\\(https://tarnwick.example.org\\)\n";

struct ResourcesCase {
  const char *programPath;
  const char *executablePath;
  const char *directory;
};

const ResourcesCase resourcesCases[] = {
    {"bin/tarnwick", "/opt/t/bin/tarnwick", "bin/resources/smt-backend/"},
    {"/usr/local/bin/tarnwick", "", "/usr/local/bin/resources/smt-backend/"},
    {"./tarnwick", "/x/tarnwick", "./resources/smt-backend/"},
    {"/tarnwick", "", "/resources/smt-backend/"},
    {"C:\\tools\\bin\\pp.exe", "", "C:\\tools\\bin/resources/smt-backend/"},
    {"a\\b/c", "", "a\\b/resources/smt-backend/"},
    {"a/b\\c", "", "a/b/resources/smt-backend/"},
    // a bare name, as found on the search path: the executable's folder
    {"tarnwick", "/opt/t/bin/tarnwick", "/opt/t/bin/resources/smt-backend/"},
    {"tarnwick", "", "resources/smt-backend/"},
    {"", "/e/tarnwick", "/e/resources/smt-backend/"},
};

TEST(ResourcesDirectory, FolderOfTheProgramPath) {
  for (const ResourcesCase &c : resourcesCases)
    EXPECT_EQ(resourcesDirectoryFor(c.programPath, c.executablePath), c.directory)
        << c.programPath << " / " << c.executablePath;
}

const ResourcesCase installedCases[] = {
    {"/usr/local/bin/tarnwick", "", "/usr/local/bin/../share/tarnwick/"},
    {"bin/tarnwick", "/opt/t/bin/tarnwick", "bin/../share/tarnwick/"},
    {"tarnwick", "/opt/t/bin/tarnwick", "/opt/t/bin/../share/tarnwick/"},
    {"tarnwick", "", "../share/tarnwick/"},
};

TEST(ResourcesDirectory, InstalledFolderBesideTheProgramsFolder) {
  for (const ResourcesCase &c : installedCases)
    EXPECT_EQ(installedResourcesDirectoryFor(c.programPath, c.executablePath), c.directory)
        << c.programPath << " / " << c.executablePath;
}

TEST(ResourcesDirectory, ALinkElsewhereFallsBackToTheExecutablesFolder) {
  std::string installed = testing::TempDir() + "installed-bin";
  std::string templates = installed + "/resources/smt-backend";
  ASSERT_EQ(std::system(("mkdir -p " + templates).c_str()), 0);
  // The program path's own folder holds templates: it wins.
  EXPECT_EQ(locateResourcesDirectory(installed + "/tarnwick", "/elsewhere/tarnwick"),
            templates + "/");
  // Started through a link in a folder without templates.
  EXPECT_EQ(locateResourcesDirectory("/no/such/folder/tarnwick", installed + "/tarnwick"),
            templates + "/");
  // Neither folder has them: the program path's, so that the error names it.
  EXPECT_EQ(locateResourcesDirectory("/no/such/folder/tarnwick", "/nor/here/tarnwick"),
            "/no/such/folder/resources/smt-backend/");
}

TEST(ResourcesDirectory, AnInstalledProgramFindsTheSharedFolder) {
  std::string prefix = testing::TempDir() + "installed-prefix";
  std::string shared = prefix + "/share/tarnwick";
  std::string links = testing::TempDir() + "installed-links";
  std::string build = testing::TempDir() + "build-tree";
  ASSERT_EQ(std::system(("mkdir -p " + shared + " " + prefix + "/bin " + links + " " + build +
                         "/resources/smt-backend")
                            .c_str()),
            0);
  const struct {
    std::string programPath, executablePath, directory;
  } cases[] = {
      // started by its path, by a bare name, through a link elsewhere
      {prefix + "/bin/tarnwick", prefix + "/bin/tarnwick", prefix + "/bin/../share/tarnwick/"},
      {"tarnwick", prefix + "/bin/tarnwick", prefix + "/bin/../share/tarnwick/"},
      {links + "/tarnwick", prefix + "/bin/tarnwick", prefix + "/bin/../share/tarnwick/"},
      // a folder beside the program path comes first, as in a build tree
      {build + "/tarnwick", prefix + "/bin/tarnwick", build + "/resources/smt-backend/"},
  };
  for (const auto &c : cases)
    EXPECT_EQ(locateResourcesDirectory(c.programPath, c.executablePath), c.directory)
        << c.programPath << " / " << c.executablePath;
}

TEST(ResourcesDirectory, RunningExecutableIsThisTest) {
  std::string path = runningExecutablePath();
  EXPECT_NE(path.find("test_frontend_driver"), std::string::npos) << path;
}

std::string writeFile(const std::string &name, const std::string &content) {
  std::string path = testing::TempDir() + name;
  FILE *file = std::fopen(path.c_str(), "w");
  std::fputs(content.c_str(), file);
  std::fclose(file);
  return path;
}

int runWith(std::string first, std::string second = std::string()) {
  std::string program = "bin/tarnwick";
  char *argv[] = {program.data(), first.data(), second.data(), nullptr};
  return runDriver(second.empty() ? 2 : 3, argv);
}

TEST(DriverDeathTest, MissingInputFile) {
  EXPECT_EXIT(std::exit(runWith(testing::TempDir() + "no-such-file.smt")),
              testing::ExitedWithCode(1),
              "^" + kBanner +
                  "Error opening input file.\ncannot open .*/no-such-file.smt: No such file or "
                  "directory\n$");
}

TEST(DriverDeathTest, ASecondInputFileIsRefusedBeforeEitherIsRead) {
  std::string input = writeFile("first.smt", "(benchmark b)\n");
  EXPECT_EXIT(std::exit(runWith(input, testing::TempDir() + "no-such-file.smt")),
              testing::ExitedWithCode(1),
              "^" + kBanner + "Error: More than one input file: .*\nUsage: tarnwick .*\n$");
}

TEST(DriverDeathTest, HelpThatCannotBeWrittenIsAnError) {
  if (std::FILE *full = std::fopen("/dev/full", "w"))
    std::fclose(full);
  else
    GTEST_SKIP() << "no /dev/full";
  EXPECT_EXIT(
      {
        if (!std::freopen("/dev/full", "w", stdout))
          std::exit(5);
        std::exit(runWith("--help"));
      },
      testing::ExitedWithCode(1),
      "^Error: Could not write to standard output: No space left on device\n$");
}

TEST(DriverDeathTest, ReadsTheTemplatesBesideArgumentZero) {
  // No folder of templates beside bin/tarnwick nor beside this test: the
  // one the program path names is the one the writer is given.
  std::string input = writeFile("sets.smt", "(benchmark b :logic FiniteSetWithCard"
                                            " :extrafuns ((s (Set Int))) :formula (= s s))\n");
  EXPECT_EXIT(std::exit(runWith(input)), testing::ExitedWithCode(1),
              "^" + kBanner +
                  "Error: File bin/resources/smt-backend/[A-Za-z_]*-template\\.smt could not be "
                  "opened\n$");
}

TEST(DriverDeathTest, UnreadableInputIsAFatalScannerError) {
  // A directory opens but cannot be read.
  EXPECT_EXIT(std::exit(runWith(testing::TempDir())), testing::ExitedWithCode(2),
              "^" + kBanner + "input in flex scanner failed\ncannot read .*: Is a directory\n$");
}

} // namespace
