"""Random benchmarks over twin sorts: different sorts that a target may write alike.

In a logic with tuples the cvc5 target writes every set as a relation over the columns of
its element (a tuple's columns are those of its components, any other sort is one
column), so different sorts of the language have the same rows: (Set Int) and
(Set ((ind Tuple 1) Int)), or a set of triples and a set of pairs whose second component
is a pair. Such sets are twins, and so are the sorts built the same way on twins: lists,
maps, tuples, sets, applications of a declared sort constructor. Each twin is a sort of
its own, with its own values left open (head and tail of nil, nth outside a list, apply
outside a domain, the elements of a constructor's carrier); a target that lets twins meet
gives them one value where the language has two.

A benchmark declares one or two families of twins. Its planted model gives each twin's
open values values that no other twin of the family has (compared with the grouping of
set elements erased, as such a target sees them), and its atoms pin them down, so a
target that merges twins answers unsat on a planted benchmark. Kinds as in generator.py:

- planted: the pinning atoms, sometimes with a random atom over the twins, all true in
  the model;
- law: some of those atoms and the negation of a law that keeping twins apart must not
  break: one sort written twice (through a synonym) is one sort, open values of one sort
  are functions of their arguments, a carrier with one element has no two elements, the
  one-factor product of a set is its set of 1-tuples;
- free: pinning and random atoms of either polarity.

`python3 twins.py SEED` prints one.
"""
import random

import generator
import sorts
import terms
from generator import E, I, N
from sorts import BOOL, INT, NotEvaluable
from terms import app, const, num, var

LOGICS = ("LRM", "LRM", "LRM", "FiniteRelationWithCard")
# How the open values of a family are looked at: through a list of the twins, a map
# from or to them, or the carrier of a declared constructor applied to them.
VIEWS = {"LRM": (("list", 3), ("map_key", 2), ("map_value", 2), ("carrier", 1)),
         "FiniteRelationWithCard": (("carrier", 1),)}


# Rows: what a target that writes sets as relations keeps of a set's elements ------------

def columns(s):
    """The column sorts of the rows of a set over s."""
    if sorts.is_tuple(s):
        return [c for p in sorts.components(s) for c in columns(p)]
    return [s]


def leaves(v, s):
    """The row of a value of sort s: its components at the columns, in order."""
    if sorts.is_tuple(s):
        return [x for p, c in zip(v, sorts.components(s)) for x in leaves(p, c)]
    return [v]


def regroup(row, s):
    """The value of sort s whose row is `row` (the inverse of leaves)."""
    it = iter(row)

    def build(t):
        if sorts.is_tuple(t):
            return tuple(build(c) for c in sorts.components(t))
        return next(it)
    return build(s)


def transfer(v, s, t):
    """The value of twin sort t with the rows of v of sort s: the one that a target
    merging the twins would write as it writes v."""
    if s == t:
        return v
    head = s[0]
    if head == "Set":
        cs, ct = columns(s[1]), columns(t[1])
        return frozenset(regroup([transfer(x, a, b) for x, a, b in
                                  zip(leaves(e, s[1]), cs, ct)], t[1]) for e in v)
    if head == "List":
        return tuple(transfer(x, s[1], t[1]) for x in v)
    if head == "Map":
        return frozenset((transfer(k, s[1], t[1]), transfer(x, s[2], t[2])) for k, x in v)
    if head == "Tuple":
        return tuple(transfer(x, a, b) for x, a, b in
                     zip(v, sorts.components(s), sorts.components(t)))
    if head == "App":
        return ("App", t, v[2])
    return v


def erased(v, s):
    """v as a target that merges twins sees it: values of twins that it writes alike are
    equal here."""
    head = s[0]
    if head == "Set":
        return frozenset(tuple(erased(x, c) for x, c in zip(leaves(e, s[1]), columns(s[1])))
                         for e in v)
    if head == "List":
        return tuple(erased(x, s[1]) for x in v)
    if head == "Map":
        return frozenset((erased(k, s[1]), erased(x, s[2])) for k, x in v)
    if head == "Tuple":
        return tuple(erased(x, c) for x, c in zip(v, sorts.components(s)))
    if head == "App":
        return ("App", s[1], v[2])
    return v


