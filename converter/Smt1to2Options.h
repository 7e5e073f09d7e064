#pragma once

#include "driver/CommandLine.h"

// The command line of smt1to2: tarnwick's options, less the target.
extern const ProgramSpec kSmt1to2Program;
