#!/usr/bin/env python3
"""The benchmarks of gen.py, content for content, as plain SMT-LIB 1.2
(logic AUFLIA) and as SMT-LIB 2.6 scripts: roughly what the pre-processor
writes.  Every collection sort is an uninterpreted sort spelled as one
identifier (Set_U0, Map_U0_Int, Tuple_2_U0_Int), every theory operation an
uninterpreted function named after the sort it works on (in_Set_U0), bound
variables are ?x (and $b for formula lets), term lets are substituted away
in SMT-LIB 1.2 (it has lets around formulas only) and kept in SMT-LIB 2.6.
A few axioms per sort stand in for the template instances; an SMT-LIB 2.6
script ends with (exit) and has no (check-sat), so a solver only reads it.

The stream of assumptions is the one gen.py makes with the same seed, and
it is cut where gen.py's extended-language file reaches SIZE_MB, so the
three files of one family and size say the same thing.

Usage:
  gen_smt12.py FAMILY SIZE_MB OUT_PREFIX    writes OUT_PREFIX.smt and .smt2
  gen_smt12.py --all [--sizes 1,3,10,30,100] [--families sets,lrm,flat]
                                            the matrix under $BENCH_DATA
"""

import argparse
import os
import sys

sys.dont_write_bytecode = True  # keep the bench folder free of generated files
import gen  # noqa: E402
from gen import BOOL, INT, SET, app, sort_id, sort_of

LEFT = {"union", "inter", "setminus", "append"}    # binary after expansion
RIGHT = {"insert", "cons"}
KEY_APP = {"emptySet", "insert", "union", "inter", "setminus", "nil", "cons", "append",
           "emptyMap", "overwrite", "restrict", "subtract"}
KEY_LAST = {"in", "subset", "card", "head", "tail", "length", "nth"}
KEY_FIRST = {"apply", "domain", "range", "inds", "elems"}


def theory_name(op, args, sort):
    """The output name of a theory operation: the operation and the
    identifier of the collection sort it works on."""
    if op in KEY_APP:
        return op + "_" + sort_id(sort)
    if op in KEY_LAST:
        return op + "_" + sort_id(sort_of(args[-1]))
    if op in KEY_FIRST:
        return op + "_" + sort_id(sort_of(args[0]))
    if op == "tuple":
        return "tuple_2_" + sort_id(sort)
    if op == "project1":
        return "project_2_1_" + sort_id(sort_of(args[0]))
    if op == "project2":
        return "project_2_2_" + sort_id(sort_of(args[0]))
    if op == "product":
        return "product_2_" + sort_id(sort)
    raise KeyError(op)


def binarise(t):
    """(insert a b s) -> (insert a (insert b s)); (union a b c) -> (union (union a b) c)."""
    op, args, s = t[1], t[2], t[3]
    if op in RIGHT and len(args) > 2:
        e = args[-1]
        for a in reversed(args[:-1]):
            e = app(op, [a, e], s)
        return e
    if op in LEFT and len(args) > 2:
        e = args[0]
        for a in args[1:]:
            e = app(op, [e, a], s)
        return e
    return t


def base(name):
    return name[1:] if name.startswith("?") else name


class Smt1Printer:
    """SMT-LIB 1.2 terms and formulas.  env is a stack of (name, entry):
    entry is the printed variable, or (term, env depth) for a let that is
    substituted; a substituted term is printed in the scope it came from."""

    def __init__(self):
        self.env = []

    def lookup(self, name, limit):
        env = self.env
        for i in range(limit - 1, -1, -1):
            if env[i][0] == name:
                return env[i][1]
        raise KeyError(name)

    def write(self, t, out, limit=None):
        if limit is None:
            limit = len(self.env)
        k = t[0]
        if k == "c":
            out.append(t[1])
        elif k == "v":
            e = self.lookup(t[1], limit)
            if isinstance(e, str):
                out.append(e)
            else:
                self.write(e[0], out, e[1])
        elif k == "a":
            t = binarise(t)
            op, args = t[1], t[2]
            if op in gen.THEORY_OPS:
                name = theory_name(op, args, t[3])
            elif op == "=" and sort_of(args[0]) == BOOL:
                name = "iff"
            else:
                name = op
            if not args:
                out.append(name)
                return
            out.append("(" + name)
            for a in args:
                out.append(" ")
                self.write(a, out, limit)
            out.append(")")
        elif k == "q":
            saved = self.env[limit:]
            del self.env[limit:]
            out.append("(%s %s " % (t[1], " ".join("(?%s %s)" % (base(n), sort_id(s)) for n, s in t[2])))
            for n, _ in t[2]:
                self.env.append((n, "?" + base(n)))
            self.write(t[3], out)
            del self.env[limit:]
            self.env.extend(saved)
            out.append(")")
        elif k == "l":
            saved = self.env[limit:]
            del self.env[limit:]
            if t[3] == BOOL:            # a let around a formula stays
                for n, v in t[1]:
                    if sort_of(v) == BOOL:
                        out.append("(flet ($%s " % base(n))
                    else:
                        out.append("(let (?%s " % base(n))
                    self.write(v, out, limit)
                    out.append(") ")
                for n, v in t[1]:
                    self.env.append((n, ("$" if sort_of(v) == BOOL else "?") + base(n)))
                self.write(t[2], out)
                out.append(")" * len(t[1]))
            else:                       # a let around a term is substituted
                for n, v in t[1]:
                    self.env.append((n, (v, limit)))
                self.write(t[2], out)
            del self.env[limit:]
            self.env.extend(saved)
        else:
            self.write(t[1], out, limit)


