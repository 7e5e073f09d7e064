"""Typed terms of the extended language, their text, and their value in a model.

The generator builds terms with their sorts, so every term it writes is well typed by
construction; the model gives each declared constant and function a value and each value
the language leaves open (head of nil, nth outside a list, apply outside a domain) a value
chosen once per argument, which is exactly the freedom the language allows.
"""
import random

import sorts
from sorts import BOOL, INT, NotEvaluable


class Term:
    """kind: num, const, var, app, let, quant or annot. For app, `op` names the meaning and
    `name` the symbol as written; `cast` writes the symbol as (as name sort)."""

    __slots__ = ("kind", "sort", "name", "op", "args", "binds", "cast")

    def __init__(self, kind, sort, name, op=None, args=(), binds=(), cast=False):
        self.kind = kind
        self.sort = sort
        self.name = name
        self.op = op
        self.args = list(args)
        self.binds = list(binds)
        self.cast = cast


def num(n):
    if n < 0:
        return Term("app", INT, "-", "neg", [Term("num", INT, str(-n))])
    return Term("num", INT, str(n))


def const(name, sort, op="decl", cast=False):
    return Term("const", sort, name, op, cast=cast)


def var(name, sort):
    return Term("var", sort, name)


def app(name, op, args, sort, cast=False):
    return Term("app", sort, name, op, args, cast=cast)


def let(binds, body):
    return Term("let", body.sort, "let", binds=binds, args=[body])


def quant(which, variables, body):
    return Term("quant", BOOL, which, binds=variables, args=[body])


def annot(t, annotation):
    return Term("annot", t.sort, annotation, args=[t])


def negate(t):
    return app("not", "not", [t], BOOL)


def conj(ts):
    return ts[0] if len(ts) == 1 else app("and", "and", ts, BOOL)


class Printer:
    """Writes terms; sort synonyms are used for some of the sorts that have one."""

    def __init__(self, synonyms=None, rng=None):
        self.synonyms = synonyms or {}
        self.rng = rng or random.Random(0)

    def sort(self, s):
        return sorts.text(s, self.synonyms, self.rng)

    def term(self, t):
        k = t.kind
        if k == "num" or k == "var":
            return t.name
        if k == "const":
            return f"(as {t.name} {self.sort(t.sort)})" if t.cast else t.name
        if k == "app":
            head = f"(as {t.name} {self.sort(t.sort)})" if t.cast else t.name
            return "(" + head + " " + " ".join(self.term(a) for a in t.args) + ")"
        if k == "let":
            binds = " ".join(f"({n} {self.term(v)})" for n, v in t.binds)
            return f"(let ({binds}) {self.term(t.args[0])})"
        if k == "quant":
            vs = " ".join(f"({n} {self.sort(s)})" for n, s in t.binds)
            return f"({t.name} ({vs}) {self.term(t.args[0])})"
        if k == "annot":
            return f"(annot {self.term(t.args[0])} {t.name})"
        raise ValueError(k)


