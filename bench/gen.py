#!/usr/bin/env python3
"""Large synthetic benchmarks in the extended input language, for throughput runs.

Families (each output is a complete, well-sorted benchmark that declares every
symbol it uses before using it):

  sets   many assumptions over sets, integers and four user sorts, with
         quantifiers, formula lets, macros, a sort synonym and annotations
         (logic FiniteSetWithCard); declarations keep coming in blocks, so
         the symbol table grows with the file
  lrm    the same style over lists, maps, pairs and relations (logic LRM),
         with indexed identifiers and casts
  flat   one formula that is a single flat (and e1 ... eN): N = 0.66 M at
         10 MB, 6.1 M at 100 MB
  lets   chains of nested lets (1000 by default; each link uses the one
         before exactly once, so eliminating them keeps the output linear)
  deep   assumptions nested about 1000 levels deep (a spine that changes
         sort along the way), repeated until the size is reached

The nesting of every construct is kept far below the parser's limit of
10000 open stack entries: at most 5 entries per open construct, so depth
1000 costs about 5000.  --depth and --chain raise it for limit probes.

The terms are built as small trees first, so gen_smt12.py can print the very
same content as SMT-LIB 1.2 (AUFLIA) and SMT-LIB 2.6.

Usage:
  gen.py FAMILY SIZE_MB OUT          one file (SIZE_MB in units of 10^6 bytes)
  gen.py --all [--sizes 1,3,10,30,100] [--jobs N]
                                     the whole matrix under $BENCH_DATA
                                     (default: <system temp dir>/tarnwick-bench)
"""

import argparse
import os
import random
import sys
import tempfile
import threading
import types

FAMILIES = ("sets", "lrm", "flat", "lets", "deep")
DEFAULT_SIZES = (1, 3, 10, 30, 100)
MB = 1000 * 1000


def data_dir():
    d = os.environ.get("BENCH_DATA") or os.path.join(tempfile.gettempdir(), "tarnwick-bench")
    os.makedirs(d, exist_ok=True)
    return d


# ---------------------------------------------------------------- sorts
# A sort is a tuple: ('Int',), ('Bool',), ('U0',), ('Set', s), ('List', s),
# ('Map', s, t), ('Tuple', s, t) (pairs only).

INT = ("Int",)
BOOL = ("Bool",)


def U(i):
    return ("U%d" % i,)


def SET(s):
    return ("Set", s)


def LIST(s):
    return ("List", s)


def MAP(s, t):
    return ("Map", s, t)


def TUP(s, t):
    return ("Tuple", s, t)


def sort_ext(s):
    """The sort as the extended language writes it."""
    if len(s) == 1:
        return s[0]
    if s[0] == "Tuple":
        return "((ind Tuple 2) %s %s)" % (sort_ext(s[1]), sort_ext(s[2]))
    return "(" + s[0] + " " + " ".join(sort_ext(a) for a in s[1:]) + ")"


def sort_id(s):
    """The one-identifier spelling of a sort in the AUFLIA output."""
    if len(s) == 1:
        return s[0]
    if s[0] == "Tuple":
        return "Tuple_2_%s_%s" % (sort_id(s[1]), sort_id(s[2]))
    return s[0] + "_" + "_".join(sort_id(a) for a in s[1:])


# ---------------------------------------------------------------- terms
# ('c', text, sort)                 constant or numeral
# ('v', name, sort)                 bound variable (quantifier or let)
# ('a', op, [args], sort)           application (theory op or user function)
# ('q', 'forall'|'exists', [(name, sort)], body)
# ('l', [(name, value)], body, sort)
# ('n', term, keyword)              annotated term (extended language only)

CORE_OPS = {"and", "or", "not", "implies", "=", "ite", "distinct",
            "+", "-", "*", "<=", "<", ">=", ">"}
# theory operations that the output writes as uninterpreted functions
THEORY_OPS = {"emptySet", "insert", "in", "subset", "union", "inter", "setminus", "card",
              "nil", "cons", "head", "tail", "append", "length", "nth",
              "emptyMap", "apply", "overwrite", "domain", "range", "restrict", "subtract",
              "tuple", "project1", "project2", "product", "inds", "elems"}
NULLARY_OPS = {"emptySet", "nil", "emptyMap"}


def sort_of(t):
    k = t[0]
    if k in ("c", "v"):
        return t[2]
    if k == "a":
        return t[3]
    if k == "q":
        return BOOL
    if k == "l":
        return t[3]
    return sort_of(t[1])


def app(op, args, sort):
    return ("a", op, args, sort)