class Smt2Printer:
    def write(self, t, out):
        k = t[0]
        if k == "c":
            out.append(t[1])
        elif k == "v":
            out.append(base(t[1]))
        elif k == "a":
            t = binarise(t)
            op, args = t[1], t[2]
            if op in gen.THEORY_OPS:
                name = theory_name(op, args, t[3])
            elif op == "implies":
                name = "=>"
            else:
                name = op
            if not args:
                out.append(name)
                return
            out.append("(" + name)
            for a in args:
                out.append(" ")
                self.write(a, out)
            out.append(")")
        elif k == "q":
            out.append("(%s (%s) " % (t[1], " ".join("(%s %s)" % (base(n), sort_id(s)) for n, s in t[2])))
            self.write(t[3], out)
            out.append(")")
        elif k == "l":
            out.append("(let (")
            out.append(" ".join("(%s %s)" % (base(n), self.text(v)) for n, v in t[1]))
            out.append(") ")
            self.write(t[2], out)
            out.append(")")
        else:
            self.write(t[1], out)

    def text(self, t):
        o = []
        self.write(t, o)
        return "".join(o)


# ------------------------------------------------------------ signatures
def theory_signature(universe):
    """(name, arg sorts, result sort) of every theory instance over the
    universe of sorts, and a few axioms per sort as terms."""
    funs, axioms = [], []
    uni = set(universe)

    def v(n, s):
        return ("v", n, s)

    for s in universe:
        k = s[0]
        if k == "Set":
            t = s[1]
            n = sort_id(s)
            funs += [("emptySet_" + n, [], s), ("insert_" + n, [t, s], s), ("in_" + n, [t, s], BOOL),
                     ("subset_" + n, [s, s], BOOL), ("union_" + n, [s, s], s), ("inter_" + n, [s, s], s),
                     ("setminus_" + n, [s, s], s), ("card_" + n, [s], INT)]
            if t[0] == "Tuple" and SET(t[1]) in uni and SET(t[2]) in uni:
                funs.append(("product_2_" + n, [SET(t[1]), SET(t[2])], s))
            x, y, z = v("x", t), v("y", t), v("s", s)
            axioms += [
                ("q", "forall", [("x", t)], app("not", [app("in", [x, app("emptySet", [], s)], BOOL)], BOOL)),
                ("q", "forall", [("x", t), ("y", t), ("s", s)],
                 app("=", [app("in", [x, app("insert", [y, z], s)], BOOL),
                           app("or", [app("=", [x, y], BOOL), app("in", [x, z], BOOL)], BOOL)], BOOL)),
                ("q", "forall", [("s", s)], app(">=", [app("card", [z], INT), ("c", "0", INT)], BOOL))]
        elif k == "List":
            t = s[1]
            n = sort_id(s)
            funs += [("nil_" + n, [], s), ("cons_" + n, [t, s], s), ("head_" + n, [s], t),
                     ("tail_" + n, [s], s), ("append_" + n, [s, s], s), ("length_" + n, [s], INT),
                     ("nth_" + n, [INT, s], t)]
            if SET(INT) in uni and SET(t) in uni:
                funs += [("inds_" + n, [s], SET(INT)), ("elems_" + n, [s], SET(t))]
            x, l = v("x", t), v("l", s)
            axioms += [
                ("q", "forall", [("x", t), ("l", s)], app("=", [app("head", [app("cons", [x, l], s)], t), x], BOOL)),
                ("q", "forall", [("l", s)], app(">=", [app("length", [l], INT), ("c", "0", INT)], BOOL))]
        elif k == "Map":
            a, b = s[1], s[2]
            n = sort_id(s)
            funs += [("emptyMap_" + n, [], s), ("apply_" + n, [s, a], b), ("overwrite_" + n, [s, a, b], s),
                     ("domain_" + n, [s], SET(a)), ("range_" + n, [s], SET(b)),
                     ("restrict_" + n, [s, SET(a)], s), ("subtract_" + n, [s, SET(a)], s)]
            m, x, y = v("m", s), v("x", a), v("y", b)
            axioms.append(("q", "forall", [("m", s), ("x", a), ("y", b)],
                           app("=", [app("apply", [app("overwrite", [m, x, y], s), x], b), y], BOOL)))
        elif k == "Tuple":
            a, b = s[1], s[2]
            n = sort_id(s)
            funs += [("tuple_2_" + n, [a, b], s), ("project_2_1_" + n, [s], a), ("project_2_2_" + n, [s], b)]
            x, y = v("x", a), v("y", b)
            axioms.append(("q", "forall", [("x", a), ("y", b)],
                           app("=", [app("project1", [app("tuple", [x, y], s)], a), x], BOOL)))
    return funs, axioms


