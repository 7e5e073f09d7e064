#pragma once

#include "absyn/SortCtor.h"
#include "driver/CountingPtr.h"
#include "resolver/FunctionFamily.h"
#include "theories/SortListKey.h"
#include "theories/TupleSortCtor.h"

#include <cstddef>
#include <map>
#include <utility>
#include <vector>

namespace Theories {

// Base of the indexed tuple families. Instances are made on demand, one
// per argument sorts (and, for projections, per indices), each a
// ParentMonoFunction whose parent is the family.
class TupleFunctionFamily : public Resolver::FunctionFamily {
public:
  ~TupleFunctionFamily() override;

  using FunctionFamily::resolve;
  // A cast fits only when it names exactly the instance's result sort.
  CountingPtr<SMTLibAbsyn::MonoFunction> resolve(const Indices &indices,
                                                 const CountingPtr<SMTLibAbsyn::Sort> &expectedSort,
                                                 const Sorts &argSorts) override;

  // The first instance with exactly these argument sorts, or null.
  CountingPtr<SMTLibAbsyn::MonoFunction> findInstance(const Sorts &argSorts) const;

  // In order of creation; read-only, since the indexes below hold
  // positions in it.
  const std::vector<CountingPtr<SMTLibAbsyn::MonoFunction>> &instances() const {
    return madeInstances;
  }
  const CountingPtr<TupleSortCtor> tupleSorts;

protected:
  explicit TupleFunctionFamily(CountingPtr<TupleSortCtor> tupleSorts);

  // Appends instance to the instances and returns it.
  const CountingPtr<SMTLibAbsyn::MonoFunction> &
  addInstance(CountingPtr<SMTLibAbsyn::MonoFunction> instance);

private:
  std::vector<CountingPtr<SMTLibAbsyn::MonoFunction>> madeInstances;
  // Position in madeInstances of the first instance for each argument sort
  // list.
  std::map<SortListKey, std::size_t> firstBySorts;
};

// ((ind tuple n) x1 ... xn) of sort ((ind Tuple n) s1 ... sn).
class TupleCtor : public TupleFunctionFamily {
public:
  explicit TupleCtor(CountingPtr<TupleSortCtor> tupleSorts);
  ~TupleCtor() override;

  using TupleFunctionFamily::resolve;
  CountingPtr<SMTLibAbsyn::MonoFunction> resolve(const Indices &indices,
                                                 const Sorts &argSorts) override;
};

// ((ind project n i) t): component i (from 1) of an n-tuple t.
class TupleProjection : public TupleFunctionFamily {
public:
  explicit TupleProjection(CountingPtr<TupleSortCtor> tupleSorts);
  ~TupleProjection() override;

  using TupleFunctionFamily::resolve;
  CountingPtr<SMTLibAbsyn::MonoFunction> resolve(const Indices &indices,
                                                 const Sorts &argSorts) override;

private:
  // Position in instances() by the indices as written and the tuple sort.
  std::map<std::pair<Indices, SortListKey>, std::size_t> positions;
};

// ((ind product n) S1 ... Sn): the set of n-tuples over n sets.
class TupleProduct : public TupleFunctionFamily {
public:
  TupleProduct(CountingPtr<TupleSortCtor> tupleSorts, CountingPtr<SMTLibAbsyn::SortCtor> setCtor);
  ~TupleProduct() override;

  using TupleFunctionFamily::resolve;
  CountingPtr<SMTLibAbsyn::MonoFunction> resolve(const Indices &indices,
                                                 const Sorts &argSorts) override;

  const CountingPtr<SMTLibAbsyn::SortCtor> setCtor;
};

} // namespace Theories
