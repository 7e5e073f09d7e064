#pragma once

#include "driver/CountingPtr.h"
#include "resolver/FunctionFamily.h"
#include "theories/SortListKey.h"

#include <cstddef>
#include <map>
#include <vector>

namespace Theories {

// "distinct" over any number of arguments of one sort, result Bool. Each
// list of argument sorts gets one instance, a ParentMonoFunction whose
// parent is this family.
class DistinctFunction : public Resolver::FunctionFamily {
public:
  DistinctFunction();
  ~DistinctFunction() override;

  using FunctionFamily::resolve;
  // Only a cast to Bool fits.
  CountingPtr<SMTLibAbsyn::MonoFunction> resolve(const Indices &indices,
                                                 const CountingPtr<SMTLibAbsyn::Sort> &expectedSort,
                                                 const Sorts &argSorts) override;
  CountingPtr<SMTLibAbsyn::MonoFunction> resolve(const Indices &indices,
                                                 const Sorts &argSorts) override;

  // In order of creation; read-only, since the index below holds
  // positions in it.
  const std::vector<CountingPtr<SMTLibAbsyn::MonoFunction>> &instances() const {
    return madeInstances;
  }

private:
  std::vector<CountingPtr<SMTLibAbsyn::MonoFunction>> madeInstances;
  // Position in madeInstances by argument sorts.
  std::map<SortListKey, std::size_t> positions;
};

} // namespace Theories
