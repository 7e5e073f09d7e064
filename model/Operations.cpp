#include "model/Operations.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <iterator>

namespace Models {

void Reasons::add(const std::string &reason) {
  if (std::find(list.begin(), list.end(), reason) == list.end())
    list.push_back(reason);
}

Outcome numeral(const std::string &text, Reasons &reasons) {
  std::int64_t number = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error != std::errc() || end != text.data() + text.size()) {
    reasons.add("the numeral " + text + " does not fit 64 bits");
    return Outcome::unknown();
  }
  return Outcome::of(Value::integer(number));
}

namespace {

// The products of a cartesian product that the evaluator still builds.
constexpr std::size_t kLargestProduct = std::size_t{1} << 20;

Outcome boolean(bool b) {
  return Outcome::of(Value::boolean(b));
}
Outcome integer(std::int64_t n) {
  return Outcome::of(Value::integer(n));
}

Outcome overflow(Reasons &reasons) {
  reasons.add("integer arithmetic beyond 64 bits");
  return Outcome::unknown();
}

Outcome arithmetic(Operation operation, std::int64_t a, std::int64_t b, Reasons &reasons) {
  std::int64_t result = 0;
  bool overflowed = operation == Operation::Plus    ? __builtin_add_overflow(a, b, &result)
                    : operation == Operation::Minus ? __builtin_sub_overflow(a, b, &result)
                                                    : __builtin_mul_overflow(a, b, &result);
  return overflowed ? overflow(reasons) : integer(result);
}

Outcome setOf(std::vector<Value> elements) {
  return Outcome::of(Value::set(std::move(elements)));
}

// Elements of sorted a and b under the standard merge algorithms.
template <class Merge> Outcome merged(const Value &a, const Value &b, Merge merge) {
  std::vector<Value> out;
  merge(a.items().begin(), a.items().end(), b.items().begin(), b.items().end(),
        std::back_inserter(out));
  return setOf(std::move(out));
}

// The entries of m whose key is (keep) or is not in s.
Outcome mapFiltered(const Value &m, const Value &s, bool keep) {
  std::vector<std::pair<Value, Value>> entries;
  for (std::size_t i = 0; i < m.items().size(); ++i)
    if (s.contains(m.items()[i]) == keep)
      entries.emplace_back(m.items()[i], m.mapValues()[i]);
  return Outcome::of(Value::map(std::move(entries)));
}

Outcome open(const Value *chosen, const std::string &what, Reasons &reasons) {
  if (chosen)
    return Outcome::of(*chosen);
  reasons.add("the model gives no value for " + what);
  return Outcome::unknown();
}

Outcome product(const std::vector<Outcome> &args, Reasons &reasons) {
  std::size_t count = 1;
  for (const Outcome &set : args) {
    if (set.value.size() == 0)
      return setOf({});
    if (count > kLargestProduct / set.value.size()) {
      reasons.add("a cartesian product too large to build");
      return Outcome::unknown();
    }
    count *= set.value.size();
  }
  // An odometer over the factors, the last fastest: tuples come in order.
  std::vector<Value> tuples;
  std::vector<std::size_t> digits(args.size(), 0);
  for (std::size_t n = 0; n < count; ++n) {
    std::vector<Value> components;
    for (std::size_t i = 0; i < args.size(); ++i)
      components.push_back(args[i].value.items()[digits[i]]);
    tuples.push_back(Value::tuple(std::move(components)));
    for (std::size_t i = args.size(); i-- > 0;) {
      if (++digits[i] < args[i].value.size())
        break;
      digits[i] = 0;
    }
  }
  return setOf(std::move(tuples));
}

} // namespace

