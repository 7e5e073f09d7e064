#!/usr/bin/env python3
"""Evaluates every axiom of the templates in the intended model, on small element sorts.

The model is the one resources/smt-backend/README.md describes: finite sets, finite
sequences and finite partial functions, with the helper functions (witness, keyOf,
positionOf) chosen as it says. What the language leaves open (apply outside the domain,
head and tail of nil, nth outside the positions) is given several different values, and
every axiom must hold for each of them. Element sorts of one, two and three values are
used: an axiom that needs more elements than a sort has (and so would make a benchmark
over truth values unsat) fails here.

Sets and maps over a finite sort form a finite universe, so their axioms are checked for
all values. Lists are checked for all lists up to a length bound, integers on a small
range around 0: a failure is a real counterexample, success a bounded check.
"""
import argparse
import itertools
import os
import sys
import zlib

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import check_templates as ct  # noqa: E402

INTS = range(-2, 6)
MAX_LIST = 3
OPEN_CHOICES = 8


def subsets(universe):
    items = list(universe)
    return [frozenset(c) for n in range(len(items) + 1) for c in itertools.combinations(items, n)]


def partial_functions(keys, values):
    out = []
    for choice in itertools.product([None] + list(values), repeat=len(keys)):
        out.append(frozenset((k, v) for k, v in zip(keys, choice) if v is not None))
    return out


def lists(universe):
    return [t for n in range(MAX_LIST + 1) for t in itertools.product(universe, repeat=n)]


class Model:
    """Domains of sorts by name and meanings of functions by name."""

    def __init__(self, free):
        self.free = free  # which of the open values to use: 0, 1, 2, ...
        self.domains = {"Int": list(INTS)}
        self.functions = {}

    def pick(self, universe, *key):
        """An open value: a different, fixed choice for each `free` setting."""
        universe = list(universe)
        if self.free == 0:
            return universe[0]
        if self.free == 1:
            return universe[-1]
        salted = repr((self.free,) + key).encode()
        return universe[zlib.crc32(salted) % len(universe)]

    def add_set(self, t, s):
        u = self.domains[t]
        self.domains.setdefault(s, subsets(u) if t != "Int" else [])
        f = self.functions

        def witness(a, b):
            for d in (a - b, b - a):
                if d:
                    return min(d, key=repr)
            return u[0]
        f.update({f"emptySet_{s}": lambda: frozenset(), f"insert_{s}": lambda x, a: a | {x},
                  f"in_{s}": lambda x, a: x in a, f"subset_{s}": lambda a, b: a <= b,
                  f"union_{s}": lambda a, b: a | b, f"inter_{s}": lambda a, b: a & b,
                  f"setminus_{s}": lambda a, b: a - b, f"card_{s}": lambda a: len(a),
                  f"witness_{s}": witness})

    def add_list(self, t, lname):
        u = self.domains[t]
        self.domains[lname] = lists(u)
        f = self.functions

        def witness(a, b):
            if len(a) == len(b):
                for i, (x, y) in enumerate(zip(a, b)):
                    if x != y:
                        return i
            return 0
        f.update({f"nil_{lname}": lambda: (), f"cons_{lname}": lambda x, a: (x,) + a,
                  f"head_{lname}": lambda a: a[0] if a else self.pick(u, "head"),
                  f"tail_{lname}": lambda a: a[1:] if a else self.pick(lists(u), "tail"),
                  f"append_{lname}": lambda a, b: a + b, f"length_{lname}": len,
                  f"nth_{lname}": lambda i, a: a[i] if 0 <= i < len(a)
                  else self.pick(u, "nth", i, a),
                  f"witness_{lname}": witness})

    def add_list_set(self, t, lname, s):
        f = self.functions
        f.update({f"inds_{lname}": lambda a: frozenset(range(len(a))),
                  f"elems_{lname}": lambda a: frozenset(a),
                  f"positionOf_{lname}": lambda a, x: a.index(x) if x in a else 0})

    def add_map(self, sk, tv, m):
        keys, vals = self.domains[sk], self.domains[tv]
        self.domains[m] = partial_functions(keys, vals)
        f = self.functions

        def apply(a, k):
            d = dict(a)
            return d[k] if k in d else self.pick(vals, "apply", a, k)

        def witness(a, b):
            da, db = dict(a), dict(b)
            if set(da) == set(db):
                for k in sorted(da, key=repr):
                    if da[k] != db[k]:
                        return k
            return keys[0]

        def key_of(a, v):
            found = sorted((k for k, w in a if w == v), key=repr)
            return found[0] if found else keys[0]
        f.update({f"emptyMap_{m}": lambda: frozenset(), f"apply_{m}": apply,
                  f"overwrite_{m}": lambda a, k, v: frozenset(
                      [(x, w) for x, w in a if x != k] + [(k, v)]),
                  f"domain_{m}": lambda a: frozenset(k for k, _ in a),
                  f"range_{m}": lambda a: frozenset(v for _, v in a),
                  f"restrict_{m}": lambda a, s: frozenset((k, v) for k, v in a if k in s),
                  f"subtract_{m}": lambda a, s: frozenset((k, v) for k, v in a if k not in s),
                  f"witness_{m}": witness, f"keyOf_{m}": key_of})


