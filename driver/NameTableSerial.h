#pragma once

#include <cstdint>

// A serial that no other table of output names of the process has, whichever
// target the table writes; never 0. A function remembers its output name with
// the serial of the table that gave it (MonoFunction::outputNameTable), so
// the tables of all targets count from one counter.
std::uint64_t newNameTableSerial();
