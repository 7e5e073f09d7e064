"""Random well-typed benchmarks of the extended language over the five logics.

One benchmark comes from one seed. It declares a few sorts (a declared sort, sometimes a
synonym), constants, functions and macros over a small pool of sorts, and states a few
Boolean atoms built from every operation the logic has, with let, ite, casts, distinct,
quantifiers and annotations. Three kinds, so that both outcomes are common and some
answers can be checked:

- planted: a model is drawn first and every atom is made true in it, so the benchmark is
  sat (atoms that the model cannot decide, such as a quantifier over Int, are redrawn);
- law: atoms true in the model and the negation of a law that holds in every model, so
  the benchmark is unsat;
- free: atoms of either polarity, quantifiers over any sort; the status is unknown.
"""
import random

import sorts
import terms
from sorts import BOOL, INT, NotEvaluable
from terms import app, const, num, var

CONSTRUCTORS = {
    "FiniteSetWithCard": ("Set",),
    "ListWithLength": ("List",),
    "FiniteMap": ("Set", "Map"),
    "FiniteRelationWithCard": ("Set", "Tuple"),
    "LRM": ("Set", "List", "Map", "Tuple"),
}
LOGICS = tuple(CONSTRUCTORS)

# One-argument uses of the associative operators stand for their argument, of any sort.
IDENTITY_NAMES = {None: ("+", "*", "and", "or", "xor", "implies"),
                  "Set": ("union", "inter", "setminus", "insert"), "List": ("append", "cons")}
PUNCTUATION = ".!@$%^&*_-+=<>?/~"


class Declarations:
    """What a benchmark declares, in the order it is written."""

    def __init__(self):
        self.sorts = []  # declared sort names (arity 0)
        self.constructors = []  # (name, arity) of declared sort constructors
        self.synonyms = {}  # sort -> synonym name
        self.constants = []  # (name, sort)
        self.functions = []  # (name, argument sorts, result sort)
        self.macros = []  # (name, [(parameter, sort)], body)


class Benchmark:
    """A generated benchmark: declarations, assumptions and the conjuncts of the formula."""

    def __init__(self, name, logic, kind, decls, model):
        self.name = name
        self.logic = logic
        self.kind = kind  # planted, law or free
        self.decls = decls
        self.model = model
        self.atoms = []  # (term, where): where is "assumption" or "formula"
        self.law = None  # index in atoms of the negated law

    @property
    def status(self):
        return {"planted": "sat", "law": "unsat"}.get(self.kind)

    def text(self, with_status=False, atoms=None, decls=None, comment=True):
        """The benchmark, or a variant of it with other atoms or fewer declarations."""
        atoms = self.atoms if atoms is None else atoms
        decls = decls or self.decls
        p = terms.Printer(decls.synonyms, random.Random(self.name))
        lines = []
        if comment:
            lines += self.comment(decls)
        lines.append(f"(benchmark {self.name}")
        lines.append(f"  :logic {self.logic}")
        if with_status and self.status:
            lines.append(f"  :status {self.status}")
        sort_decls = [f"({n} 0)" for n in decls.sorts]
        sort_decls += [f"({n} {k})" for n, k in decls.constructors]
        sort_decls += [f"({n} {sorts.text(s)})" for s, n in decls.synonyms.items()]
        if sort_decls:
            lines.append("  :extrasorts (" + " ".join(sort_decls) + ")")
        funs = [f"({n} {p.sort(s)})" for n, s in decls.constants]
        funs += [f"({n} {' '.join(p.sort(s) for s in args)} {p.sort(r)})"
                 for n, args, r in decls.functions]
        macros = [f"({n} ({' '.join(f'({v} {p.sort(s)})' for v, s in params)}) "
                  f"{p.term(body)})" for n, params, body in decls.macros]
        if funs:
            lines.append("  :extrafuns (" + " ".join(funs) + ")")
        if macros:
            lines.append("  :extrafuns (" + " ".join(macros) + ")")
        formula = [t for t, where in atoms if where == "formula"]
        for t, where in atoms:
            if where == "assumption":
                lines.append("  :assumption " + p.term(t))
        if not formula:
            formula = [terms.const("true", BOOL, "true")]
        lines.append("  :formula " + p.term(terms.conj(formula)) + ")")
        return "\n".join(lines) + "\n"

    def comment(self, decls=None):
        decls = decls or self.decls
        out = [f"; {self.kind} benchmark" + (f", {self.status} by construction"
                                             if self.status else "")]
        if self.kind in ("planted", "law") and self.model:
            shown = [f"{n} = {sorts.value_text(self.model.constants[n], s)}"
                     for n, s in decls.constants]
            ctors = {n for n, _ in decls.constructors}
            sizes = [f"{sorts.text(n) if isinstance(n, tuple) else n} has {k} elements"
                     for n, k in self.model.universes.items()
                     if n in decls.sorts or isinstance(n, tuple) and n[1] in ctors]
            out.append("; model: " + "; ".join(sizes + shown))
        if self.kind == "law":
            out.append("; the last conjunct negates a law that holds in every model")
        return out


