#include "converter/Smt1to2Options.h"

namespace {

constexpr OptionSpec kOptions[] = {
    kHelpOption,
    kVersionOption,
    // Taken so that a script can pass both programs the same options.
    {OptionName::Quiet, 'q', "quiet", "", "no effect: smt1to2 writes no banner"},
};

} // namespace

const ProgramSpec kSmt1to2Program = {
    "smt1to2",
    "Converts one SMT-LIB 1.2 benchmark of logic AUFLIA, as tarnwick writes it,\n"
    "read from FILE, or from standard input when FILE is missing or -, into an\n"
    "SMT-LIB 2.6 script on standard output.\n\n",
    kOptions,
    "Exit status: 0 when the script was written, or this help or the version;\n"
    "1 when the input cannot be opened, read or converted, or the command line\n"
    "is wrong (the message follows \"smt1to2: \" on standard error).\n",
};