Outcome applyOperation(const FunctionInfo &function, const std::vector<Outcome> &args,
                       const Model &model, Reasons &reasons) {
  for (const Outcome &arg : args)
    if (!arg.known)
      return Outcome::unknown();
  auto at = [&](std::size_t i) -> const Value & { return args[i].value; };
  switch (function.operation) {
  case Operation::True:
    return boolean(true);
  case Operation::False:
    return boolean(false);
  case Operation::Not:
    return boolean(!at(0).asBool());
  case Operation::Xor:
    return boolean(at(0).asBool() != at(1).asBool());
  case Operation::Eq:
    return boolean(at(0) == at(1));
  case Operation::Distinct:
    for (std::size_t i = 0; i < args.size(); ++i)
      for (std::size_t j = i + 1; j < args.size(); ++j)
        if (at(i) == at(j))
          return boolean(false);
    return boolean(true);
  case Operation::Neg:
    if (at(0).asInt() == INT64_MIN)
      return overflow(reasons);
    return integer(-at(0).asInt());
  case Operation::Minus:
  case Operation::Plus:
  case Operation::Times:
    return arithmetic(function.operation, at(0).asInt(), at(1).asInt(), reasons);
  case Operation::Leq:
    return boolean(at(0).asInt() <= at(1).asInt());
  case Operation::Lt:
    return boolean(at(0).asInt() < at(1).asInt());
  case Operation::Geq:
    return boolean(at(0).asInt() >= at(1).asInt());
  case Operation::Gt:
    return boolean(at(0).asInt() > at(1).asInt());

  case Operation::EmptySet:
  case Operation::EmptyMap:
  case Operation::Nil:
    // Each is the empty collection of its kind.
    if (function.operation == Operation::EmptySet)
      return setOf({});
    if (function.operation == Operation::EmptyMap)
      return Outcome::of(Value::map({}));
    return Outcome::of(Value::list({}));
  case Operation::Insert: {
    std::vector<Value> elements = at(1).items();
    elements.push_back(at(0));
    return setOf(std::move(elements));
  }
  case Operation::In:
    return boolean(at(1).contains(at(0)));
  case Operation::Subset:
    return boolean(std::includes(at(1).items().begin(), at(1).items().end(), at(0).items().begin(),
                                 at(0).items().end()));
  case Operation::Union:
    return merged(at(0), at(1), [](auto... a) { return std::set_union(a...); });
  case Operation::Inter:
    return merged(at(0), at(1), [](auto... a) { return std::set_intersection(a...); });
  case Operation::Setminus:
    return merged(at(0), at(1), [](auto... a) { return std::set_difference(a...); });
  case Operation::Card:
    return integer(static_cast<std::int64_t>(at(0).size()));

  case Operation::Cons: {
    std::vector<Value> elements{at(0)};
    elements.insert(elements.end(), at(1).items().begin(), at(1).items().end());
    return Outcome::of(Value::list(std::move(elements)));
  }
  case Operation::Head:
    if (at(0).size() > 0)
      return Outcome::of(at(0).items().front());
    return open(model.head(function.openSort), "head of the empty " + function.openSort, reasons);
  case Operation::Tail:
    if (at(0).size() > 0)
      return Outcome::of(
          Value::list(std::vector<Value>(at(0).items().begin() + 1, at(0).items().end())));
    return open(model.tail(function.openSort), "tail of the empty " + function.openSort, reasons);
  case Operation::Append: {
    std::vector<Value> elements = at(0).items();
    elements.insert(elements.end(), at(1).items().begin(), at(1).items().end());
    return Outcome::of(Value::list(std::move(elements)));
  }
  case Operation::Length:
    return integer(static_cast<std::int64_t>(at(0).size()));
  case Operation::Nth: {
    std::int64_t i = at(0).asInt();
    if (i >= 0 && static_cast<std::uint64_t>(i) < at(1).size())
      return Outcome::of(at(1).items()[static_cast<std::size_t>(i)]);
    return open(model.nth(function.openSort, at(1), at(0)),
                "nth outside a list of " + function.openSort, reasons);
  }

  case Operation::Apply:
    if (const Value *v = at(0).lookup(at(1)))
      return Outcome::of(*v);
    return open(model.apply(function.openSort, at(0), at(1)),
                "apply outside the domain of a map of " + function.openSort, reasons);
  case Operation::Overwrite: {
    std::vector<std::pair<Value, Value>> entries;
    for (std::size_t i = 0; i < at(0).size(); ++i)
      entries.emplace_back(at(0).items()[i], at(0).mapValues()[i]);
    entries.emplace_back(at(1), at(2)); // the later pair of a key stays
    return Outcome::of(Value::map(std::move(entries)));
  }
  case Operation::Domain:
    return setOf(at(0).items());
  case Operation::Range:
    return setOf(at(0).mapValues());
  case Operation::Restrict:
    return mapFiltered(at(0), at(1), true);
  case Operation::Subtract:
    return mapFiltered(at(0), at(1), false);

  case Operation::Tuple: {
    std::vector<Value> components;
    for (const Outcome &arg : args)
      components.push_back(arg.value);
    return Outcome::of(Value::tuple(std::move(components)));
  }
  case Operation::Project:
    if (function.component < at(0).size())
      return Outcome::of(at(0).items()[function.component]);
    reasons.add("a projection outside its tuple");
    return Outcome::unknown();
  case Operation::Product:
    return product(args, reasons);

  case Operation::Inds: {
    std::vector<Value> positions;
    for (std::size_t i = 0; i < at(0).size(); ++i)
      positions.push_back(Value::integer(static_cast<std::int64_t>(i)));
    return setOf(std::move(positions));
  }
  case Operation::Elems:
    return setOf(at(0).items());

  case Operation::Declared:
  case Operation::Implies:
  case Operation::And:
  case Operation::Or:
  case Operation::Ite:
    break;
  }
  reasons.add("an operation the evaluator does not know");
  return Outcome::unknown();
}

} // namespace Models
