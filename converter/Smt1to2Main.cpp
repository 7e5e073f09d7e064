// smt1to2 [FILE]: converts one SMT-LIB 1.2 benchmark (FILE, or standard input when there
// is none) to an SMT-LIB 2.6 script on standard output. On bad input it writes one line
// "smt1to2: line N: ..." to standard error, nothing to standard output, and exits with 1.
#include "converter/Converter.h"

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
  std::FILE *input = stdin;
  if (argc > 1) {
    input = std::fopen(argv[1], "rb");
    if (!input)
      return fail(std::string("cannot open ") + argv[1] + ": " + std::strerror(errno));
  }
  Converter::Conversion result = Converter::convertStream(input);
  if (input != stdin)
    std::fclose(input);
  if (!result.ok)
    return fail(result.error);
  if (std::fwrite(result.script.data(), 1, result.script.size(), stdout) != result.script.size() ||
      std::fflush(stdout) != 0)
    return fail("cannot write the output");
  return 0;
}
