#include "driver/TarnwickOptions.h"

namespace {

constexpr OptionSpec kOptions[] = {
    kHelpOption,
    kVersionOption,
    {OptionName::Quiet, 'q', "quiet", "", "leave out the banner and the note on standard input"},
    {OptionName::Target, '\0', "target", "auflia|cvc5", "the output language (default auflia)"},
};

} // namespace

const ProgramSpec kTarnwickProgram = {
    "tarnwick",
    "Translates one benchmark of the extended language, read from FILE, or from\n"
    "standard input when FILE is missing or -, into an equisatisfiable SMT-LIB 1.2\n"
    "benchmark of logic AUFLIA on standard output; with --target cvc5, into an\n"
    "SMT-LIB 2.6 script over cvc5's own theories. A banner goes to standard error.\n",
    kOptions,
    "Exit status: 0 when the output was written, or this help or the version;\n"
    "1 when the input cannot be opened or translated, or the command line is\n"
    "wrong (the message follows \"Error: \" on standard error); 2 when the input\n"
    "cannot be read.\n",
};
