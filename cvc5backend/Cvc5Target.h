#pragma once

#include "driver/TargetWriter.h"

#include <memory>

namespace Cvc5Backend {

// The cvc5 target: ScriptWriter, which needs nothing from the translation.
std::unique_ptr<TargetWriter> makeCvc5Writer(const WriterSettings &settings);

} // namespace Cvc5Backend
