#include "model/FiniteDomain.h"

#include <algorithm>

namespace Models {

using SMTLibAbsyn::Sort;

SortFamily familyOf(const Sort &sort, const Theories::TheorySortCtors &ctors) {
  const SMTLibAbsyn::SortCtor *ctor = sort.ctor.get();
  if (ctor == SMTLibAbsyn::boolSortCtor.get() || ctor == ctors.boolCtor.get())
    return SortFamily::Bool;
  if (ctor == ctors.intCtor.get())
    return SortFamily::Int;
  if (ctor == ctors.setCtor.get())
    return SortFamily::Set;
  if (ctor == ctors.listCtor.get())
    return SortFamily::List;
  if (ctor == ctors.mapCtor.get())
    return SortFamily::Map;
  if (ctors.tupleCtors && ctors.tupleCtors->isMember(sort.ctor))
    return SortFamily::Tuple;
  return SortFamily::Declared;
}

namespace {

using Domain = std::vector<Value>;

// The domain of a sort from the domains of its argument sorts, or empty
// with why.
std::optional<Domain> combine(const Sort &sort, SortFamily family, const std::vector<Domain> &args,
                              const Model &model, std::size_t limit, std::string &why) {
  switch (family) {
  case SortFamily::Bool:
    return Domain{Value::boolean(false), Value::boolean(true)};
  case SortFamily::Int:
    why = "Int is infinite";
    return std::nullopt;
  case SortFamily::List:
    why = sort.toString() + " is infinite";
    return std::nullopt;
  case SortFamily::Declared: {
    SortKey key = keyOf(sort);
    auto size = model.universe(key);
    if (!size) {
      why = "the universe of " + key + " is unknown";
      return std::nullopt;
    }
    if (*size < 0 || static_cast<std::uint64_t>(*size) > limit) {
      why = "the universe of " + key + " is too large";
      return std::nullopt;
    }
    Domain domain;
    for (std::int64_t i = 0; i < *size; ++i)
      domain.push_back(Value::element(key, i));
    return domain;
  }
  case SortFamily::Set: {
    const Domain &elements = args[0];
    if (elements.size() >= 63 || (std::size_t{1} << elements.size()) > limit) {
      why = sort.toString() + " has too many values";
      return std::nullopt;
    }
    Domain domain;
    for (std::size_t bits = 0; bits < (std::size_t{1} << elements.size()); ++bits) {
      std::vector<Value> members;
      for (std::size_t i = 0; i < elements.size(); ++i)
        if (bits & (std::size_t{1} << i))
          members.push_back(elements[i]);
      domain.push_back(Value::set(std::move(members)));
    }
    std::sort(domain.begin(), domain.end());
    return domain;
  }
  case SortFamily::Map: {
    // Each key is absent or maps to one of the values: an odometer over
    // (values + 1) digits, digit 0 for absent.
    const Domain &keys = args[0];
    const Domain &values = args[1];
    std::size_t count = 1;
    for (std::size_t i = 0; i < keys.size(); ++i) {
      if (count > limit / (values.size() + 1)) {
        why = sort.toString() + " has too many values";
        return std::nullopt;
      }
      count *= values.size() + 1;
    }
    Domain domain;
    std::vector<std::size_t> digits(keys.size(), 0);
    for (std::size_t n = 0; n < count; ++n) {
      std::vector<std::pair<Value, Value>> entries;
      for (std::size_t i = 0; i < keys.size(); ++i)
        if (digits[i] > 0)
          entries.emplace_back(keys[i], values[digits[i] - 1]);
      domain.push_back(Value::map(std::move(entries)));
      for (std::size_t i = 0; i < digits.size() && ++digits[i] > values.size(); ++i)
        digits[i] = 0;
    }
    std::sort(domain.begin(), domain.end());
    return domain;
  }
  case SortFamily::Tuple: {
    std::size_t count = 1;
    for (const Domain &component : args) {
      if (component.empty())
        return Domain{};
      if (count > limit / component.size()) {
        why = sort.toString() + " has too many values";
        return std::nullopt;
      }
      count *= component.size();
    }
    Domain domain;
    std::vector<std::size_t> digits(args.size(), 0);
    for (std::size_t n = 0; n < count; ++n) {
      std::vector<Value> components;
      for (std::size_t i = 0; i < args.size(); ++i)
        components.push_back(args[i][digits[i]]);
      domain.push_back(Value::tuple(std::move(components)));
      for (std::size_t i = args.size(); i-- > 0;) {
        if (++digits[i] < args[i].size())
          break;
        digits[i] = 0;
      }
    }
    return domain;
  }
  }
  return std::nullopt;
}

} // namespace

std::optional<std::vector<Value>> finiteDomain(const Sort &sort, const Model &model,
                                               const Theories::TheorySortCtors &ctors,
                                               std::size_t limit, std::string &why) {
  // Post-order over the sort with a work list: a sort's argument domains
  // are on the results stack when the sort is met the second time.
  struct Pending {
    const Sort *sort;
    bool argsDone;
  };
  std::vector<Pending> pending{{&sort, false}};
  std::vector<Domain> results;
  while (!pending.empty()) {
    Pending top = pending.back();
    pending.pop_back();
    SortFamily family = familyOf(*top.sort, ctors);
    // A declared constructor's elements are its own, whatever its
    // arguments: their domains are not needed.
    bool needsArgs =
        family == SortFamily::Set || family == SortFamily::Map || family == SortFamily::Tuple;
    if (!top.argsDone && needsArgs) {
      pending.push_back({top.sort, true});
      for (std::size_t i = top.sort->args.size(); i-- > 0;)
        pending.push_back({top.sort->args[i].get(), false});
      continue;
    }
    std::vector<Domain> args;
    if (needsArgs) {
      std::size_t count = top.sort->args.size();
      args.assign(std::make_move_iterator(results.end() - static_cast<std::ptrdiff_t>(count)),
                  std::make_move_iterator(results.end()));
      results.resize(results.size() - count);
    }
    auto domain = combine(*top.sort, family, args, model, limit, why);
    if (!domain)
      return std::nullopt;
    results.push_back(std::move(*domain));
  }
  return std::move(results.back());
}

} // namespace Models
