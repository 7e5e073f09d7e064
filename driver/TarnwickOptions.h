#pragma once

#include "driver/CommandLine.h"

// The command line of tarnwick: its options and its --help text.
extern const ProgramSpec kTarnwickProgram;
