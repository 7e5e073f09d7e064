#pragma once

// The whole run of the program: banner, resources directory, input, then the
// pipeline. Returns the exit status; a fatal scanner error ends the process
// from inside with status 2.
int runDriver(int argc, char **argv);
