#include "driver/CommandLine.h"

#include <string_view>

const char *const kUsage = "Usage: tarnwick [--target auflia|cvc5] [FILE]";

namespace {

constexpr std::string_view kTargetOption = "--target";

bool chooseTarget(std::string_view value, CommandLine &line) {
  if (value == "auflia") {
    line.target = OutputTarget::Auflia;
    return true;
  }
  if (value == "cvc5") {
    line.target = OutputTarget::Cvc5;
    return true;
  }
  line.error = "Unknown target '" + std::string(value) + "'";
  return false;
}

} // namespace

CommandLine parseCommandLine(int argc, char **argv) {
  CommandLine line;
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i] ? argv[i] : "";
    if (argument == kTargetOption) {
      if (i + 1 >= argc) {
        line.error = "--target needs a value";
        return line;
      }
      if (!chooseTarget(argv[++i], line))
        return line;
      continue;
    }
    if (argument.starts_with(kTargetOption) && argument[kTargetOption.size()] == '=') {
      if (!chooseTarget(argument.substr(kTargetOption.size() + 1), line))
        return line;
      continue;
    }
    if (!line.inputPath)
      line.inputPath = argv[i];
  }
  return line;
}