class Generator:
    def __init__(self, seed, logic=None, kind=None, ground=False):
        self.rng = random.Random(seed)
        # Ground: no quantifier anywhere, so that evaluation decides every benchmark.
        self.ground = ground
        self.seed = seed
        self.logic = logic or self.rng.choice(LOGICS)
        self.kind = kind or self.rng.choices(("planted", "law", "free"), (4, 3, 3))[0]
        self.ctors = CONSTRUCTORS[self.logic]
        self.decls = Declarations()
        self.scope = []  # bound variables: (name, sort), innermost last
        self.fresh = 0
        self.finite_quantifiers = self.kind != "free"

    # Names -----------------------------------------------------------------------------

    def name(self, stem):
        self.fresh += 1
        base = f"{stem}{self.fresh}"
        r = self.rng.random()
        if r < 0.06:
            return base + self.rng.choice(PUNCTUATION) + str(self.rng.randint(0, 9))
        if r < 0.09:
            return f"|{stem} {self.fresh}|"
        return base

    def bound_name(self):
        # Sometimes the name of an outer variable or of a constant, which the new one hides.
        r = self.rng.random()
        if r < 0.1 and self.scope:
            return self.rng.choice(self.scope)[0]
        self.fresh += 1
        return self.rng.choice("xyzijvw") + str(self.fresh)

    # Sorts -------------------------------------------------------------------------------

    def base_sort(self):
        choices = [INT, INT, BOOL] + [("U", n) for n in self.decls.sorts] * 2
        return self.rng.choice(choices)

    def random_sort(self, depth=2):
        if depth <= 0 or self.rng.random() < 0.45:
            return self.base_sort()
        ctor = self.rng.choice(self.ctors)
        if ctor == "Set":
            return sorts.set_of(self.random_sort(depth - 1))
        if ctor == "List":
            return sorts.list_of(self.random_sort(depth - 1))
        if ctor == "Map":
            return sorts.map_of(self.random_sort(depth - 1), self.random_sort(depth - 1))
        n = self.rng.choice((1, 2, 2, 2, 3))
        return sorts.tuple_of(*[self.random_sort(depth - 1) for _ in range(n)])

    def pool_sort(self):
        return self.rng.choice(self.pool)

    # Declarations and model -------------------------------------------------------------

    def declare(self):
        d = self.decls
        for _ in range(self.rng.choice((0, 1, 1, 2))):
            d.sorts.append(self.name("U"))
        core_only = self.rng.random() < 0.12
        self.pool = [INT, BOOL] + [("U", n) for n in d.sorts]
        if not core_only:
            for _ in range(self.rng.randint(1, 3)):
                s = self.random_sort(2)
                while not sorts.uses_constructor(s, self.ctors):
                    s = self.random_sort(2)
                self.pool.append(s)
        for s in self.pool:
            if s[0] not in ("Int", "Bool", "U") and self.rng.random() < 0.15 \
                    and s not in d.synonyms:
                d.synonyms[s] = self.name("S")
        for s in self.pool:
            for _ in range(1 if s in (INT, BOOL) and self.rng.random() < 0.5 else
                           self.rng.randint(1, 2)):
                d.constants.append((self.name("c"), s))
        for _ in range(self.rng.choice((0, 0, 1, 2))):
            args = [self.pool_sort() for _ in range(self.rng.randint(1, 2))]
            d.functions.append((self.name("f"), args, self.pool_sort()))
        universes = {n: self.rng.randint(1, 3) for n in d.sorts}
        self.model = terms.Model(random.Random(self.rng.random()), universes)
        for n, s in d.constants:
            self.model.constants[n] = sorts.random_value(s, self.model.rng, universes)
        for _ in range(self.rng.choice((0, 0, 1, 2))):
            params = []
            for _ in range(self.rng.randint(1, 2)):
                params.append((self.bound_name(), self.pool_sort()))
            if len({p for p, _ in params}) < len(params):
                continue
            result = self.pool_sort()
            self.scope = list(params)
            body = self.term(result, self.rng.randint(1, 3))
            self.scope = []
            name = self.name("m")
            d.macros.append((name, params, body))
            self.model.macros[name] = ([p for p, _ in params], body)

    # Terms -------------------------------------------------------------------------------

    def shadowed(self, name):
        return any(n == name for n, _ in self.scope)

    def leaf(self, s):
        """A variable, a constant, a literal or an empty collection of sort s; variables and
        declared constants are preferred, so that atoms share them."""
        rng = self.rng
        named = [(3, var(n, t)) for n, t in self.innermost_variables() if t == s]
        named += [(2, const(n, t, cast=rng.random() < 0.05)) for n, t in self.decls.constants
                  if t == s and not self.shadowed(n)]
        literal = None
        if s == INT:
            literal = num(rng.randint(0, 3))
        elif s == BOOL:
            literal = const(rng.choice(("true", "false")), BOOL)
            literal.op = literal.name
        elif sorts.is_set(s):
            literal = const("emptySet", s, "emptySet", cast=True)
        elif sorts.is_list(s):
            literal = const("nil", s, "nil", cast=True)
        elif sorts.is_map(s):
            literal = const("emptyMap", s, "emptyMap", cast=True)
        elif sorts.is_tuple(s):
            literal = self.tuple_term(s, [self.leaf(c) for c in sorts.components(s)])
        options = named + ([(1.5 if named else 1, literal)] if literal else [])
        if not options:  # a declared sort whose constants are all hidden
            options = [(1, var(n, t)) for n, t in self.scope if t == s]
        if not options:
            raise AssertionError(f"no leaf of sort {s}")
        return rng.choices([t for _, t in options], [w for w, _ in options])[0]

    def innermost_variables(self):
        seen = set()
        out = []
        for n, t in reversed(self.scope):
            if n not in seen:
                seen.add(n)
                out.append((n, t))
        return out

    def term(self, s, depth):
        if depth <= 0 or self.rng.random() < 0.15:
            return self.leaf(s)
        options = self.producers(s)
        weights = [w for w, _ in options]
        for _ in range(4):
            _, make = self.rng.choices(options, weights)[0]
            t = make(s, depth - 1)
            if t is not None:
                return t
        return self.leaf(s)

    def maybe_cast(self, t):
        t.cast = self.rng.random() < 0.08
        return t

    def op(self, name, op, args, s):
        return self.maybe_cast(app(name, op, args, s))

    def producers(self, s):
        P = []
        has = self.ctors
        P += [(1.5, self.make_ite), (1, self.make_let), (2, self.make_call),
              (0.3, self.make_annot), (0.3, self.make_identity)]
        if "List" in has:
            P += [(1, self.make_head), (1, self.make_nth)]
        if "Map" in has:
            P.append((1.5, self.make_apply))
        if "Tuple" in has:
            P.append((1, self.make_project))
        if s == INT:
            P += [(3, self.make_arith), (1, self.make_neg), (1, self.make_times)]
            if "Set" in has:
                P.append((3, self.make_card))
            if "List" in has:
                P.append((3, self.make_length))
        elif s == BOOL:
            P += [(2, self.make_not), (3, self.make_connective), (4, self.make_eq),
                  (1, self.make_distinct), (3, self.make_compare), (3, self.make_quantifier),
                  (0.3, self.make_trivial_chain)]
            if "Set" in has:
                P += [(3, self.make_in), (2, self.make_subset)]
        elif sorts.is_set(s):
            P += [(3, self.make_insert), (3, self.make_set_op)]
            if "Map" in has:
                P += [(3, self.make_domain), (3, self.make_range)]
            if "Tuple" in has and sorts.is_tuple(s[1]):
                P.append((4, self.make_product))
            if "List" in has and "Set" in has and len(has) == 4:
                P.append((3, self.make_elems))
                if s[1] == INT:
                    P.append((3, self.make_inds))
        elif sorts.is_list(s):
            P += [(3, self.make_cons), (2, self.make_append), (2, self.make_tail)]
        elif sorts.is_map(s):
            P += [(3, self.make_overwrite), (3, self.make_restrict)]
        elif sorts.is_tuple(s):
            P.append((3, self.make_tuple))
        return P

    # Producers: each returns a term of sort s, or None when it does not fit.

    def make_ite(self, s, d):
        return self.op("ite", "ite", [self.term(BOOL, d), self.term(s, d), self.term(s, d)], s)

    def make_let(self, s, d):
        binds = []
        for _ in range(self.rng.choice((1, 1, 2))):
            t = self.rng.choice((s, self.pool_sort()))
            binds.append((self.bound_name(), self.term(t, d)))
        if len({n for n, _ in binds}) < len(binds):
            return None
        saved = list(self.scope)
        self.scope += [(n, v.sort) for n, v in binds]
        body = self.term(s, d)
        self.scope = saved
        return terms.let(binds, body)

    def make_call(self, s, d):
        fitting = [(n, a, "fun") for n, a, r in self.decls.functions if r == s]
        fitting += [(n, [t for _, t in p], "macro") for n, p, b in self.decls.macros
                    if b.sort == s]
        if not fitting:
            return None
        n, args, kind = self.rng.choice(fitting)
        return self.op(n, kind, [self.term(t, d) for t in args], s)

    def make_annot(self, s, d):
        return terms.annot(self.term(s, d), self.rng.choice((":named n", ":mark", ":weight 2")))

    def make_identity(self, s, d):
        names = [n for ctor in (None,) + self.ctors for n in IDENTITY_NAMES.get(ctor, ())
                 if not (n in ("+", "*") and s == INT)]
        if s != INT:
            names.append("-")
        return self.op(self.rng.choice(names), "ident", [self.term(s, d)], s)

    def make_head(self, s, d):
        return self.op("head", "head", [self.term(sorts.list_of(s), d)], s)

    def make_nth(self, s, d):
        return self.op("nth", "nth", [self.term(INT, d), self.term(sorts.list_of(s), d)], s)

    def make_apply(self, s, d):
        keys = [t[1] for t in self.pool if sorts.is_map(t) and t[2] == s]
        k = self.rng.choice(keys) if keys and self.rng.random() < 0.7 else self.base_sort()
        return self.op("apply", "apply", [self.term(sorts.map_of(k, s), d), self.term(k, d)], s)

    def make_project(self, s, d):
        tuples = [t for t in self.pool if sorts.is_tuple(t) and s in t[1:]]
        if tuples and self.rng.random() < 0.7:
            t = self.rng.choice(tuples)
        else:
            comps = [self.base_sort() for _ in range(self.rng.choice((1, 2, 3)))]
            comps[self.rng.randrange(len(comps))] = s
            t = sorts.tuple_of(*comps)
        positions = [i + 1 for i, c in enumerate(t[1:]) if c == s]
        i = self.rng.choice(positions)
        return self.op(f"(ind project {len(t) - 1} {i})", terms.project_op(i),
                       [self.term(t, d)], s)

    def make_arith(self, s, d):
        name, op = self.rng.choice((("+", "plus"), ("+", "plus"), ("-", "minus")))
        n = self.rng.choice((2, 2, 3))
        return self.op(name, op, [self.term(INT, d) for _ in range(n)], INT)

    def make_neg(self, s, d):
        return self.op("-", "neg", [self.term(INT, d)], INT)

    def make_times(self, s, d):
        args = [num(self.rng.randint(0, 3)), self.term(INT, d)]
        if self.rng.random() < 0.15:
            args[0] = self.term(INT, d)
        self.rng.shuffle(args)
        return self.op("*", "times", args, INT)

    def collection_sort(self, ctor):
        fitting = [t for t in self.pool if t[0] == ctor]
        if fitting and self.rng.random() < 0.7:
            return self.rng.choice(fitting)
        if ctor == "Set":
            return sorts.set_of(self.base_sort())
        return sorts.list_of(self.base_sort())

    def make_card(self, s, d):
        return self.op("card", "card", [self.term(self.collection_sort("Set"), d)], INT)

    def make_length(self, s, d):
        return self.op("length", "length", [self.term(self.collection_sort("List"), d)], INT)

    def make_not(self, s, d):
        return self.op("not", "not", [self.term(BOOL, d)], BOOL)

    def make_connective(self, s, d):
        name = self.rng.choice(("and", "and", "or", "or", "implies", "xor"))
        n = self.rng.choice((2, 2, 3))
        return self.op(name, name, [self.term(BOOL, d) for _ in range(n)], BOOL)

    def make_eq(self, s, d):
        t = self.pool_sort()
        n = self.rng.choice((2, 2, 2, 3))
        return self.op("=", "eq", [self.term(t, d) for _ in range(n)], BOOL)

    def make_distinct(self, s, d):
        t = self.pool_sort()
        n = self.rng.choice((2, 2, 3))
        return self.op("distinct", "distinct", [self.term(t, d) for _ in range(n)], BOOL)

    def make_compare(self, s, d):
        name, op = self.rng.choice((("<", "lt"), ("<=", "le"), (">", "gt"), (">=", "ge")))
        n = self.rng.choice((2, 2, 2, 3))
        return self.op(name, op, [self.term(INT, d) for _ in range(n)], BOOL)

    def make_trivial_chain(self, s, d):
        name = self.rng.choice(("=", "<", "<=", "distinct") +
                               (("subset",) if "Set" in self.ctors else ()))
        t = INT if name in ("<", "<=") else self.pool_sort()
        if name == "subset":
            t = self.collection_sort("Set")
        return self.op(name, "true1", [self.term(t, d)], BOOL)

    def make_quantifier(self, s, d):
        if self.ground:
            return None
        which = self.rng.choice(("forall", "exists"))
        variables = []
        for _ in range(self.rng.choice((1, 1, 2))):
            t = self.pool_sort()
            if self.finite_quantifiers and self.rng.random() < 0.8:
                finite = [p for p in self.pool if self.is_small(p)]
                if finite:
                    t = self.rng.choice(finite)
            variables.append((self.bound_name(), t))
        saved = list(self.scope)
        self.scope += variables
        body = self.term(BOOL, max(d, 1))
        self.scope = saved
        return terms.quant(which, variables, body)

    def is_small(self, s):
        try:
            sorts.finite_domain(s, self.model.universes if hasattr(self, "model") else
                                {n: 3 for n in self.decls.sorts}, 16)
            return True
        except NotEvaluable:
            return False

    def make_in(self, s, d):
        t = self.collection_sort("Set")
        return self.op("in", "in", [self.term(t[1], d), self.term(t, d)], BOOL)

    def make_subset(self, s, d):
        t = self.collection_sort("Set")
        n = self.rng.choice((2, 2, 2, 3))
        return self.op("subset", "subset", [self.term(t, d) for _ in range(n)], BOOL)

    def make_insert(self, s, d):
        n = self.rng.choice((1, 1, 2))
        args = [self.term(s[1], d) for _ in range(n)] + [self.term(s, d)]
        return self.op("insert", "insert", args, s)

    def make_set_op(self, s, d):
        name = self.rng.choice(("union", "inter", "setminus"))
        n = self.rng.choice((2, 2, 2, 3))
        return self.op(name, name, [self.term(s, d) for _ in range(n)], s)

    def make_domain(self, s, d):
        m = sorts.map_of(s[1], self.pool_sort())
        return self.op("domain", "domain", [self.term(m, d)], s)

    def make_range(self, s, d):
        m = sorts.map_of(self.pool_sort(), s[1])
        return self.op("range", "range", [self.term(m, d)], s)

    def make_product(self, s, d):
        parts = sorts.components(s[1])
        args = [self.term(sorts.set_of(c), d) for c in parts]
        return self.op(f"(ind product {len(parts)})", "product", args, s)

    def make_elems(self, s, d):
        return self.op("elems", "elems", [self.term(sorts.list_of(s[1]), d)], s)

    def make_inds(self, s, d):
        return self.op("inds", "inds", [self.term(self.collection_sort("List"), d)], s)

    def make_cons(self, s, d):
        n = self.rng.choice((1, 1, 2))
        args = [self.term(s[1], d) for _ in range(n)] + [self.term(s, d)]
        return self.op("cons", "cons", args, s)

    def make_append(self, s, d):
        n = self.rng.choice((2, 2, 3))
        return self.op("append", "append", [self.term(s, d) for _ in range(n)], s)

    def make_tail(self, s, d):
        return self.op("tail", "tail", [self.term(s, d)], s)

    def make_overwrite(self, s, d):
        args = [self.term(s, d), self.term(s[1], d), self.term(s[2], d)]
        return self.op("overwrite", "overwrite", args, s)

    def make_restrict(self, s, d):
        name = self.rng.choice(("restrict", "subtract"))
        return self.op(name, name, [self.term(s, d), self.term(sorts.set_of(s[1]), d)], s)

    def tuple_term(self, s, parts):
        return self.maybe_cast(app(f"(ind tuple {len(parts)})", "tuple", parts, s))

    def make_tuple(self, s, d):
        return self.tuple_term(s, [self.term(c, d) for c in sorts.components(s)])

    # Laws: formulas that hold in every model, whose negation makes a benchmark unsat ----

    def law(self):
        laws = [self.law_core]
        if "Set" in self.ctors:
            laws += [self.law_sets] * 2
        if "List" in self.ctors:
            laws += [self.law_lists] * 2
        if "Map" in self.ctors:
            laws += [self.law_maps] * 2
        if "Tuple" in self.ctors:
            laws += [self.law_tuples] * 2
        if len(self.ctors) == 4:
            laws += [self.law_lrm] * 2
        return self.rng.choice(laws)()

    def small(self, s):
        return self.term(s, self.rng.randint(0, 2))

    def element_sort(self):
        inner = [t[1] for t in self.pool if t[0] in ("Set", "List")]
        return self.rng.choice(inner) if inner and self.rng.random() < 0.6 else self.base_sort()

    def law_core(self):
        t = self.pool_sort()
        a, b = self.small(t), self.small(t)
        p = self.small(BOOL)
        x, y = self.small(INT), self.small(INT)
        laws = [
            lambda: E("=", [I("ite", [p, a, b], t), I("ite", [N(p), b, a], t)]),
            lambda: E("=", [I("distinct", [a, b], BOOL), N(E("=", [a, b]))]),
            lambda: E("=", [I("+", [x, y], INT), I("+", [y, x], INT)]),
            lambda: I("or", [p, N(p)], BOOL),
            lambda: I("implies", [E("=", [a, b]), E("=", [b, a])], BOOL),
            lambda: E("=", [I("-", [I("+", [x, y], INT), y], INT), x]),
        ]
        calls = [(n, args) for n, args, _ in self.decls.functions]
        if calls:
            n, args = self.rng.choice(calls)
            xs = [self.small(s) for s in args]
            r = [f for f in self.decls.functions if f[0] == n][0][2]
            laws.append(lambda: I("implies", [E("=", [xs[0], xs[0]]),
                                               E("=", [app(n, "fun", xs, r),
                                                       app(n, "fun", xs, r)])], BOOL))
        if self.ground:
            return self.rng.choice(laws)()
        v = self.bound_name()
        laws.append(lambda: terms.quant("exists", [(v, t)], E("=", [var(v, t), a]))
                    if not self.mentions(a, v) else I("or", [p, N(p)], BOOL))
        return self.rng.choice(laws)()

    def mentions(self, t, name):
        if t.kind in ("var", "const") and t.name == name:
            return True
        return any(self.mentions(a, name) for a in t.args) or \
            any(isinstance(v, terms.Term) and self.mentions(v, name) for _, v in t.binds)

    def law_sets(self):
        e = self.element_sort()
        s = sorts.set_of(e)
        a, b = self.small(s), self.small(s)
        x = self.small(e)
        empty = const("emptySet", s, "emptySet", cast=True)
        card = lambda u: I("card", [u], INT)  # noqa: E731
        laws = [
            lambda: I("subset", [a, I("union", [a, b], s)], BOOL),
            lambda: I("subset", [I("inter", [a, b], s), a], BOOL),
            lambda: E("=", [I("union", [a, b], s), I("union", [b, a], s)]),
            lambda: E("=", [I("+", [card(I("union", [a, b], s)), card(I("inter", [a, b], s))],
                              INT), I("+", [card(a), card(b)], INT)]),
            lambda: I("in", [x, I("insert", [x, a], s)], BOOL),
            lambda: I("<=", [card(I("setminus", [a, b], s)), card(a)], BOOL),
            lambda: E("=", [I("setminus", [a, a], s), empty]),
            lambda: I("implies", [I("in", [x, I("setminus", [a, b], s)], BOOL),
                                  N(I("in", [x, b], BOOL))], BOOL),
            lambda: I("implies", [I("subset", [a, b], BOOL),
                                  I("<=", [card(a), card(b)], BOOL)], BOOL),
            lambda: E("=", [I("inter", [a, I("union", [a, b], s)], s), a]),
            lambda: E("=", [card(I("insert", [x, empty], s)), num(1)]),
            lambda: I(">=", [card(a), num(0)], BOOL),
        ]
        return self.rng.choice(laws)()

    def law_lists(self):
        e = self.element_sort()
        s = sorts.list_of(e)
        l, m = self.small(s), self.small(s)
        x, y = self.small(e), self.small(e)
        i = self.small(INT)
        nil = const("nil", s, "nil", cast=True)
        length = lambda u: I("length", [u], INT)  # noqa: E731
        laws = [
            lambda: E("=", [I("head", [I("cons", [x, l], s)], e), x]),
            lambda: E("=", [I("tail", [I("cons", [x, l], s)], s), l]),
            lambda: E("=", [length(I("cons", [x, l], s)), I("+", [num(1), length(l)], INT)]),
            lambda: E("=", [length(I("append", [l, m], s)), I("+", [length(l), length(m)],
                                                                 INT)]),
            lambda: E("=", [I("append", [nil, l], s), l]),
            lambda: E("=", [I("append", [l, nil], s), l]),
            lambda: E("=", [I("nth", [num(0), I("cons", [x, l], s)], e), x]),
            lambda: I("implies", [I("and", [I("<=", [num(0), i], BOOL),
                                            I("<", [i, length(l)], BOOL)], BOOL),
                                  E("=", [I("nth", [i, I("append", [l, m], s)], e),
                                          I("nth", [i, l], e)])], BOOL),
            lambda: I(">=", [length(l), num(0)], BOOL),
            lambda: I("implies", [E("=", [I("cons", [x, l], s), I("cons", [y, m], s)]),
                                  E("=", [x, y])], BOOL),
            lambda: E("=", [I("nth", [length(l), I("append", [l, I("cons", [x, m], s)], s)],
                              e), x]),
            lambda: I("implies", [E("=", [length(l), num(0)]), E("=", [l, nil])], BOOL),
        ]
        return self.rng.choice(laws)()

    def law_maps(self):
        maps = [t for t in self.pool if sorts.is_map(t)]
        m_sort = self.rng.choice(maps) if maps else sorts.map_of(self.base_sort(),
                                                                 self.base_sort())
        k_sort, v_sort = m_sort[1], m_sort[2]
        ks = sorts.set_of(k_sort)
        m = self.small(m_sort)
        k, j = self.small(k_sort), self.small(k_sort)
        v, w = self.small(v_sort), self.small(v_sort)
        s = self.small(ks)
        dom = lambda u: I("domain", [u], ks)  # noqa: E731
        ow = lambda u, a, b: I("overwrite", [u, a, b], m_sort)  # noqa: E731
        card = lambda u: I("card", [u], INT)  # noqa: E731
        laws = [
            lambda: E("=", [I("apply", [ow(m, k, v), k], v_sort), v]),
            lambda: I("in", [k, dom(ow(m, k, v))], BOOL),
            lambda: I("implies", [I("and", [N(E("=", [j, k])), I("in", [j, dom(m)], BOOL)],
                                    BOOL),
                                  E("=", [I("apply", [ow(m, k, v), j], v_sort),
                                          I("apply", [m, j], v_sort)])], BOOL),
            lambda: E("=", [dom(const("emptyMap", m_sort, "emptyMap", cast=True)),
                            const("emptySet", ks, "emptySet", cast=True)]),
            lambda: I("subset", [dom(I("restrict", [m, s], m_sort)), s], BOOL),
            lambda: E("=", [I("inter", [dom(I("subtract", [m, s], m_sort)), s], ks),
                            const("emptySet", ks, "emptySet", cast=True)]),
            lambda: I("<=", [card(I("range", [m], sorts.set_of(v_sort))), card(dom(m))],
                      BOOL),
            lambda: I("implies", [I("in", [k, dom(m)], BOOL),
                                  I("in", [I("apply", [m, k], v_sort),
                                           I("range", [m], sorts.set_of(v_sort))], BOOL)],
                      BOOL),
            lambda: E("=", [ow(ow(m, k, v), k, w), ow(m, k, w)]),
            lambda: I("implies", [I("in", [k, dom(m)], BOOL),
                                  E("=", [ow(m, k, I("apply", [m, k], v_sort)), m])], BOOL),
            lambda: I("subset", [dom(I("restrict", [m, s], m_sort)), dom(m)], BOOL),
        ]
        return self.rng.choice(laws)()

    def law_tuples(self):
        tuples = [t for t in self.pool if sorts.is_tuple(t) and len(t) >= 3]
        t_sort = self.rng.choice(tuples) if tuples else \
            sorts.tuple_of(self.base_sort(), self.base_sort())
        parts = sorts.components(t_sort)
        n = len(parts)
        xs = [self.small(c) for c in parts]
        t = self.small(t_sort)
        sets = [self.small(sorts.set_of(c)) for c in parts]
        i = self.rng.randint(1, n)
        rel = sorts.set_of(t_sort)
        tup = lambda a: app(f"(ind tuple {n})", "tuple", a, t_sort)  # noqa: E731
        proj = lambda k, u: app(f"(ind project {n} {k})", terms.project_op(k), [u],  # noqa
                                parts[k - 1])
        prod = app(f"(ind product {n})", "product", sets, rel)
        empty = const("emptySet", sorts.set_of(parts[0]), "emptySet", cast=True)
        laws = [
            lambda: E("=", [proj(i, tup(xs)), xs[i - 1]]),
            lambda: E("=", [tup([proj(k, t) for k in range(1, n + 1)]), t]),
            lambda: I("implies", [I("and", [I("in", [x, a], BOOL) for x, a in zip(xs, sets)]
                                    + [const("true", BOOL, "true")], BOOL),
                                  I("in", [tup(xs), prod], BOOL)], BOOL),
            lambda: I("implies", [I("in", [t, prod], BOOL),
                                  I("in", [proj(i, t), sets[i - 1]], BOOL)], BOOL),
            lambda: E("=", [app(f"(ind product {n})", "product", [empty] + sets[1:], rel),
                            const("emptySet", rel, "emptySet", cast=True)]),
            lambda: I("implies", [E("=", [tup(xs), t]), E("=", [proj(i, t), xs[i - 1]])],
                      BOOL),
        ]
        return self.rng.choice(laws)()

    def law_lrm(self):
        e = self.element_sort()
        s = sorts.list_of(e)
        l, m = self.small(s), self.small(s)
        x = self.small(e)
        i = self.small(INT)
        es = sorts.set_of(e)
        ints = sorts.set_of(INT)
        length = lambda u: I("length", [u], INT)  # noqa: E731
        elems = lambda u: I("elems", [u], es)  # noqa: E731
        inds = lambda u: I("inds", [u], ints)  # noqa: E731
        laws = [
            lambda: E("=", [I("card", [inds(l)], INT), length(l)]),
            lambda: I("<=", [I("card", [elems(l)], INT), length(l)], BOOL),
            lambda: I("in", [x, elems(I("cons", [x, l], s))], BOOL),
            lambda: E("=", [elems(I("append", [l, m], s)), I("union", [elems(l), elems(m)],
                                                               es)]),
            lambda: I("implies", [I("in", [i, inds(l)], BOOL),
                                  I("in", [I("nth", [i, l], e), elems(l)], BOOL)], BOOL),
            lambda: E("=", [I("in", [i, inds(l)], BOOL),
                            I("and", [I("<=", [num(0), i], BOOL), I("<", [i, length(l)], BOOL)],
                              BOOL)]),
            lambda: E("=", [elems(const("nil", s, "nil", cast=True)),
                            const("emptySet", es, "emptySet", cast=True)]),
            lambda: I("implies", [I("in", [x, elems(l)], BOOL),
                                  I(">", [length(l), num(0)], BOOL)], BOOL),
        ]
        return self.rng.choice(laws)()

    # Edge atoms: equations that hold inside lists and domains but not outside, where the
    # values are left open. A planted model takes them true or false at random, so a
    # translation that ties open values together makes a planted benchmark unsat.

    def position(self, l):
        """A position near the ends of a list: inside, just past the end, or negative."""
        length = I("length", [l], INT)
        return self.rng.choice([num(self.rng.randint(0, 3)), length,
                                I("+", [length, num(self.rng.randint(0, 2))], INT),
                                I("-", [num(0), num(1)], INT), self.small(INT)])

    def edge_atom(self):
        edges = []
        if "List" in self.ctors:
            edges += [self.edge_lists] * 2
        if "Map" in self.ctors:
            edges += [self.edge_maps] * 2
        if len(self.ctors) == 4:
            edges.append(self.edge_lrm)
        return self.rng.choice(edges)() if edges else None

    def edge_lists(self):
        e = self.element_sort()
        s = sorts.list_of(e)
        l, m = self.small(s), self.small(s)
        x = self.small(e)
        i, j = self.position(l), self.position(l)
        nth = lambda k, u: I("nth", [k, u], e)  # noqa: E731
        edges = [
            lambda: E("=", [nth(i, I("cons", [x, l], s)), nth(I("-", [i, num(1)], INT), l)]),
            lambda: E("=", [nth(i, I("append", [l, m], s)), nth(i, l)]),
            lambda: E("=", [nth(i, I("append", [l, m], s)),
                            nth(I("-", [i, I("length", [l], INT)], INT), m)]),
            lambda: E("=", [I("head", [I("append", [l, m], s)], e), I("head", [l], e)]),
            lambda: E("=", [I("head", [l], e), nth(num(0), l)]),
            lambda: E("=", [I("tail", [I("append", [l, m], s)], s),
                            I("append", [I("tail", [l], s), m], s)]),
            lambda: E("=", [nth(i, l), nth(j, l)]),
            lambda: E("=", [I("head", [I("tail", [l], s)], e), nth(num(1), l)]),
            lambda: E("=", [I("length", [I("tail", [l], s)], INT),
                            I("-", [I("length", [l], INT), num(1)], INT)]),
        ]
        return self.rng.choice(edges)()

    def edge_maps(self):
        maps = [t for t in self.pool if sorts.is_map(t)]
        m_sort = self.rng.choice(maps) if maps else sorts.map_of(self.base_sort(),
                                                                 self.base_sort())
        k_sort, v_sort = m_sort[1], m_sort[2]
        m = self.small(m_sort)
        k, j = self.small(k_sort), self.small(k_sort)
        v = self.small(v_sort)
        s = self.small(sorts.set_of(k_sort))
        ap = lambda u, key: I("apply", [u, key], v_sort)  # noqa: E731
        empty = const("emptyMap", m_sort, "emptyMap", cast=True)
        edges = [
            lambda: E("=", [ap(I("overwrite", [m, k, v], m_sort), j), ap(m, j)]),
            lambda: E("=", [ap(I("restrict", [m, s], m_sort), j), ap(m, j)]),
            lambda: E("=", [ap(I("subtract", [m, s], m_sort), j), ap(m, j)]),
            lambda: E("=", [ap(empty, k), ap(empty, j)]),
            lambda: E("=", [ap(m, k), ap(I("overwrite", [m, k, ap(m, k)], m_sort), k)]),
            lambda: E("=", [ap(I("overwrite", [m, k, v], m_sort), j),
                            ap(I("overwrite", [empty, k, v], m_sort), j)]),
        ]
        return self.rng.choice(edges)()

    def edge_lrm(self):
        e = self.element_sort()
        l = self.small(sorts.list_of(e))
        edges = [lambda: I("in", [I("nth", [self.position(l), l], e),
                                  I("elems", [l], sorts.set_of(e))], BOOL)]
        maps = [t for t in self.pool if sorts.is_map(t)]
        if maps:
            m_sort = self.rng.choice(maps)
            m, k = self.small(m_sort), self.small(m_sort[1])
            edges.append(lambda: I("in", [I("apply", [m, k], m_sort[2]),
                                          I("range", [m], sorts.set_of(m_sort[2]))], BOOL))
        return self.rng.choice(edges)()

    # The benchmark -----------------------------------------------------------------------

    def atom(self):
        return self.term(BOOL, self.rng.randint(2, 4))

    def planted_atom(self, edge=False):
        """An atom true in the model, or None when none was found in a few draws."""
        for _ in range(8):
            t = self.edge_atom() if edge else self.atom()
            if t is None:
                return None
            try:
                v = self.model.evaluate(t)
            except NotEvaluable:
                continue
            if v:
                return t
            if self.rng.random() < 0.6:
                return terms.negate(t)
        return None

    def generate(self):
        self.declare()
        name = f"g{self.seed}"
        b = Benchmark(name, self.logic, self.kind, self.decls, self.model)
        atoms = []
        count = self.rng.randint(1, 4)
        if self.kind == "free":
            for _ in range(count):
                t = self.atom()
                atoms.append(terms.negate(t) if self.rng.random() < 0.3 else t)
        else:
            edge = self.rng.random() < 0.4
            if edge:  # few other atoms, so that a solver meets the open values soon
                count = min(count, 2)
            for k in range(count if self.kind == "planted" else count - 1):
                t = self.planted_atom(edge=edge and k == 0)
                if t is not None:
                    atoms.append(t)
        for t in atoms:
            b.atoms.append((t, "assumption" if self.rng.random() < 0.35 else "formula"))
        if self.kind == "law":
            law = self.law()
            try:
                holds = self.model.evaluate(law)
            except NotEvaluable:
                holds = True
            if not holds:
                raise AssertionError(f"{name}: a law is false in the model: "
                                     + terms.Printer().term(law))
            b.law = len(b.atoms)
            b.atoms.append((terms.negate(law), "formula"))
        if self.kind == "planted":
            for t, _ in b.atoms:  # the model is a model of every atom
                assert self.model.evaluate(t) is True
        return b


