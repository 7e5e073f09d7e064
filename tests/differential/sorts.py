"""Sorts of the extended language as tuples, their text, and the values of a model.

A sort is ('Int',), ('Bool',), ('U', name) for a declared sort, ('App', name, T1, ..., Tn)
for a declared sort constructor applied to sorts, ('Set', T), ('List', T), ('Map', K, V) or
('Tuple', T1, ..., Tn). Values: int, bool, ('U', name, i) for the i-th element of a
declared sort, ('App', sort, i) for the i-th element of an applied constructor (each
application is a sort of its own), frozenset for a set, tuple for a list or a tuple, and a
frozenset of (key, value) pairs for a map, so that equal values compare equal. The number
of elements of a declared sort is kept under its name, that of an application under the
sort itself.
"""
import itertools

INT = ("Int",)
BOOL = ("Bool",)


def set_of(t):
    return ("Set", t)


def list_of(t):
    return ("List", t)


def map_of(k, v):
    return ("Map", k, v)


def tuple_of(*ts):
    return ("Tuple",) + tuple(ts)


def applied(name, *ts):
    return ("App", name) + tuple(ts)


def is_set(s):
    return s[0] == "Set"


def is_list(s):
    return s[0] == "List"


def is_map(s):
    return s[0] == "Map"


def is_tuple(s):
    return s[0] == "Tuple"


def components(s):
    """The sorts a sort is built from."""
    if s[0] == "App":
        return list(s[2:])
    return [] if s[0] in ("Int", "Bool", "U") else list(s[1:])


def uses_constructor(s, names):
    if s[0] in names:
        return True
    return any(uses_constructor(c, names) for c in components(s))


def text(s, synonyms=None, rng=None):
    """The sort as written in a benchmark; with synonyms and rng, a synonym is used for
    some occurrences of a sort that has one."""
    if synonyms and rng is not None and s in synonyms and rng.random() < 0.5:
        return synonyms[s]
    head = s[0]
    if head in ("Int", "Bool"):
        return head
    if head == "U":
        return s[1]
    args = " ".join(text(c, synonyms, rng) for c in components(s))
    if head == "App":
        return f"({s[1]} {args})"
    if head == "Tuple":
        return f"((ind Tuple {len(s) - 1}) {args})"
    return f"({head} {args})"


class NotEvaluable(Exception):
    """The model cannot decide a term (a quantifier over an infinite sort, or too much work)."""


def finite_domain(s, universes, limit=64):
    """Every value of a sort, when there are at most `limit` of them; else NotEvaluable."""
    head = s[0]
    if head == "Bool":
        return [False, True]
    if head == "U":
        return [("U", s[1], i) for i in range(universes[s[1]])]
    if head == "App":
        return [("App", s, i) for i in range(universes[s])]
    if head == "Tuple":
        parts = [finite_domain(c, universes, limit) for c in components(s)]
        size = 1
        for p in parts:
            size *= len(p)
        if size > limit:
            raise NotEvaluable("tuple domain too large")
        return [tuple(v) for v in itertools.product(*parts)]
    if head == "Set":
        elems = finite_domain(s[1], universes, limit)
        if 2 ** len(elems) > limit:
            raise NotEvaluable("set domain too large")
        return [frozenset(c) for r in range(len(elems) + 1)
                for c in itertools.combinations(elems, r)]
    if head == "Map":
        keys = finite_domain(s[1], universes, limit)
        values = finite_domain(s[2], universes, limit)
        if (len(values) + 1) ** len(keys) > limit:
            raise NotEvaluable("map domain too large")
        maps = []
        for choice in itertools.product([None] + values, repeat=len(keys)):
            maps.append(frozenset((k, v) for k, v in zip(keys, choice) if v is not None))
        return maps
    raise NotEvaluable(f"{head} is infinite")


def random_value(s, rng, universes, size=2):
    """A small value of a sort."""
    head = s[0]
    if head == "Int":
        return rng.randint(-2, 3)
    if head == "Bool":
        return rng.random() < 0.5
    if head == "U":
        return ("U", s[1], rng.randrange(universes[s[1]]))
    if head == "App":
        return ("App", s, rng.randrange(universes[s]))
    if head == "Tuple":
        return tuple(random_value(c, rng, universes, size) for c in components(s))
    n = rng.randint(0, size)
    if head == "Set":
        return frozenset(random_value(s[1], rng, universes, max(0, size - 1)) for _ in range(n))
    if head == "List":
        return tuple(random_value(s[1], rng, universes, max(0, size - 1)) for _ in range(n))
    if head == "Map":
        pairs = {}
        for _ in range(n):
            pairs[random_value(s[1], rng, universes, max(0, size - 1))] = \
                random_value(s[2], rng, universes, max(0, size - 1))
        return frozenset(pairs.items())
    raise ValueError(f"no values for {s}")


def value_text(v, s):
    """A value of sort s in the notation of the comments of the benchmarks."""
    head = s[0]
    if head == "Bool":
        return "true" if v else "false"
    if head == "Int":
        return str(v)
    if head == "U":
        return f"{v[1]}#{v[2]}"
    if head == "App":
        return f"{text(s)}#{v[2]}"
    if head == "Tuple":
        return "(" + ", ".join(value_text(x, c) for x, c in zip(v, components(s))) + ")"
    if head == "List":
        return "[" + ", ".join(value_text(x, s[1]) for x in v) + "]"
    if head == "Set":
        return "{" + ", ".join(sorted(value_text(x, s[1]) for x in v)) + "}"
    return "{" + ", ".join(sorted(f"{value_text(k, s[1])} -> {value_text(x, s[2])}"
                                  for k, x in v)) + "}"
