#pragma once

#include "driver/CommandLine.h"
#include "driver/TargetTable.h"

// The command line of tarnwick: its options and its --help text. The values
// of --target are the names in the table of targets, read on each call, so
// that a target registered before it is offered too.
const ProgramSpec &tarnwickProgram();

// The shared options, and the target chosen. "--target help" lists the
// targets instead of choosing one.
struct TarnwickCommandLine {
  CommandLine line;
  const TargetSpec *target = nullptr;
  bool listTargets = false;
};

TarnwickCommandLine parseTarnwickCommandLine(int argc, char **argv);