def write_ext(t, out):
    """Append the extended-language text of term t to the list out."""
    k = t[0]
    if k == "c" or k == "v":
        out.append(t[1])
    elif k == "a":
        op, args = t[1], t[2]
        if op in NULLARY_OPS:
            out.append("(as %s %s)" % (op, sort_ext(t[3])))
            return
        if op == "tuple":
            out.append("((ind tuple 2)")
        elif op == "project1":
            out.append("((ind project 2 1)")
        elif op == "project2":
            out.append("((ind project 2 2)")
        elif op == "product":
            out.append("((ind product 2)")
        else:
            out.append("(" + op)
        for a in args:
            out.append(" ")
            write_ext(a, out)
        out.append(")")
    elif k == "q":
        out.append("(%s (%s) " % (t[1], " ".join("(%s %s)" % (n, sort_ext(s)) for n, s in t[2])))
        write_ext(t[3], out)
        out.append(")")
    elif k == "l":
        out.append("(let (")
        first = True
        for n, v in t[1]:
            out.append(("(%s " if first else " (%s ") % n)
            write_ext(v, out)
            out.append(")")
            first = False
        out.append(") ")
        write_ext(t[2], out)
        out.append(")")
    else:  # annotation
        out.append("(annot ")
        write_ext(t[1], out)
        out.append(" " + t[2] + ")")


# ---------------------------------------------------------------- signature
class Decl:
    """A declared symbol: a function/constant (args, result) or a macro."""
    __slots__ = ("name", "args", "result", "params", "body", "annot", "synonym")

    def __init__(self, name, args, result, params=None, body=None, annot=None, synonym=None):
        self.name, self.args, self.result = name, args, result
        self.params, self.body, self.annot, self.synonym = params, body, annot, synonym


