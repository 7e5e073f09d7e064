// smt1to2 [options] [FILE]: converts one SMT-LIB 1.2 benchmark (FILE, or standard input
// when there is none or it is -) to an SMT-LIB 2.6 script on standard output. On bad input
// it writes one line "smt1to2: ..." to standard error (a wrong command line adds the usage
// line), nothing to standard output, and exits with 1.
#include "converter/Converter.h"
#include "converter/Smt1to2Options.h"
#include "driver/CommandLine.h"

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

int fail(const std::string &message) {
  std::fputs(("smt1to2: " + message + "\n").c_str(), stderr);
  return 1;
}

} // namespace

int main(int argc, char **argv) {
  const CommandLine commandLine = parseCommandLine(kSmt1to2Program, argc, argv);
  if (!commandLine.error.empty()) {
    // The shared parser writes sentences; this program's messages are lower case.
    std::string message = commandLine.error;
    message[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(message[0])));
    return fail(message + "\n" + usageLine(kSmt1to2Program));
  }
  if (commandLine.help || commandLine.version) {
    if (writeToStandardOutput(commandLine.help ? helpText(kSmt1to2Program)
                                               : versionLine(kSmt1to2Program)) != 0)
      return fail("cannot write the output");
    return 0;
  }

  std::FILE *input = stdin;
  if (commandLine.inputPath) {
    input = std::fopen(commandLine.inputPath, "rb");
    if (!input)
      return fail(std::string("cannot open ") + commandLine.inputPath + ": " +
                  std::strerror(errno));
  }
  Converter::Conversion result =
      commandLine.inputPath ? Converter::convertStream(input, commandLine.inputPath)
                            : Converter::convertStream(input);
  if (input != stdin)
    std::fclose(input);
  if (!result.ok)
    return fail(result.error);
  if (std::fwrite(result.script.data(), 1, result.script.size(), stdout) != result.script.size() ||
      std::fflush(stdout) != 0)
    return fail("cannot write the output");
  return 0;
}