REFLECT_SMT1 = (":extrasorts (ReflectedBool)\n"
                ":extrafuns ((reflectedTrue ReflectedBool))\n"
                ":extrafuns ((reflectedFalse ReflectedBool))\n")
REFLECT_AX_SMT1 = (":assumption (not (= reflectedTrue reflectedFalse))\n"
                   ":assumption (forall (?b ReflectedBool) (or (= ?b reflectedTrue) (= ?b reflectedFalse)))\n")
REFLECT_SMT2 = ("(declare-sort ReflectedBool 0)\n"
                "(declare-fun reflectedTrue () ReflectedBool)\n"
                "(declare-fun reflectedFalse () ReflectedBool)\n"
                "(assert (not (= reflectedTrue reflectedFalse)))\n"
                "(assert (forall ((b ReflectedBool)) (or (= b reflectedTrue) (= b reflectedFalse))))\n")


BINARY_AND = False   # --binary-and: write the flat formula as nested binary ands


def macro_axiom(d):
    """for all params: (= (m params) body)"""
    params = [("v", n, s) for n, s in d.params]
    return ("q", "forall", list(d.params), app("=", [app(d.name, params, d.result), d.body], BOOL))


class Smt1Writer:
    def __init__(self, g, out):
        self.g, self.out, self.p = g, out, Smt1Printer()
        self.flat_open = False

    def term(self, t):
        o = []
        self.p.env = []
        self.p.write(t, o)
        return "".join(o)

    def header(self, name):
        w = self.out.write
        uni = self.g.universe()
        w("(benchmark %s\n:logic AUFLIA\n" % name)
        w(REFLECT_SMT1)
        w(":extrasorts (%s)\n" % " ".join(sort_id(s) for s in uni))
        funs, axioms = theory_signature(uni)
        for f in funs:
            self.declare(*f)
        w(REFLECT_AX_SMT1)
        for a in axioms:
            w(":assumption %s\n" % self.term(a))

    def declare(self, name, args, result):
        if result == BOOL:
            self.out.write(":extrapreds ((%s))\n" % " ".join([name] + [sort_id(a) for a in args]))
        else:
            self.out.write(":extrafuns ((%s))\n" % " ".join([name] + [sort_id(a) for a in args] + [sort_id(result)]))

    def event(self, ev):
        kind, x = ev
        if kind == "decls":
            for d in x:
                self.declare(d.name, d.args, d.result)
                if d.params is not None:
                    self.out.write(":assumption %s\n" % self.term(macro_axiom(d)))
        elif kind == "assume":
            self.out.write(":assumption %s\n" % self.term(x))
        elif kind == "element":
            if BINARY_AND:
                # the pre-processor's own shape: (and (and (and e1 e2) e3) e4)
                if not self.flat_open:
                    self.out.write(":formula " + "(and " * (self.g.flat_count - 1) + self.term(x))
                else:
                    self.out.write(" " + self.term(x) + ")")
            else:
                self.out.write((" " if self.flat_open else ":formula (and ") + self.term(x))
            self.flat_open = True

    def footer(self, formula):
        if self.flat_open:
            self.out.write(("" if BINARY_AND else ")") + "\n)\n")
        else:
            self.out.write(":formula %s\n)\n" % self.term(formula))