class Model:
    """Values for the declarations of one benchmark; open values are chosen on first use."""

    STEPS = 200000
    QUANTIFIER_CASES = 4096

    def __init__(self, rng, universes):
        self.rng = rng
        self.universes = universes  # declared sort name -> number of elements
        self.constants = {}  # name -> value
        self.functions = {}  # declared or open function -> {arguments: value}
        self.macros = {}  # name -> (parameter names, body)
        self.steps = 0

    def choose(self, tag, args, sort):
        """The value of an open application: chosen once for each function and arguments."""
        table = self.functions.setdefault(tag, {})
        if args not in table:
            table[args] = sorts.random_value(sort, self.rng, self.universes)
        return table[args]

    def evaluate(self, t, env=None):
        self.steps = 0
        return self.value(t, env or {})

    def value(self, t, env):
        self.steps += 1
        if self.steps > self.STEPS:
            raise NotEvaluable("too many steps")
        k = t.kind
        if k == "num":
            return int(t.name)
        if k == "var":
            return env[t.name]
        if k == "const":
            if t.op == "true":
                return True
            if t.op == "false":
                return False
            if t.op in ("emptySet", "emptyMap"):
                return frozenset()
            if t.op == "nil":
                return ()
            return self.constants[t.name]
        if k == "annot":
            return self.value(t.args[0], env)
        if k == "let":
            inner = dict(env)
            for n, v in t.binds:
                inner[n] = self.value(v, env)
            return self.value(t.args[0], inner)
        if k == "quant":
            return self.quantified(t, env)
        return self.application(t, env)

    def quantified(self, t, env):
        domains = [sorts.finite_domain(s, self.universes) for _, s in t.binds]
        cases = 1
        for d in domains:
            cases *= len(d)
        if cases > self.QUANTIFIER_CASES:
            raise NotEvaluable("too many quantifier cases")
        want = t.name == "forall"
        indices = [0] * len(domains)
        while True:
            inner = dict(env)
            for (n, _), d, i in zip(t.binds, domains, indices):
                inner[n] = d[i]
            if self.value(t.args[0], inner) != want:
                return not want
            pos = len(indices) - 1
            while pos >= 0:
                indices[pos] += 1
                if indices[pos] < len(domains[pos]):
                    break
                indices[pos] = 0
                pos -= 1
            if pos < 0:
                return want

    def application(self, t, env):
        op = t.op
        if op == "ite":  # only the chosen branch is evaluated
            branch = 1 if self.value(t.args[0], env) else 2
            return self.value(t.args[branch], env)
        a = [self.value(x, env) for x in t.args]
        if op in SIMPLE:
            return SIMPLE[op](a)
        if op == "fun":
            return self.choose(("fun", t.name), tuple(a), t.sort)
        if op == "macro":
            params, body = self.macros[t.name]
            return self.value(body, dict(zip(params, a)))
        if op in OPEN:
            key = self.opened(t, a)
            if key:
                return self.choose(key[0], key[1], t.sort)
            if op == "head":
                return a[0][0]
            if op == "tail":
                return a[0][1:]
            if op == "nth":
                return a[1][a[0]]
            return dict(a[0])[a[1]]
        raise ValueError(f"no meaning for {op}")

    @staticmethod
    def opened(t, a):
        """(tag, arguments) under which the value of application t to the values a is chosen
        when the language leaves it open, else None. The tag holds the sort that decides
        the value (the list's element sort, the map sort), so that sorts never share one."""
        op = t.op
        if op == "head" and not a[0]:
            return ("head", t.sort), ()
        if op == "tail" and not a[0]:
            return ("tail", t.sort), ()
        if op == "nth" and not 0 <= a[0] < len(a[1]):
            return ("nth", t.sort), tuple(a)
        if op == "apply" and all(k != a[1] for k, _ in a[0]):
            return ("apply", t.args[0].sort), tuple(a)
        return None


OPEN = ("head", "tail", "nth", "apply")


def _chain(rel):
    return lambda a: all(rel(x, y) for x, y in zip(a, a[1:]))


def _left(f):
    def fold(a):
        r = a[0]
        for x in a[1:]:
            r = f(r, x)
        return r
    return fold


def _implies(a):
    r = a[-1]
    for x in reversed(a[:-1]):
        r = (not x) or r
    return r


def _insert(a):
    s = set(a[-1])
    s.update(a[:-1])
    return frozenset(s)


def _cons(a):
    return tuple(a[:-1]) + a[-1]


def _overwrite(a):
    m, k, v = a
    return frozenset([(x, y) for x, y in m if x != k] + [(k, v)])


def _product(a):
    result = [()]
    for s in a:
        result = [r + (x,) for r in result for x in s]
    return frozenset(result)


def _distinct(a):
    return len(set(a)) == len(a)


SIMPLE = {
    "ident": lambda a: a[0],
    "true1": lambda a: True,
    "not": lambda a: not a[0],
    "and": _left(lambda x, y: x and y),
    "or": _left(lambda x, y: x or y),
    "xor": _left(lambda x, y: x != y),
    "implies": _implies,
    "eq": _chain(lambda x, y: x == y),
    "distinct": _distinct,
    "plus": _left(lambda x, y: x + y),
    "minus": _left(lambda x, y: x - y),
    "times": _left(lambda x, y: x * y),
    "neg": lambda a: -a[0],
    "lt": _chain(lambda x, y: x < y),
    "le": _chain(lambda x, y: x <= y),
    "gt": _chain(lambda x, y: x > y),
    "ge": _chain(lambda x, y: x >= y),
    "insert": _insert,
    "in": lambda a: a[0] in a[1],
    "subset": _chain(lambda x, y: x <= y),
    "union": _left(lambda x, y: x | y),
    "inter": _left(lambda x, y: x & y),
    "setminus": _left(lambda x, y: x - y),
    "card": lambda a: len(a[0]),
    "cons": _cons,
    "append": _left(lambda x, y: x + y),
    "length": lambda a: len(a[0]),
    "domain": lambda a: frozenset(k for k, _ in a[0]),
    "range": lambda a: frozenset(v for _, v in a[0]),
    "overwrite": _overwrite,
    "restrict": lambda a: frozenset((k, v) for k, v in a[0] if k in a[1]),
    "subtract": lambda a: frozenset((k, v) for k, v in a[0] if k not in a[1]),
    "tuple": lambda a: tuple(a),
    "product": _product,
    "inds": lambda a: frozenset(range(len(a[0]))),
    "elems": lambda a: frozenset(a[0]),
}
# project carries its position in the symbol: (ind project n i)


def project_op(i):
    return f"project{i}"


for _i in range(1, 10):
    SIMPLE[project_op(_i)] = (lambda i: lambda a: a[0][i - 1])(_i)
