#include "driver/CommandLine.h"

#include "driver/Version.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <vector>

namespace {

constexpr std::string_view kEndOfOptions = "--";
constexpr std::string_view kStandardInput = "-";

const OptionSpec *findLong(const ProgramSpec &program, std::string_view name) {
  for (const OptionSpec &option : program.options)
    if (option.longForm == name)
      return &option;
  return nullptr;
}

const OptionSpec *findShort(const ProgramSpec &program, char name) {
  for (const OptionSpec &option : program.options)
    if (option.shortForm != '\0' && option.shortForm == name)
      return &option;
  return nullptr;
}

void fail(CommandLine &line, std::string message) {
  if (line.error.empty())
    line.error = std::move(message);
}

void apply(const OptionSpec &option, std::string_view value, CommandLine &line,
           const OptionTaker &takeOption) {
  // The parser gives meaning to the options that every program shares; the
  // others go to the program, with their values.
  if (option.name == OptionName::Help)
    line.help = true;
  else if (option.name == OptionName::Version)
    line.version = true;
  else if (option.name == OptionName::Quiet)
    line.quiet = true;
  else if (std::string error = takeOption ? takeOption(option.name, value) : std::string();
           !error.empty())
    fail(line, std::move(error));
}

void takeOperand(const ProgramSpec &program, const char *text, bool optionsEnded, CommandLine &line,
                 const char *&firstFile) {
  const std::string_view argument = text;
  switch (program.operands) {
  case Operands::OneFile:
    if (firstFile) {
      fail(line, "More than one input file: '" + std::string(firstFile) + "' and '" +
                     std::string(argument) + "'");
      return;
    }
    firstFile = text;
    line.inputPath = argument == kStandardInput ? nullptr : firstFile;
    return;
  case Operands::Files:
    if (!optionsEnded && argument == kStandardInput)
      fail(line, "'-': " + std::string(program.noStandardInput));
    else
      line.files.emplace_back(argument);
    return;
  }
}

// How the option is written in the usage line: its short form when it has one.
std::string shownForm(const OptionSpec &option) {
  std::string form = option.shortForm != '\0' ? std::string{'-', option.shortForm}
                                              : "--" + std::string(option.longForm);
  if (!option.valueForm.empty())
    form += " " + std::string(option.valueForm);
  return form;
}

} // namespace

CommandLine parseCommandLine(const ProgramSpec &program, int argc, char **argv,
                             const OptionTaker &takeOption) {
  CommandLine line;
  bool optionsEnded = false;
  const char *firstFile = nullptr;
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i] ? argv[i] : "";
    if (!optionsEnded && argument == kEndOfOptions) {
      optionsEnded = true;
      continue;
    }
    if (!optionsEnded && argument.size() > 1 && argument[0] == '-') {
      const bool isLong = argument[1] == '-';
      const std::string_view body = argument.substr(isLong ? 2 : 1);
      const std::size_t equals = isLong ? body.find('=') : std::string_view::npos;
      const OptionSpec *option = isLong                ? findLong(program, body.substr(0, equals))
                                 : body.size() == 1 ? findShort(program, body[0])
                                                      : nullptr;
      if (!option) {
        fail(line, "Unknown option '" + std::string(argument) + "'");
        continue;
      }
      const std::string named(argument.substr(0, isLong ? 2 + std::min(equals, body.size()) : 2));
      if (option->valueForm.empty()) {
        if (equals != std::string_view::npos)
          fail(line, named + " takes no value");
        else
          apply(*option, {}, line, takeOption);
      } else if (equals != std::string_view::npos) {
        apply(*option, body.substr(equals + 1), line, takeOption);
      } else if (i + 1 < argc && argv[i + 1]) {
        apply(*option, argv[++i], line, takeOption);
      } else {
        fail(line, named + " needs a value");
      }
      continue;
    }
    takeOperand(program, argv[i] ? argv[i] : "", optionsEnded, line, firstFile);
  }
  return line;
}

std::string usageLine(const ProgramSpec &program) {
  if (!program.usage.empty())
    return std::string(program.usage);
  std::string usage = "Usage: " + std::string(program.name);
  for (const OptionSpec &option : program.options)
    usage += " [" + shownForm(option) + "]";
  return usage + " [FILE]";
}

std::string helpText(const ProgramSpec &program) {
  // One row per option, then "--"; the meanings start in one column, and so
  // do the further lines of a meaning.
  const HelpLayout &layout = program.layout;
  std::vector<std::pair<std::string, std::string_view>> rows;
  for (const OptionSpec &option : program.options) {
    std::string left = option.shortForm != '\0' ? std::string("  -") + option.shortForm + ", "
                       : layout.shortFormColumn ? std::string(6, ' ')
                                                : std::string(2, ' ');
    left += "--" + std::string(option.longForm);
    if (!option.valueForm.empty())
      left += " " + std::string(option.valueForm);
    rows.emplace_back(std::move(left), option.meaning);
  }
  rows.emplace_back("  --", layout.endOfOptions);
  std::size_t column = layout.meaningColumn;
  if (column == 0)
    for (const auto &row : rows)
      column = std::max(column, row.first.size() + 2);

  std::string text = usageLine(program) + "\n" + std::string(program.summary) + "Options:\n";
  for (const auto &[left, meaning] : rows) {
    text += left;
    if (left.size() + 2 > column)
      text += "\n" + std::string(column, ' ');
    else
      text += std::string(column - left.size(), ' ');
    for (char c : meaning)
      text += c == '\n' ? "\n" + std::string(column, ' ') : std::string(1, c);
    text += "\n";
  }
  if (layout.translatorNotes)
    text += "\nOptions may stand before or after FILE.\n";
  text += program.closing;
  if (layout.translatorNotes)
    text += std::string(Version::kWebAddress) + "\n";
  return text;
}

std::string versionLine(const ProgramSpec &program) {
  return std::string(program.name) + " (" + Version::kName + ") " + Version::kDate + "\n";
}

int writeToStandardOutput(std::string_view text) {
  errno = 0;
  const bool written = std::fwrite(text.data(), 1, text.size(), stdout) == text.size();
  if (std::fflush(stdout) == 0 && written && !std::ferror(stdout))
    return 0;
  return errno != 0 ? errno : EIO;
}