class Smt2Writer:
    def __init__(self, g, out):
        self.g, self.out, self.p = g, out, Smt2Printer()
        self.flat_open = False

    def term(self, t):
        o = []
        self.p.write(t, o)
        return "".join(o)

    def header(self, name):
        w = self.out.write
        uni = self.g.universe()
        w("; %s\n(set-logic AUFLIA)\n" % name)
        for s in [("ReflectedBool",)] + uni:
            if s != ("ReflectedBool",):
                w("(declare-sort %s 0)\n" % sort_id(s))
        w(REFLECT_SMT2)
        funs, axioms = theory_signature(uni)
        for f in funs:
            self.declare(*f)
        for a in axioms:
            w("(assert %s)\n" % self.term(a))

    def declare(self, name, args, result):
        self.out.write("(declare-fun %s (%s) %s)\n" % (name, " ".join(sort_id(a) for a in args), sort_id(result)))

    def event(self, ev):
        kind, x = ev
        if kind == "decls":
            for d in x:
                self.declare(d.name, d.args, d.result)
                if d.params is not None:
                    self.out.write("(assert %s)\n" % self.term(macro_axiom(d)))
        elif kind == "assume":
            self.out.write("(assert %s)\n" % self.term(x))
        elif kind == "element":
            if BINARY_AND:
                if not self.flat_open:
                    self.out.write("(assert " + "(and " * (self.g.flat_count - 1) + self.term(x))
                else:
                    self.out.write(" " + self.term(x) + ")")
            else:
                self.out.write((" " if self.flat_open else "(assert (and ") + self.term(x))
            self.flat_open = True

    def footer(self, formula):
        if self.flat_open:
            self.out.write(("" if BINARY_AND else ")") + ")\n(exit)\n")
        else:
            self.out.write("(assert %s)\n(exit)\n" % self.term(formula))


def generate(family, size_mb, prefix, args, seed=1, with_ext=False):
    """Write prefix.smt and prefix.smt2 (and prefix.ext.smt if asked)."""
    files = [open(prefix + ".smt", "w", buffering=1 << 20), open(prefix + ".smt2", "w", buffering=1 << 20)]
    ext = open(prefix + ".ext.smt", "w", buffering=1 << 20) if with_ext else None
    try:
        def make(g):
            return [gen.ExtWriter(g, gen.CountingFile(ext)),
                    Smt1Writer(g, files[0]), Smt2Writer(g, files[1])]
        gen.run_stream(family, size_mb, make, args, seed)
    finally:
        for f in files + ([ext] if ext else []):
            f.close()
    return prefix


def prefix_for(family, size_mb, d=None):
    return os.path.join(d or gen.data_dir(), "%s-%gMB" % (family, size_mb))


def main(argv=None):
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("family", nargs="?", choices=gen.FAMILIES)
    ap.add_argument("size_mb", nargs="?", type=float)
    ap.add_argument("prefix", nargs="?")
    ap.add_argument("--all", action="store_true")
    ap.add_argument("--sizes", default=",".join(str(s) for s in gen.DEFAULT_SIZES))
    ap.add_argument("--families", default="sets,lrm,flat")
    ap.add_argument("--depth", type=int, default=1000)
    ap.add_argument("--chain", type=int, default=1000)
    ap.add_argument("--seed", type=int, default=1)
    ap.add_argument("--with-ext", action="store_true", help="also write the extended-language file")
    ap.add_argument("--binary-and", action="store_true",
                    help="flat family: nest the formula as binary ands, as the pre-processor writes it")
    ap.add_argument("--jobs", type=int, default=os.cpu_count() or 1)
    args = ap.parse_args(argv)
    global BINARY_AND
    BINARY_AND = args.binary_and
    if args.all:
        jobs = [(f, float(s), prefix_for(f, float(s))) for f in args.families.split(",")
                for s in args.sizes.split(",")]
        gen.run_jobs([(generate, (f, s, p, args, args.seed, args.with_ext)) for f, s, p in jobs], args.jobs)
        for _, _, p in jobs:
            print(p + ".smt", p + ".smt2")
        return 0
    if not (args.family and args.size_mb and args.prefix):
        ap.error("give FAMILY SIZE_MB OUT_PREFIX, or --all")
    generate(args.family, args.size_mb, args.prefix, args, args.seed, args.with_ext)
    return 0


if __name__ == "__main__":
    sys.exit(gen.with_big_stack(main))