class Gen:
    """Random well-sorted terms over a growing pool of declared symbols."""

    def __init__(self, family, seed=1):
        self.family = family
        self.rng = random.Random(seed)
        self.lrm = family == "lrm"
        self.nsorts = 4 if family in ("sets", "lrm") else 2
        self.env = []          # bound variables in scope: (name, sort)
        self.vcount = 0        # fresh bound-variable names, per benchmark
        self.pools = {}        # sort -> list of constant names
        self.funs = {}         # result sort -> list of (name, arg sorts)
        self.block = 0
        self.synonyms = []     # (name, sort)
        self.uniform = False   # pick constants uniformly (flat family)

    # -- vocabulary ----------------------------------------------------
    def user_sorts(self):
        return [U(i) for i in range(self.nsorts)]

    def universe(self):
        """Every sort the family uses besides Int and Bool, components first."""
        us = self.user_sorts()
        out = list(us) + [SET(INT)] + [SET(u) for u in us]
        if self.lrm:
            for i, u in enumerate(us):
                out += [LIST(u), MAP(u, INT), MAP(u, us[(i + 1) % len(us)]),
                        TUP(u, INT), SET(TUP(u, INT))]
        return out

    def const_sorts(self):
        us = self.user_sorts()
        cs = [INT, INT, BOOL, SET(INT)]
        for i, u in enumerate(us):
            cs += [u, u, u, SET(u)]
            if self.lrm:
                cs += [LIST(u), MAP(u, INT), MAP(u, us[(i + 1) % len(us)]),
                       TUP(u, INT), SET(TUP(u, INT))]
        return cs

    def initial_decls(self):
        """Functions, predicates, macros and synonyms declared once."""
        us = self.user_sorts()
        decls = []
        for i, u in enumerate(us):
            nxt = us[(i + 1) % len(us)]
            decls.append(Decl("f%d" % i, [u], INT, annot=":weight 2" if i == 0 else None))
            decls.append(Decl("g%d" % i, [u, INT], u))
            decls.append(Decl("p%d" % i, [u], BOOL))
            decls.append(Decl("r%d" % i, [u, nxt], BOOL))
            decls.append(Decl("h%d" % i, [nxt], SET(u)))
        for d in decls:
            self.funs.setdefault(d.result, []).append((d.name, d.args))
        # a macro over the first sort: mx0(x, y) = f0(x) + f0(y)
        x, y = ("v", "x", us[0]), ("v", "y", us[0])
        body = app("+", [app("f0", [x], INT), app("f0", [y], INT)], INT)
        decls.append(Decl("mx0", [us[0], us[0]], INT, params=[("x", us[0]), ("y", us[0])], body=body))
        self.funs.setdefault(INT, []).append(("mx0", [us[0], us[0]]))
        # a macro predicate: within0(x, s) = x in s and f0(x) >= 0
        s = ("v", "s", SET(us[0]))
        body = app("and", [app("in", [x, s], BOOL), app(">=", [app("f0", [x], INT), ("c", "0", INT)], BOOL)], BOOL)
        decls.append(Decl("within0", [us[0], SET(us[0])], BOOL, params=[("x", us[0]), ("s", SET(us[0]))], body=body))
        self.funs.setdefault(BOOL, []).append(("within0", [us[0], SET(us[0])]))
        return decls

    def new_block(self):
        """Fresh constants, one block; returned as declarations."""
        b = self.block
        self.block += 1
        decls = []
        counts = {}
        for s in self.const_sorts():
            j = counts.get(s, 0)
            counts[s] = j + 1
            prefix = {"Int": "n", "Bool": "q", "Set": "s", "List": "l", "Map": "m",
                      "Tuple": "t"}.get(s[0], "a")
            if s[0] == "Set" and s[1][0] == "Tuple":
                prefix = "rel"
            name = "%s%s_%d_%d" % (prefix, sort_id(s).replace("_", ""), b, j)
            syn = None
            if self.synonyms and s == self.synonyms[0][1] and j == 0 and b % 2 == 1:
                syn = self.synonyms[0][0]
            decls.append(Decl(name, [], s, synonym=syn))
            self.pools.setdefault(s, []).append(name)
        return decls

    # -- choice helpers --------------------------------------------------
    def pick_const(self, s):
        pool = self.pools[s]
        r = self.rng.random()
        if r < 0.8 and len(pool) > 24 and not self.uniform:
            return pool[-1 - int(self.rng.random() * 24)]
        return pool[int(self.rng.random() * len(pool))]

    def fresh(self, base):
        self.vcount += 1
        return "%s%d" % (base, self.vcount)

    def leaf(self, s):
        rng = self.rng
        vs = [v for v in self.env if v[1] == s]
        if vs and rng.random() < 0.55:
            n, _ = vs[int(rng.random() * len(vs))]
            return ("v", n, s)
        if s == INT and rng.random() < 0.4:
            return ("c", str(int(rng.random() * 1000)), INT)
        if s == BOOL and rng.random() < 0.03:
            return ("c", "true" if rng.random() < 0.5 else "false", BOOL)
        if s[0] in ("Set", "List", "Map") and rng.random() < 0.08:
            return app({"Set": "emptySet", "List": "nil", "Map": "emptyMap"}[s[0]], [], s)
        if s not in self.pools:
            raise KeyError(s)
        return ("c", self.pick_const(s), s)

    def rand_sort(self):
        us = self.user_sorts()
        rng = self.rng
        r = rng.random()
        if r < 0.3:
            return INT
        if r < 0.65:
            return us[int(rng.random() * len(us))]
        if r < 0.85 or not self.lrm:
            return SET(us[int(rng.random() * len(us))])
        i = int(rng.random() * len(us))
        return rng.choice([LIST(us[i]), MAP(us[i], INT), TUP(us[i], INT), SET(TUP(us[i], INT))])

    # -- the random term generator --------------------------------------
    def term(self, s, d):
        """A random term of sort s and depth at most d."""
        rng = self.rng
        k = s[0]
        if d <= 0 or rng.random() < (0.03 if k == "Bool" else 0.12):
            if k == "Bool" and rng.random() < 0.5:
                i = int(rng.random() * self.nsorts)
                return app("p%d" % i, [self.leaf(U(i))], BOOL)
            return self.leaf(s)
        if k == "Bool":
            return self.bool_term(d)
        if k == "Int":
            return self.int_term(d)
        if k == "Set":
            return self.set_term(s, d)
        if k == "List":
            return self.list_term(s, d)
        if k == "Map":
            return self.map_term(s, d)
        if k == "Tuple":
            return app("tuple", [self.term(s[1], d - 1), self.term(s[2], d - 1)], s)
        return self.user_term(s, d)

    def call(self, name, argsorts, result, d):
        return app(name, [self.term(a, d - 1) for a in argsorts], result)

    def bool_term(self, d):
        rng = self.rng
        us = self.user_sorts()
        r = rng.random()
        if r < 0.10:
            return app("not", [self.term(BOOL, d - 1)], BOOL)
        if r < 0.22:
            return app(rng.choice(("and", "or")), [self.term(BOOL, d - 1) for _ in range(rng.choice((2, 2, 3)))], BOOL)
        if r < 0.28:
            return app("implies", [self.term(BOOL, d - 1), self.term(BOOL, d - 1)], BOOL)
        if r < 0.38:
            t = self.rand_sort() if rng.random() < 0.9 else BOOL
            return app("=", [self.term(t, d - 1), self.term(t, d - 1)], BOOL)
        if r < 0.48:
            return app(rng.choice(("<=", "<", ">=", ">")), [self.term(INT, d - 1), self.term(INT, d - 1)], BOOL)
        if r < 0.58:
            e = self.rand_sort()
            if e[0] == "Set" or e[0] == "Map" or e[0] == "List":
                e = us[int(rng.random() * len(us))]
            return app("in", [self.term(e, d - 1), self.term(SET(e), d - 1)], BOOL)
        if r < 0.63:
            e = us[int(rng.random() * len(us))] if rng.random() < 0.8 else INT
            return app("subset", [self.term(SET(e), d - 1), self.term(SET(e), d - 1)], BOOL)
        if r < 0.72:
            name, args = rng.choice(self.funs[BOOL])
            return self.call(name, args, BOOL, d)
        if r < 0.75:
            u = us[int(rng.random() * len(us))]
            return app("distinct", [self.term(u, d - 1) for _ in range(3)], BOOL)
        if r < 0.90 and d >= 2:
            return self.quantified(d)
        if r < 0.97 and d >= 2:
            return self.formula_let(d)
        if self.lrm and d >= 2:
            u = us[int(rng.random() * len(us))]
            if rng.random() < 0.5:
                return app("in", [self.term(TUP(u, INT), d - 1), self.term(SET(TUP(u, INT)), d - 1)], BOOL)
            return app("=", [self.term(LIST(u), d - 1), self.term(LIST(u), d - 1)], BOOL)
        return self.leaf(BOOL)

    def quantified(self, d):
        rng = self.rng
        nv = rng.choice((1, 1, 2, 2, 3))
        vs = []
        for _ in range(nv):
            s = self.rand_sort()
            n = self.fresh("x")
            if rng.random() < 0.25:
                n = "?" + n
            vs.append((n, s))
        self.env.extend(vs)
        body = self.term(BOOL, d - 1)
        del self.env[len(self.env) - nv:]
        return ("q", "forall" if rng.random() < 0.7 else "exists", vs, body)

    def formula_let(self, d):
        rng = self.rng
        nb = rng.choice((1, 1, 2))
        binds = []
        for _ in range(nb):
            s = self.rand_sort() if rng.random() < 0.75 else BOOL
            binds.append((self.fresh("b" if s == BOOL else "v"), self.term(s, d - 2)))
        self.env.extend((n, sort_of(v)) for n, v in binds)
        body = self.term(BOOL, d - 1)
        del self.env[len(self.env) - nb:]
        return ("l", binds, body, BOOL)

    def int_term(self, d):
        rng = self.rng
        us = self.user_sorts()
        r = rng.random()
        if r < 0.18:
            return app("+", [self.term(INT, d - 1) for _ in range(rng.choice((2, 2, 3)))], INT)
        if r < 0.26:
            return app("-", [self.term(INT, d - 1), self.term(INT, d - 1)], INT)
        if r < 0.32:
            return app("*", [("c", str(2 + int(rng.random() * 9)), INT), self.term(INT, d - 1)], INT)
        if r < 0.40:
            return app("ite", [self.term(BOOL, d - 1), self.term(INT, d - 1), self.term(INT, d - 1)], INT)
        if r < 0.52:
            e = us[int(rng.random() * len(us))] if rng.random() < 0.85 else INT
            return app("card", [self.term(SET(e), d - 1)], INT)
        if r < 0.75 or not self.lrm:
            name, args = rng.choice(self.funs[INT])
            return self.call(name, args, INT, d)
        u = us[int(rng.random() * len(us))]
        r = rng.random()
        if r < 0.35:
            return app("length", [self.term(LIST(u), d - 1)], INT)
        if r < 0.7:
            return app("apply", [self.term(MAP(u, INT), d - 1), self.term(u, d - 1)], INT)
        if r < 0.85:
            return app("project2", [self.term(TUP(u, INT), d - 1)], INT)
        return app("card", [self.term(SET(TUP(u, INT)), d - 1)], INT)

    def user_term(self, s, d):
        rng = self.rng
        us = self.user_sorts()
        i = us.index(s)
        r = rng.random()
        if r < 0.3:
            return app("g%d" % i, [self.term(s, d - 1), self.term(INT, d - 1)], s)
        if r < 0.42:
            return app("ite", [self.term(BOOL, d - 1), self.term(s, d - 1), self.term(s, d - 1)], s)
        if r < 0.7 or not self.lrm:
            return self.leaf(s)
        r = rng.random()
        if r < 0.3:
            return app("head", [self.term(LIST(s), d - 1)], s)
        if r < 0.5:
            return app("nth", [self.term(INT, d - 1), self.term(LIST(s), d - 1)], s)
        if r < 0.75:
            prev = us[(i - 1) % len(us)]
            return app("apply", [self.term(MAP(prev, s), d - 1), self.term(prev, d - 1)], s)
        return app("project1", [self.term(TUP(s, INT), d - 1)], s)

    def set_term(self, s, d):
        rng = self.rng
        e = s[1]
        us = self.user_sorts()
        r = rng.random()
        if r < 0.25:
            n = rng.choice((1, 1, 2))
            return app("insert", [self.term(e, d - 1) for _ in range(n)] + [self.term(s, d - 1)], s)
        if r < 0.55:
            return app(rng.choice(("union", "inter", "setminus")),
                       [self.term(s, d - 1) for _ in range(rng.choice((2, 2, 3)))], s)
        if e in us and r < 0.7:
            i = us.index(e)
            return app("h%d" % i, [self.term(us[(i + 1) % len(us)], d - 1)], s)
        if self.lrm:
            if e in us:
                r = rng.random()
                if r < 0.4:
                    return app("elems", [self.term(LIST(e), d - 1)], s)
                return app("domain", [self.term(MAP(e, INT), d - 1)], s)
            if e == INT:
                u = us[int(rng.random() * len(us))]
                if rng.random() < 0.5:
                    return app("inds", [self.term(LIST(u), d - 1)], s)
                return app("range", [self.term(MAP(u, INT), d - 1)], s)
            if e[0] == "Tuple":
                return app("product", [self.term(SET(e[1]), d - 1), self.term(SET(e[2]), d - 1)], s)
        return self.leaf(s)

    def list_term(self, s, d):
        rng = self.rng
        r = rng.random()
        if r < 0.4:
            n = rng.choice((1, 1, 2))
            return app("cons", [self.term(s[1], d - 1) for _ in range(n)] + [self.term(s, d - 1)], s)
        if r < 0.65:
            return app("tail", [self.term(s, d - 1)], s)
        if r < 0.85:
            return app("append", [self.term(s, d - 1) for _ in range(rng.choice((2, 2, 3)))], s)
        return self.leaf(s)

    def map_term(self, s, d):
        rng = self.rng
        r = rng.random()
        if r < 0.5 or s[2] != INT:
            return app("overwrite", [self.term(s, d - 1), self.term(s[1], d - 1), self.term(s[2], d - 1)], s)
        return app(rng.choice(("restrict", "subtract")), [self.term(s, d - 1), self.term(SET(s[1]), d - 1)], s)

    # -- top-level items -----------------------------------------------
    def assumption(self):
        """One closed Boolean assumption for the sets/lrm families."""
        self.env = []
        rng = self.rng
        d = rng.choice((3, 4, 4, 5, 5, 6))
        if rng.random() < 0.55:
            # a quantified assumption whose body is likely to use its variables
            nv = rng.choice((1, 2, 2, 3))
            vs = [(self.fresh("x"), self.rand_sort()) for _ in range(nv)]
            self.env.extend(vs)
            body = self.term(BOOL, d)
            self.env = []
            t = ("q", "forall" if rng.random() < 0.8 else "exists", vs, body)
        else:
            t = self.term(BOOL, d)
        if rng.random() < 0.01:
            t = ("n", t, ":named a%d" % self.vcount)
        return t

    def flat_element(self):
        rng = self.rng
        r = rng.random()
        if r < 0.6:
            return ("c", self.pick_const(BOOL), BOOL)
        if r < 0.8:
            i = int(rng.random() * self.nsorts)
            return app("p%d" % i, [("c", self.pick_const(U(i)), U(i))], BOOL)
        if r < 0.9:
            return app("<=", [("c", self.pick_const(INT), INT), ("c", str(int(rng.random() * 1000)), INT)], BOOL)
        i = int(rng.random() * self.nsorts)
        return app("in", [("c", self.pick_const(U(i)), U(i)), ("c", self.pick_const(SET(U(i))), SET(U(i)))], BOOL)

    def let_chain(self, k):
        """A chain of k nested lets, in one of three shapes:
        an Int chain in term position, a set chain in term position (both
        removed by let elimination), or an Int chain around a formula (kept)."""
        rng = self.rng
        u = U(int(rng.random() * self.nsorts))
        i = int(u[0][1:])
        x = self.fresh("x")
        xv = ("v", x, u)
        shape = rng.random()
        shadow = rng.random() < 0.3      # reuse one name along the chain
        names = []
        if shape < 0.67:                 # Int values
            s = INT
            vals = [app("f%d" % i, [xv], INT)]
            for j in range(1, k):
                r = rng.random()
                if r < 0.4:
                    vals.append(("+", ("c", str(j % 97), INT)))
                elif r < 0.6:
                    vals.append(("-", ("c", self.pick_const(INT), INT)))
                elif r < 0.8:
                    vals.append(("+f", app("f%d" % i, [("c", self.pick_const(u), u)], INT)))
                else:
                    vals.append(("ite", app("p%d" % i, [xv], BOOL)))
        else:                            # set values
            s = SET(u)
            vals = [("c", self.pick_const(s), s)]
            for j in range(1, k):
                r = rng.random()
                if r < 0.5:
                    vals.append(("insert", ("c", self.pick_const(u), u)))
                elif r < 0.75:
                    vals.append(("union", ("c", self.pick_const(s), s)))
                else:
                    vals.append(("setminus", app("h%d" % i, [("c", self.pick_const(U((i + 1) % self.nsorts)), U((i + 1) % self.nsorts))], s)))
        for j in range(k):
            names.append("w" if shadow else self.fresh("v"))
        # build the values now that names are known: value j uses variable j-1
        built = [vals[0]]
        for j in range(1, k):
            op, arg = vals[j]
            pv = ("v", names[j - 1], s)
            if op == "+":
                built.append(app("+", [pv, arg], INT))
            elif op == "-":
                built.append(app("-", [pv, arg], INT))
            elif op == "+f":
                built.append(app("+", [arg, pv], INT))
            elif op == "ite":
                built.append(app("ite", [arg, pv, ("c", "0", INT)], INT))
            elif op == "insert":
                built.append(app("insert", [arg, pv], s))
            elif op == "union":
                built.append(app("union", [pv, arg], s))
            else:
                built.append(app("setminus", [pv, arg], s))
        last = ("v", names[-1], s)
        if shape < 0.34:                 # Int chain in term position
            body = last
            for j in range(k - 1, -1, -1):
                body = ("l", [(names[j], built[j])], body, INT)
            f = app(">=", [body, ("c", "0", INT)], BOOL)
        elif shape < 0.67:               # Int chain around a formula
            body = app(">=", [last, ("c", "0", INT)], BOOL)
            for j in range(k - 1, -1, -1):
                body = ("l", [(names[j], built[j])], body, BOOL)
            f = body
        else:                            # set chain in term position
            body = last
            for j in range(k - 1, -1, -1):
                body = ("l", [(names[j], built[j])], body, s)
            f = app("in", [xv, body], BOOL)
        return ("q", "forall", [(x, u)], f)

    def deep_term(self, depth):
        """A closed Boolean term about `depth` levels deep: a spine that
        wanders through Bool, Int, a user sort and its set sort, with a
        quantifier every ~100 levels whose variable the levels below use."""
        rng = self.rng
        i = int(rng.random() * self.nsorts)
        u, su = U(i), SET(U(i))
        # Built inside out.  Quantifier j wraps the spine at level qlevels[j]
        # (the first Boolean spine node from there on); its variable may be
        # used only in the levels built before it is placed.
        nq = max(1, depth // 100)
        qlevels = sorted(rng.sample(range(depth), min(nq, depth)))
        qnames = [self.fresh("x") for _ in qlevels]
        qj = 0

        def small(s):
            if s == u and qj < len(qnames) and rng.random() < 0.3:
                return ("v", qnames[qj + int(rng.random() * (len(qnames) - qj))], u)
            if s == INT and rng.random() < 0.5:
                return ("c", str(int(rng.random() * 100)), INT)
            return ("c", self.pick_const(s), s)

        cur, cs = ("c", self.pick_const(INT), INT), INT
        level = 0
        while level < depth:
            r = rng.random()
            if cs == INT:
                if r < 0.3:
                    cur = app("+", [cur, small(INT)] if rng.random() < 0.5 else [small(INT), cur], INT)
                elif r < 0.45:
                    cur = app("-", [cur, small(INT)], INT)
                elif r < 0.55:
                    cur = app("*", [("c", "3", INT), cur], INT)
                elif r < 0.7:
                    cur, cs = app("g%d" % i, [small(u), cur], u), u
                else:
                    cur, cs = app(rng.choice(("<=", "<", ">=", ">")), [cur, small(INT)], BOOL), BOOL
            elif cs == u:
                if r < 0.35:
                    cur, cs = app("f%d" % i, [cur], INT), INT
                elif r < 0.7:
                    cur, cs = app("insert", [cur, small(su)], su), su
                elif r < 0.85:
                    cur = app("ite", [app("p%d" % i, [small(u)], BOOL), cur, small(u)], u)
                else:
                    cur, cs = app("p%d" % i, [cur], BOOL), BOOL
            elif cs == su:
                if r < 0.4:
                    cur = app(rng.choice(("union", "inter", "setminus")),
                              [cur, small(su)] if rng.random() < 0.5 else [small(su), cur], su)
                elif r < 0.7:
                    cur, cs = app("in", [small(u), cur], BOOL), BOOL
                else:
                    cur, cs = app("card", [cur], INT), INT
            else:  # Bool
                if qj < len(qlevels) and level >= qlevels[qj]:
                    cur = ("q", "forall" if rng.random() < 0.7 else "exists", [(qnames[qj], u)], cur)
                    qj += 1
                elif r < 0.2:
                    cur = app("not", [cur], BOOL)
                elif r < 0.45:
                    cur = app(rng.choice(("and", "or")),
                              [cur, small(BOOL)] if rng.random() < 0.5 else [small(BOOL), cur], BOOL)
                elif r < 0.55:
                    cur = app("implies", [small(BOOL), cur], BOOL)
                elif r < 0.8:
                    cur, cs = app("ite", [cur, small(INT), small(INT)], INT), INT
                else:
                    cur = app("=", [cur, app("p%d" % i, [small(u)], BOOL)], BOOL)
            level += 1
        # close: make it Boolean and bind every variable not yet bound
        if cs == INT:
            cur = app(">=", [cur, ("c", "0", INT)], BOOL)
        elif cs == u:
            cur = app("p%d" % i, [cur], BOOL)
        elif cs == su:
            cur = app("subset", [cur, small(su)], BOOL)
        while qj < len(qnames):
            cur = ("q", "forall", [(qnames[qj], u)], cur)
            qj += 1
        return cur


# ---------------------------------------------------------------- the stream
def items(g, args):
    """The benchmark's body as a stream of events, endless:
    ('decls', [Decl]) and ('assume', term).  The caller stops it."""
    fam = g.family
    yield ("decls", g.initial_decls() + g.new_block())
    if fam in ("sets", "lrm"):
        g.synonyms.append(("Elems0", SET(U(0))))
        yield ("synonyms", list(g.synonyms))
    n = 0
    while True:
        if fam in ("sets", "lrm"):
            if n % 8 == 7:
                yield ("decls", g.new_block())
            yield ("assume", g.assumption())
        elif fam == "lets":
            if n % 4 == 3:
                yield ("decls", g.new_block())
            yield ("assume", g.let_chain(args.chain))
        else:
            if n % 4 == 3:
                yield ("decls", g.new_block())
            yield ("assume", g.deep_term(args.depth))
        n += 1


def final_formula(g):
    g.env = []
    if g.family in ("sets", "lrm"):
        return g.term(BOOL, 4)
    u = U(0)
    return app("not", [app("=", [("c", g.pick_const(u), u), ("c", g.pick_const(u), u)], BOOL)], BOOL)


LOGIC = {"sets": "FiniteSetWithCard", "lrm": "LRM", "flat": "FiniteSetWithCard",
         "lets": "FiniteSetWithCard", "deep": "FiniteSetWithCard"}


class ExtWriter:
    """Prints the event stream as an extended-language benchmark."""

    def __init__(self, g, out):
        self.g, self.out = g, out
        self.flat_open = False

    def header(self, name):
        g = self.g
        self.out.write("(benchmark %s\n:logic %s\n:extrasorts (%s)\n" % (
            name, LOGIC[g.family], " ".join("(%s 0)" % u[0] for u in g.user_sorts())))

    def event(self, ev):
        kind, x = ev
        w = self.out.write
        if kind == "decls":
            parts = []
            for d in x:
                if d.params is not None:
                    o = []
                    write_ext(d.body, o)
                    parts.append("(%s (%s) %s)" % (d.name, " ".join("(%s %s)" % (n, sort_ext(s)) for n, s in d.params), "".join(o)))
                else:
                    sorts = " ".join([sort_ext(a) for a in d.args] + [d.synonym or sort_ext(d.result)])
                    parts.append("(%s %s%s)" % (d.name, sorts, " " + d.annot if d.annot else ""))
            if self.flat_open:
                # declarations can't interrupt a term; collect them up front
                raise RuntimeError("declaration inside the flat formula")
            w(":extrafuns (%s)\n" % " ".join(parts))
        elif kind == "synonyms":
            w(":extrasorts (%s)\n" % " ".join("(%s %s)" % (n, sort_ext(s)) for n, s in x))
        elif kind == "assume":
            o = [":assumption "]
            write_ext(x, o)
            o.append("\n")
            w("".join(o))
        elif kind == "element":
            o = [" " if self.flat_open else ":formula (and "]
            self.flat_open = True
            write_ext(x, o)
            w("".join(o))

    def footer(self, formula):
        if self.flat_open:
            self.out.write(")\n)\n")
        else:
            o = [":formula "]
            write_ext(formula, o)
            self.out.write("".join(o) + "\n)\n")


class CountingFile:
    """A write-only sink that counts bytes, optionally passing them on."""

    def __init__(self, f=None):
        self.f, self.n = f, 0

    def write(self, s):
        self.n += len(s)
        if self.f is not None:
            self.f.write(s)


def run_stream(family, size_mb, make_writers, args, seed=1):
    """Drive one event stream into several writers.  make_writers(g) gives
    the writers; the first is the extended-language one, and its byte count
    decides where to stop, so every writer gets exactly the same content."""
    target = int(size_mb * MB)
    name = ("%s_%gMB" % (family, size_mb)).replace(".", "p")
    if family == "flat":
        # everything is declared before the one formula, so plan first
        plan = flat_events(family, target, args, seed)
        g = plan.g
        g.flat_count = plan.count
        writers = make_writers(g)
        for w in writers:
            w.header(name)
        for ev in plan.decls:
            for w in writers:
                w.event(ev)
        g.rng = random.Random(plan.element_seed)
        for _ in range(plan.count):
            e = g.flat_element()
            for w in writers:
                w.event(("element", e))
        for w in writers:
            w.footer(None)
        return
    g = Gen(family, seed)
    writers = make_writers(g)
    ext = writers[0]
    for w in writers:
        w.header(name)
    for ev in items(g, args):
        for w in writers:
            w.event(ev)
        if ext.out.n >= target:
            break
    f = final_formula(g)
    for w in writers:
        w.footer(f)


def flat_events(family, target, args, seed):
    """Plan a flat benchmark: the declaration blocks and the element count.
    Elements draw their constants from all blocks declared up front."""
    g = Gen(family, seed)
    g.uniform = True
    plan = types.SimpleNamespace()
    plan.decls = [("decls", g.initial_decls() + g.new_block())]
    # estimate: about 11 bytes an element; one block per 1024 elements
    est = max(1, target // 11)
    for _ in range(est // 1024):
        plan.decls.append(("decls", g.new_block()))
    # count the elements that fill the target after the declarations
    decl_bytes = CountingFile()
    w = ExtWriter(g, decl_bytes)
    w.header("x")
    for ev in plan.decls:
        w.event(ev)
    plan.element_seed = seed + 1000003
    g.rng = random.Random(plan.element_seed)
    n, size = 0, decl_bytes.n + len(":formula (and ")
    o = []
    while size < target:
        o.clear()
        write_ext(g.flat_element(), o)
        size += 1 + sum(len(p) for p in o)
        n += 1
    plan.count = max(1, n)
    plan.g = g
    return plan


def generate(family, size_mb, path, args, seed=1):
    with open(path, "w", buffering=1 << 20) as f:
        run_stream(family, size_mb, lambda g: [ExtWriter(g, CountingFile(f))], args, seed)
    return path


def ext_path(family, size_mb, d=None):
    return os.path.join(d or data_dir(), "%s-%gMB.ext.smt" % (family, size_mb))


def main(argv=None):
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("family", nargs="?", choices=FAMILIES)
    ap.add_argument("size_mb", nargs="?", type=float)
    ap.add_argument("out", nargs="?")
    ap.add_argument("--all", action="store_true", help="write every family at every size under $BENCH_DATA")
    ap.add_argument("--sizes", default=",".join(str(s) for s in DEFAULT_SIZES))
    ap.add_argument("--families", default=",".join(FAMILIES))
    ap.add_argument("--depth", type=int, default=1000, help="nesting depth of the deep family")
    ap.add_argument("--chain", type=int, default=1000, help="let-chain length of the lets family")
    ap.add_argument("--seed", type=int, default=1)
    ap.add_argument("--jobs", type=int, default=os.cpu_count() or 1)
    args = ap.parse_args(argv)
    if args.all:
        jobs = [(f, float(s), ext_path(f, float(s))) for f in args.families.split(",")
                for s in args.sizes.split(",")]
        run_jobs([(generate, (f, s, p, args, args.seed)) for f, s, p in jobs], args.jobs)
        for _, _, p in jobs:
            print(p)
        return 0
    if not (args.family and args.size_mb and args.out):
        ap.error("give FAMILY SIZE_MB OUT, or --all")
    generate(args.family, args.size_mb, args.out, args, args.seed)
    return 0


def run_jobs(jobs, n):
    """Run generator calls in parallel processes (generation is not timed)."""
    if n <= 1:
        for fn, a in jobs:
            fn(*a)
        return
    import multiprocessing as mp
    with mp.get_context("fork").Pool(n) as pool:
        res = [pool.apply_async(_call, (fn, a)) for fn, a in jobs]
        for r in res:
            r.get()


def _call(fn, a):
    return with_big_stack(fn, *a)


def with_big_stack(fn, *a):
    """Deep terms are printed recursively; give the printer room."""
    sys.setrecursionlimit(1 << 20)
    threading.stack_size(1 << 29)
    box = {}

    def body():
        try:
            box["r"] = fn(*a)
        except BaseException as e:  # re-raised in the caller's thread
            box["e"] = e
    t = threading.Thread(target=body)
    t.start()
    t.join()
    if "e" in box:
        raise box["e"]
    return box.get("r")


if __name__ == "__main__":
    sys.exit(with_big_stack(main))
