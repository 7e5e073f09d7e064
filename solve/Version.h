#pragma once

// The version that tarnwick-solve reports. It is the translator's release, whose banner carries
// the same text; kept here until the programs share one header for it.
namespace Solve {

inline constexpr const char *kVersion = "2009-09-08";

} // namespace Solve
