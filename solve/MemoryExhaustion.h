#pragma once

#include "solve/ProcessGroup.h"

#include <cstdint>
#include <string>

namespace Solve {

// Why a program that ended by a signal under an address-space limit most likely ran out of
// memory, as a phrase for a note; empty when nothing says so. No signal tells an exhausted
// address space from a fault: an allocation that fails ends a program by SIGSEGV (an unchecked
// result, a stack that cannot grow), SIGABRT (an exception that nobody catches) or SIGBUS, and
// the kernel ends one by SIGSEGV when the program itself does not fit. So the evidence is how
// close the program came to the limit: half of it resident at its peak, or a program file
// larger than the limit.
std::string memoryExhaustion(const StageEnd &end, const std::string &program,
                             std::uint64_t limitBytes);

} // namespace Solve