def E(name, args):  # noqa: N802 - an equation
    return app(name, "eq", args, BOOL)


def N(t):  # noqa: N802
    return terms.negate(t)


OPS = {"ite": "ite", "distinct": "distinct", "+": "plus", "-": "minus", "or": "or",
       "and": "and", "implies": "implies", "subset": "subset", "union": "union",
       "inter": "inter", "setminus": "setminus", "card": "card", "in": "in",
       "insert": "insert", "<=": "le", "<": "lt", ">=": "ge", ">": "gt", "head": "head",
       "tail": "tail", "cons": "cons", "length": "length", "append": "append",
       "nth": "nth", "domain": "domain", "range": "range", "overwrite": "overwrite",
       "apply": "apply", "restrict": "restrict", "subtract": "subtract", "elems": "elems",
       "inds": "inds"}


def I(name, args, sort):  # noqa: N802 E743 - an application by its written name
    return app(name, OPS[name], args, sort)


def generate(seed, logic=None, kind=None):
    return Generator(seed, logic, kind).generate()


def generate_ground(seed, logic=None, kind=None):
    """A benchmark without quantifiers: macros and lets, but nothing bound by forall or
    exists."""
    return Generator(seed, logic, kind, ground=True).generate()


if __name__ == "__main__":
    import sys
    seed = int(sys.argv[1]) if len(sys.argv) > 1 else 0
    print(generate(seed).text(with_status=True), end="")
