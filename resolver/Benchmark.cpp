#include "resolver/Benchmark.h"

namespace Resolver {

Benchmark::Benchmark() = default;
Benchmark::~Benchmark() = default;

} // namespace Resolver