def show(term):
    if isinstance(term, str):
        return term
    return "(" + " ".join(show(t) for t in term) + ")"


def evaluate(term, model, env):
    if isinstance(term, str):
        if term in env:
            return env[term]
        if term.isdigit():
            return int(term)
        if term in ("true", "false"):
            return term == "true"
        return model.functions[term]()
    head, args = term[0], term[1:]
    if head in ("forall", "exists"):
        names = [v[0] for v in term[1:-1]]
        domains = [model.domains[v[1]] for v in term[1:-1]]
        results = (evaluate(term[-1], model, {**env, **dict(zip(names, values))})
                   for values in itertools.product(*domains))
        return all(results) if head == "forall" else any(results)
    if head == "ite":
        return evaluate(args[1] if evaluate(args[0], model, env) else args[2], model, env)
    values = [evaluate(a, model, env) for a in args]
    ops = {"not": lambda a: not a, "and": lambda *a: all(a), "or": lambda *a: any(a),
           "implies": lambda a, b: not a or b, "iff": lambda a, b: a == b,
           "=": lambda a, b: a == b, "+": lambda *a: sum(a), "-": lambda a, b: a - b,
           "~": lambda a: -a, "<": lambda a, b: a < b, "<=": lambda a, b: a <= b,
           ">": lambda a, b: a > b, ">=": lambda a, b: a >= b}
    if head in ops:
        return ops[head](*values)
    return model.functions[head](*values)


def check(kind, subs, universes, free, problems):
    inst = ct.make(kind, subs)
    model = Model(free)
    for sort, universe in universes.items():
        model.domains[sort] = universe
    # The instances this one builds on, then itself.
    for pkind, psubs in ct.prerequisites(kind, subs) + [(kind, subs)]:
        if pkind == "Set_T":
            model.add_set(psubs["<T>"], psubs["<Set_T>"])
        elif pkind == "List_T":
            model.add_list(psubs["<T>"], psubs["<List_T>"])
        elif pkind == "Map_S_T":
            model.add_map(psubs["<S>"], psubs["<T>"], psubs["<Map_S_T>"])
        elif pkind == "List_Set_T":
            model.add_list_set(psubs["<T>"], psubs["<List_T>"], psubs["<Set_T>"])
    for n, axiom in enumerate(inst.assumptions, 1):
        if not evaluate(axiom, model, {}):
            problems.append(f"{inst.title}, open values {free}, elements {universes}: "
                            f"assumption {n} is false: {show(axiom)[:300]}")


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--resources", help="folder of the templates (default: the project's)")
    args = ap.parse_args()
    if args.resources:
        ct.RESOURCES = args.resources
    problems = []
    sizes = {1: ["a"], 2: ["a", "b"], 3: ["a", "b", "c"]}
    for free in range(OPEN_CHOICES):
        for n, u in sizes.items():
            e = {"E": u}
            check("Set_T", {"<T>": "E", "<Set_T>": "Set_E"}, e, free, problems)
            if n <= 2:
                check("List_T", {"<T>": "E", "<List_T>": "List_E"}, e, free, problems)
                check("List_Set_T", {"<T>": "E", "<List_T>": "List_E", "<Set_T>": "Set_E"},
                      e, free, problems)
            for m in range(1, 3):
                check("Map_S_T", {"<S>": "E", "<T>": "F", "<Set_S>": "Set_E",
                                  "<Set_T>": "Set_F", "<Map_S_T>": "Map_E_F"},
                      {"E": u, "F": sizes[m]}, free, problems)
    for p in problems:
        print(p)
    print(f"model check: {len(problems)} false axioms")
    print(f"{0 if problems else 1} passed, {1 if problems else 0} failed")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
