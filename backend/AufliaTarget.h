#pragma once

#include "driver/TargetWriter.h"

#include <memory>

namespace SMTBackend {

// The default target: BenchmarkWriter, with the survey that lets
// reflection skip what it would give back unchanged.
std::unique_ptr<TargetWriter> makeAufliaWriter(const WriterSettings &settings);

} // namespace SMTBackend
