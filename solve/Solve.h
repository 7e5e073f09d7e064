#pragma once

// The whole run of tarnwick-solve: reads the command line, finds the programs, runs the
// solvers on each benchmark and prints the results. Returns the exit status (see --help); an
// interruption ends the process by its signal once every child is stopped.
int runSolve(int argc, char **argv);