def ordered(values, s):
    """The members of a set or map value in a fixed order (hashes of names vary by run)."""
    return sorted(values, key=lambda x: sorts.value_text(x, s))


class Family:
    """Twin sorts of one benchmark. `sets` are the twin sets, `inner` the sorts built on
    them in one way, `observed` the sorts whose open values are pinned (lists, maps or
    constructor applications over `inner`), all in the same order."""

    def __init__(self, view, sets, inner, observed):
        self.view = view
        self.sets = sets
        self.inner = inner
        self.observed = observed


class TwinGenerator(generator.Generator):
    def __init__(self, seed, logic=None, kind=None):
        super().__init__(seed, logic or "LRM", kind or "planted")
        if logic is None:
            self.logic = self.rng.choice(LOGICS)
            self.ctors = generator.CONSTRUCTORS[self.logic]
        if kind is None:
            self.kind = self.rng.choices(("planted", "law", "free"), (5, 3, 2))[0]
            self.finite_quantifiers = self.kind != "free"
        self.families = []

    # Sorts -------------------------------------------------------------------------------

    def column(self):
        """A column of a row: any sort that is not a tuple."""
        b = self.base_sort()
        r = self.rng.random()
        if r < 0.15:
            return sorts.set_of(b)
        if r < 0.25 and "List" in self.ctors:
            return sorts.list_of(b)
        return b

    def grouping(self, cols, depth=2):
        """A sort whose rows have the columns cols: a column alone, or a tuple of the
        groupings of consecutive runs of them."""
        if len(cols) == 1 and (depth <= 0 or self.rng.random() < 0.5):
            return cols[0]
        if depth <= 0:
            return sorts.tuple_of(*cols)
        k = self.rng.randint(1, len(cols))
        cuts = sorted(self.rng.sample(range(1, len(cols)), k - 1))
        runs = [cols[a:b] for a, b in zip([0] + cuts, cuts + [len(cols)])]
        return sorts.tuple_of(*[self.grouping(r, depth - 1) for r in runs])

    def twin_sets(self):
        """Two or three different set sorts with the same columns."""
        count = self.rng.choice((2, 2, 3))
        while True:
            cols = [self.column() for _ in range(self.rng.choice((1, 1, 2, 2, 3)))]
            elements = []
            for _ in range(20):
                e = self.grouping(cols)
                if e not in elements:
                    elements.append(e)
                if len(elements) == count:
                    break
            if len(elements) >= 2:
                return [sorts.set_of(e) for e in elements]

    def family(self):
        sets = self.twin_sets()
        inner = sets
        r = self.rng.random()
        b = self.base_sort()
        if r < 0.15:
            inner = [sorts.set_of(s) for s in sets]
        elif r < 0.3:
            first = self.rng.random() < 0.5
            inner = [sorts.tuple_of(s, b) if first else sorts.tuple_of(b, s) for s in sets]
        elif r < 0.4 and "List" in self.ctors:
            inner = [sorts.list_of(s) for s in sets]
        views = VIEWS[self.logic]
        view = self.rng.choices([v for v, _ in views], [w for _, w in views])[0]
        if view == "list":
            observed = [sorts.list_of(x) for x in inner]
        elif view == "map_key":
            observed = [sorts.map_of(x, b) for x in inner]
        elif view == "map_value":
            observed = [sorts.map_of(b, x) for x in inner]
        else:
            observed = self.applied(inner, b)
        return Family(view, sets, inner, observed)

    def applied(self, inner, b):
        """The declared constructor applied to each twin (with b beside it when it takes
        two arguments, on the same side for every twin)."""
        d = self.decls
        if not d.constructors:
            d.constructors.append((self.name("Box"), self.rng.choice((1, 1, 2))))
        name, arity = d.constructors[0]
        if arity == 1:
            return [sorts.applied(name, x) for x in inner]
        if self.rng.random() < 0.5:
            return [sorts.applied(name, x, b) for x in inner]
        return [sorts.applied(name, b, x) for x in inner]

    # Declarations and model -------------------------------------------------------------

    def declare(self):
        d = self.decls
        for _ in range(self.rng.choice((0, 1, 1))):
            d.sorts.append(self.name("U"))
        self.families = [self.family() for _ in range(self.rng.choice((1, 1, 2)))]
        self.pool = [INT, BOOL] + [("U", n) for n in d.sorts]
        for f in self.families:
            for s in f.sets + f.inner + f.observed:
                if s not in self.pool:
                    self.pool.append(s)
        # Synonyms make one sort appear under two spellings, which must stay one sort.
        share = 0.5 if self.kind == "law" else 0.2
        for f in self.families:
            for s in f.sets + f.inner + [f.sets[0][1]]:
                if s[0] not in ("Int", "Bool", "U") and s not in d.synonyms and \
                        self.rng.random() < share:
                    d.synonyms[s] = self.name("S")
        universes = {n: self.rng.randint(1, 3) for n in d.sorts}
        for f in self.families:
            if f.view == "carrier":
                for s, n in zip(f.observed, self.rng.sample((1, 2, 3), len(f.observed))):
                    universes[s] = n
        self.model = terms.Model(random.Random(self.rng.random()), universes)
        for s in self.pool:
            if s[0] != "App":
                self.constant(s)
        for _ in range(self.rng.choice((0, 0, 1))):
            args = [self.pool_sort()]
            d.functions.append((self.name("f"), args, self.pool_sort()))

    def constant(self, s, value=None):
        """A new declared constant of sort s, of the value given or a random one."""
        n = self.name("c")
        self.decls.constants.append((n, s))
        self.model.constants[n] = sorts.random_value(s, self.model.rng, self.model.universes) \
            if value is None else value
        return const(n, s)

    def constant_for(self, v, s):
        """A declared constant of sort s whose value is v, declared when there is none."""
        for n, t in self.decls.constants:
            if t == s and self.model.constants[n] == v:
                return const(n, t)
        return self.constant(s, v)

    def value_term(self, v, s):
        """A closed term whose value is v."""
        head = s[0]
        if s == INT:
            return num(v)
        if s == BOOL:
            t = const("true" if v else "false", BOOL)
            t.op = t.name
            return t
        if head in ("U", "App"):
            return self.constant_for(v, s)
        if head == "Tuple":
            return self.tuple_term(s, [self.value_term(x, c)
                                       for x, c in zip(v, sorts.components(s))])
        if head == "Set":
            empty = const("emptySet", s, "emptySet", cast=True)
            if not v:
                return empty
            members = [self.value_term(x, s[1]) for x in ordered(v, s[1])]
            return I("insert", members + [empty], s)
        if head == "List":
            nil = const("nil", s, "nil", cast=True)
            return I("cons", [self.value_term(x, s[1]) for x in v] + [nil], s) if v else nil
        t = const("emptyMap", s, "emptyMap", cast=True)
        for k, x in ordered(v, sorts.tuple_of(s[1], s[2])):
            t = I("overwrite", [t, self.value_term(k, s[1]), self.value_term(x, s[2])], s)
        return t

    def written(self, v, s):
        """v as a closed term or as a declared constant of that value."""
        if self.rng.random() < 0.3:
            return self.constant_for(v, s)
        return self.value_term(v, s)

    # Open values ---------------------------------------------------------------------------

    def open_value(self, t, seen):
        """Fixes the value of the open application t (its arguments closed) to one whose
        erased form is not in `seen`, and returns it."""
        a = [self.model.evaluate(x) for x in t.args]
        tag, args = self.model.opened(t, a)
        table = self.model.functions.setdefault(tag, {})
        if args not in table:
            for _ in range(12):
                v = sorts.random_value(t.sort, self.model.rng, self.model.universes)
                if erased(v, t.sort) not in seen:
                    break
            table[args] = v
        return table[args]

    def open_terms(self, f):
        """One open application for each twin of the family, at corresponding arguments."""
        rng = self.rng
        first = f.observed[0]
        if f.view == "list":
            which = rng.choice(("head", "tail", "nth", "nth"))
            if which == "nth":
                lst = sorts.random_value(first, self.model.rng, self.model.universes)
                k = rng.choice((-1, len(lst), len(lst) + 1, len(lst) + 2))
                pos = num(k)
                return [I("nth", [pos, self.written(transfer(lst, first, o), o)], o[1])
                        for o in f.observed]
            return [I(which, [const("nil", o, "nil", cast=True)],
                      o[1] if which == "head" else o) for o in f.observed]
        m = frozenset()
        if rng.random() < 0.6:
            m = sorts.random_value(first, self.model.rng, self.model.universes)
        key = sorts.random_value(first[1], self.model.rng, self.model.universes)
        m = frozenset((k, x) for k, x in m if k != key)
        return [I("apply", [self.written(transfer(m, first, o), o),
                            self.written(transfer(key, first[1], o[1]), o[1])], o[2])
                for o in f.observed]

    def pins(self, f):
        """Atoms true in the model that pin the open values of the twins apart."""
        if f.view == "carrier":
            return self.carriers(f)
        apps = self.open_terms(f)
        seen = set()
        values = []
        for t in apps:
            v = self.open_value(t, seen)
            seen.add(erased(v, t.sort))
            values.append(v)
        atoms = []
        if sorts.is_set(apps[0].sort) and self.rng.random() < 0.5:
            atoms = self.memberships(apps[:2], values[:2])
            apps, values = apps[len(atoms):], values[len(atoms):]
        for t, v in zip(apps, values):
            pair = [t, self.written(v, t.sort)]
            self.rng.shuffle(pair)
            atoms.append(E("=", pair))
        return atoms

    def memberships(self, apps, values):
        """For two twin sets: an element in one whose twin is not in the other, stated as
        membership and non-membership; none when no such element was found."""
        (s, t), (v, w) = [a.sort for a in apps], values
        candidates = ordered(v, s[1]) + [sorts.random_value(s[1], self.model.rng,
                                                            self.model.universes)
                                         for _ in range(3)]
        for x in candidates:
            # The elements of twin sets correspond through their rows.
            (y,) = transfer(frozenset([x]), s, t)
            if (x in v) != (y in w):
                return [self.member(self.value_term(x, s[1]), apps[0], x in v),
                        self.member(self.value_term(y, t[1]), apps[1], y in w)]
        return []

    def member(self, x, s, holds):
        t = I("in", [x, s], BOOL)
        return t if holds else N(t)

    def carriers(self, f):
        """Each twin's carrier holds exactly as many elements as the model gives it: at
        least that many, as distinct constants, for all but the smallest and mostly for
        that one too (cvc5 instantiates the quantifier of a carrier with its distinct
        constants, and rarely without); at most that many, as a quantifier, for all but
        the largest."""
        sizes = [self.model.universes[o] for o in f.observed]
        atoms = []
        for o, n in zip(f.observed, sizes):
            elems = [self.constant_for(("App", o, j), o) for j in range(n)]
            if n > 1 and (n > min(sizes) or self.rng.random() < 0.8):
                atoms.append(I("distinct", elems, BOOL))
            if n < max(sizes) or self.rng.random() < 0.3:
                x = self.bound_name()
                equal = [E("=", [var(x, o), e]) for e in elems]
                atoms.append(terms.quant("forall", [(x, o)],
                                         equal[0] if n == 1 else I("or", equal, BOOL)))
        return atoms

    # Laws ------------------------------------------------------------------------------

    def twin_law(self):
        f = self.rng.choice(self.families)
        laws = [self.law_carrier] if f.view == "carrier" else \
            [self.law_one_sort, self.law_congruence]
        if any(not sorts.is_tuple(s[1]) for s in f.sets):
            laws.append(self.law_product)
        return self.rng.choice(laws)(f)

    def law_one_sort(self, f):
        """An open value equals itself written again: the printer spells the sorts of the
        two copies apart where they have synonyms, and they must stay one sort."""
        t = self.rng.choice(self.open_terms(f))
        return E("=", [t, t])

    def law_congruence(self, f):
        """Open values of one sort are functions of their arguments."""
        o = self.rng.choice(f.observed)
        a, b = self.small(o), self.small(o)
        if f.view == "list":
            i = self.small(INT)
            return I("implies", [E("=", [a, b]), E("=", [I("nth", [i, a], o[1]),
                                                          I("nth", [i, b], o[1])])], BOOL)
        k = self.small(o[1])
        return I("implies", [E("=", [a, b]), E("=", [I("apply", [a, k], o[2]),
                                                      I("apply", [b, k], o[2])])], BOOL)

    def law_product(self, f):
        """The product of one set is its set of 1-tuples, the set's twin."""
        s = self.rng.choice([s for s in f.sets if not sorts.is_tuple(s[1])])
        e = s[1]
        rel = sorts.set_of(sorts.tuple_of(e))
        a = self.small(s)
        x = self.small(e)
        prod = app("(ind product 1)", "product", [a], rel)
        one = app("(ind tuple 1)", "tuple", [x], sorts.tuple_of(e))
        r = self.small(rel)
        laws = [
            lambda: E("=", [I("in", [x, a], BOOL), I("in", [one, prod], BOOL)]),
            lambda: E("=", [I("card", [a], INT), I("card", [prod], INT)]),
            lambda: I("implies", [E("=", [r, prod]), E("=", [I("in", [one, r], BOOL),
                                                            I("in", [x, a], BOOL)])], BOOL),
        ]
        return self.rng.choice(laws)()

    def law_carrier(self, f):
        """A carrier with one element has no two different elements."""
        o = self.rng.choice(f.observed)
        a, b, c = (self.constant_for(sorts.random_value(o, self.model.rng,
                                                        self.model.universes), o)
                   for _ in range(3))
        x = self.bound_name()
        return I("implies", [terms.quant("forall", [(x, o)], E("=", [var(x, o), c])),
                             E("=", [a, b])], BOOL)

    # The benchmark -----------------------------------------------------------------------

    def generate(self):
        self.declare()
        b = generator.Benchmark(f"t{self.seed}", self.logic, self.kind, self.decls, self.model)
        atoms = []
        for f in self.families:
            atoms += self.pins(f)
        if self.rng.random() < 0.5:
            t = self.planted_atom()
            if t is not None:
                atoms.append(t)
        if self.kind == "free":
            atoms = [N(t) if self.rng.random() < 0.3 else t for t in atoms]
        elif self.kind == "law":
            atoms = self.rng.sample(atoms, self.rng.randint(0, min(2, len(atoms))))
        for t in atoms:
            b.atoms.append((t, "assumption" if self.rng.random() < 0.35 else "formula"))
        if self.kind == "law":
            law = self.twin_law() if self.rng.random() < 0.7 else self.law()
            try:
                holds = self.model.evaluate(law)
            except NotEvaluable:  # a law over an infinite sort holds all the same
                holds = True
            if not holds:
                raise AssertionError(f"{b.name}: a law is false in the model: "
                                     + terms.Printer().term(law))
            b.law = len(b.atoms)
            b.atoms.append((N(law), "formula"))
        if self.kind == "planted":
            for t, _ in b.atoms:
                assert self.model.evaluate(t) is True, terms.Printer().term(t)
        return b


def generate(seed, logic=None, kind=None):
    return TwinGenerator(seed, logic, kind).generate()


if __name__ == "__main__":
    import sys
    seed = int(sys.argv[1]) if len(sys.argv) > 1 else 0
    print(generate(seed).text(with_status=True), end="")
