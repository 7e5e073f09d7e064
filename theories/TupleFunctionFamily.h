#pragma once

#include "absyn/SortCtor.h"
#include "driver/CountingPtr.h"
#include "resolver/FunctionFamily.h"
#include "theories/TupleSortCtor.h"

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

  // In order of creation.
  std::vector<CountingPtr<SMTLibAbsyn::MonoFunction>> instances;
  const CountingPtr<TupleSortCtor> tupleSorts;

protected:
  explicit TupleFunctionFamily(CountingPtr<TupleSortCtor> tupleSorts);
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
