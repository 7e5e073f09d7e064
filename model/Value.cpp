#include "model/Value.h"

#include <algorithm>

namespace Models {

namespace {

const std::string noSortKey;
const std::vector<Value> noItems;

bool isCollection(ValueKind kind) {
  return kind == ValueKind::Set || kind == ValueKind::List || kind == ValueKind::Map ||
         kind == ValueKind::Tuple;
}

// Parts whose last owner let go while the work list below is drained; one list per thread,
// since values may be released on several.
std::vector<std::shared_ptr<const Value::Parts>> &releasedParts() {
  thread_local std::vector<std::shared_ptr<const Value::Parts>> pending;
  return pending;
}
thread_local bool draining = false;

} // namespace

Value::Parts::~Parts() {
  // Hand the children to the work list instead of releasing them here,
  // which would recurse once per level of nesting.
  auto &pending = releasedParts();
  for (auto *sequence : {&items, &values})
    for (Value &child : *sequence)
      if (child.parts)
        pending.push_back(std::move(child.parts));
  if (draining)
    return;
  draining = true;
  while (!pending.empty()) {
    std::shared_ptr<const Parts> next = std::move(pending.back());
    pending.pop_back();
    next.reset();
  }
  draining = false;
}

Value::Value() = default;

Value Value::boolean(bool value) {
  Value v;
  v.valueKind = ValueKind::Bool;
  v.number = value ? 1 : 0;
  return v;
}

Value Value::integer(std::int64_t value) {
  Value v;
  v.valueKind = ValueKind::Int;
  v.number = value;
  return v;
}

Value Value::element(std::string sortKey, std::int64_t index) {
  Value v;
  v.valueKind = ValueKind::Element;
  v.number = index;
  auto parts = std::make_shared<Parts>();
  parts->sortKey = std::move(sortKey);
  v.parts = std::move(parts);
  return v;
}

Value Value::collection(ValueKind kind, std::vector<Value> items) {
  Value v;
  v.valueKind = kind;
  auto parts = std::make_shared<Parts>();
  parts->items = std::move(items);
  v.parts = std::move(parts);
  return v;
}

Value Value::set(std::vector<Value> elements) {
  std::sort(elements.begin(), elements.end());
  elements.erase(std::unique(elements.begin(), elements.end()), elements.end());
  return collection(ValueKind::Set, std::move(elements));
}

Value Value::list(std::vector<Value> elements) {
  return collection(ValueKind::List, std::move(elements));
}

Value Value::map(std::vector<std::pair<Value, Value>> entries) {
  std::stable_sort(entries.begin(), entries.end(),
                   [](const auto &a, const auto &b) { return a.first < b.first; });
  auto parts = std::make_shared<Parts>();
  for (std::size_t i = 0; i < entries.size(); ++i) {
    if (i + 1 < entries.size() && entries[i].first == entries[i + 1].first)
      continue; // the later pair of this key stays
    parts->items.push_back(std::move(entries[i].first));
    parts->values.push_back(std::move(entries[i].second));
  }
  Value v;
  v.valueKind = ValueKind::Map;
  v.parts = std::move(parts);
  return v;
}

Value Value::tuple(std::vector<Value> components) {
  return collection(ValueKind::Tuple, std::move(components));
}

const std::string &Value::elementSort() const {
  return parts ? parts->sortKey : noSortKey;
}

const std::vector<Value> &Value::items() const {
  return parts ? parts->items : noItems;
}

const std::vector<Value> &Value::mapValues() const {
  return parts ? parts->values : noItems;
}

bool Value::contains(const Value &element) const {
  const auto &all = items();
  return std::binary_search(all.begin(), all.end(), element);
}

const Value *Value::lookup(const Value &key) const {
  if (valueKind != ValueKind::Map)
    return nullptr;
  const auto &keys = items();
  auto at = std::lower_bound(keys.begin(), keys.end(), key);
  if (at == keys.end() || !(*at == key))
    return nullptr;
  return &parts->values[static_cast<std::size_t>(at - keys.begin())];
}

namespace {

// Compares what two values hold apart from their parts' values.
int compareShallow(const Value &a, const Value &b) {
  if (a.kind() != b.kind())
    return a.kind() < b.kind() ? -1 : 1;
  if (a.kind() == ValueKind::Bool || a.kind() == ValueKind::Int || a.kind() == ValueKind::Element) {
    if (a.asInt() != b.asInt())
      return a.asInt() < b.asInt() ? -1 : 1;
    int bySort = a.elementSort().compare(b.elementSort());
    return bySort < 0 ? -1 : bySort > 0 ? 1 : 0;
  }
  return 0;
}

// The sequence a collection is compared by: a map's keys and values
// interleaved, every other collection's items.
std::size_t sequenceLength(const Value &v) {
  return v.kind() == ValueKind::Map ? 2 * v.items().size() : v.items().size();
}

const Value &sequenceAt(const Value &v, std::size_t i) {
  if (v.kind() == ValueKind::Map)
    return i % 2 == 0 ? v.items()[i / 2] : v.mapValues()[i / 2];
  return v.items()[i];
}

} // namespace

int Value::compare(const Value &other) const {
  struct Frame {
    const Value *a;
    const Value *b;
    std::size_t next;
  };
  int shallow = compareShallow(*this, other);
  // Values that share their parts are equal: a map read once and met in many rows is
  // compared in constant time.
  if (shallow != 0 || !isCollection(valueKind) || parts == other.parts)
    return shallow;
  std::vector<Frame> frames{{this, &other, 0}};
  while (!frames.empty()) {
    Frame &top = frames.back();
    std::size_t lengthA = sequenceLength(*top.a);
    std::size_t lengthB = sequenceLength(*top.b);
    if (top.next == std::min(lengthA, lengthB)) {
      if (lengthA != lengthB)
        return lengthA < lengthB ? -1 : 1;
      frames.pop_back();
      continue;
    }
    const Value &x = sequenceAt(*top.a, top.next);
    const Value &y = sequenceAt(*top.b, top.next);
    ++top.next;
    int result = compareShallow(x, y);
    if (result != 0)
      return result;
    if (isCollection(x.kind()) && x.parts != y.parts)
      frames.push_back({&x, &y, 0});
  }
  return 0;
}

std::string Value::toString() const {
  // Work list of pending pieces: a value to print or a literal text.
  struct Piece {
    const Value *value;
    const char *text;
  };
  std::string out;
  std::vector<Piece> pending{{this, nullptr}};
  while (!pending.empty()) {
    Piece piece = pending.back();
    pending.pop_back();
    if (!piece.value) {
      out += piece.text;
      continue;
    }
    const Value &v = *piece.value;
    switch (v.kind()) {
    case ValueKind::Bool:
      out += v.asBool() ? "true" : "false";
      continue;
    case ValueKind::Int:
      out += std::to_string(v.asInt());
      continue;
    case ValueKind::Element:
      out += v.elementSort() + "#" + std::to_string(v.elementIndex());
      continue;
    case ValueKind::Set:
    case ValueKind::Map:
      out += '{';
      pending.push_back({nullptr, "}"});
      break;
    case ValueKind::List:
      out += '[';
      pending.push_back({nullptr, "]"});
      break;
    case ValueKind::Tuple:
      out += '(';
      pending.push_back({nullptr, ")"});
      break;
    }
    const auto &all = v.items();
    for (std::size_t i = all.size(); i-- > 0;) {
      if (v.kind() == ValueKind::Map) {
        pending.push_back({&v.mapValues()[i], nullptr});
        pending.push_back({nullptr, " -> "});
      }
      pending.push_back({&all[i], nullptr});
      if (i > 0)
        pending.push_back({nullptr, ", "});
    }
  }
  return out;
}

} // namespace Models
