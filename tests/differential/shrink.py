"""Reduction of a generated benchmark that keeps the status the generator knows.

A planted benchmark stays sat as long as every atom left is true in its model, so atoms
may be dropped and subterms replaced by smaller terms of the same sort (a subterm, a
declared constant, a literal) when the model still makes every atom true. A law benchmark
stays unsat as long as its negated law is kept whole, so only the other atoms are dropped.
Declarations nothing refers to any more are dropped at the end.
"""
import copy
import time

import sorts
import terms
from sorts import BOOL, INT, NotEvaluable
from terms import Term

FLEXIBLE = {"and", "or", "xor", "plus", "times", "eq", "distinct", "lt", "le", "gt", "ge",
            "union", "inter", "setminus", "append", "subset"}


def positions(t):
    """Paths to every subterm, outermost first; a step is ('arg', i) or ('bind', i)."""
    out = []
    queue = [[]]
    while queue:
        path = queue.pop(0)
        out.append(path)
        node = at(t, path)
        queue += [path + [("arg", i)] for i in range(len(node.args))]
        if node.kind == "let":
            queue += [path + [("bind", i)] for i in range(len(node.binds))]
    return out


def at(t, path):
    for kind, i in path:
        t = t.args[i] if kind == "arg" else t.binds[i][1]
    return t


def replaced(t, path, new):
    if not path:
        return new
    (kind, i), rest = path[0], path[1:]
    c = copy.copy(t)
    if kind == "arg":
        c.args = list(t.args)
        c.args[i] = replaced(t.args[i], rest, new)
    else:
        c.binds = list(t.binds)
        c.binds[i] = (t.binds[i][0], replaced(t.binds[i][1], rest, new))
    return c


def smaller_terms(node, decls):
    """Terms of the node's sort that could stand in its place, smallest last."""
    out = [a for a in node.args if a.sort == node.sort]
    if node.kind == "let":
        out += [v for _, v in node.binds if v.sort == node.sort]
    if node.kind == "app" and node.op in FLEXIBLE and len(node.args) > 2:
        for i in range(len(node.args)):
            c = copy.copy(node)
            c.args = node.args[:i] + node.args[i + 1:]
            out.append(c)
    out += [terms.const(n, s) for n, s in decls.constants if s == node.sort]
    s = node.sort
    if s == INT:
        out += [terms.num(0), terms.num(1)]
    elif s == BOOL:
        out += [terms.const("true", BOOL, "true"), terms.const("false", BOOL, "false")]
    elif sorts.is_set(s):
        out.append(terms.const("emptySet", s, "emptySet", cast=True))
    elif sorts.is_list(s):
        out.append(terms.const("nil", s, "nil", cast=True))
    elif sorts.is_map(s):
        out.append(terms.const("emptyMap", s, "emptyMap", cast=True))
    return out


def size(t):
    return 1 + sum(size(a) for a in t.args) + sum(size(v) for _, v in t.binds
                                                  if isinstance(v, Term))


def all_true(model, atoms):
    try:
        return all(model.evaluate(t) is True for t, _ in atoms)
    except (NotEvaluable, KeyError):  # KeyError: a variable lost its binder
        return False


def reduce(bench, keeps, seconds):
    """(comment lines, text) of the smallest variant found; keeps(text) must stay true."""
    deadline = time.monotonic() + seconds
    atoms = list(bench.atoms)
    law = bench.atoms[bench.law] if bench.law is not None else None
    decls = bench.decls

    def text(a, d=None):
        return bench.text(atoms=a, decls=d, comment=False)

    k = 0
    while k < len(atoms) and time.monotonic() < deadline:
        if atoms[k] is law:
            k += 1
            continue
        trial = atoms[:k] + atoms[k + 1:]
        if keeps(text(trial)):
            atoms = trial
        else:
            k += 1
    if bench.kind == "planted":
        progress = True
        while progress and time.monotonic() < deadline:
            progress = False
            for a, (t, where) in enumerate(atoms):
                for path in positions(t):
                    node = at(t, path)
                    for new in smaller_terms(node, decls):
                        if time.monotonic() >= deadline or size(new) >= size(node):
                            continue
                        trial = list(atoms)
                        trial[a] = (replaced(t, path, new), where)
                        if all_true(bench.model, trial) and keeps(text(trial)):
                            atoms = trial
                            progress = True
                            break
                    if progress:
                        break
                if progress:
                    break
    pruned = prune(decls, atoms)
    if keeps(text(atoms, pruned)):
        decls = pruned
    return bench.comment(decls), bench.text(with_status=True, atoms=atoms, decls=decls,
                                            comment=False)


def names_in(t, out):
    if t.kind in ("const", "app"):
        out.add(t.name)
    for a in t.args:
        names_in(a, out)
    for _, v in t.binds:
        if isinstance(v, Term):
            names_in(v, out)


def sort_names(s, out):
    """Adds the declared sort names in s to out, and s with every sort inside it."""
    out.add(s)
    if s[0] in ("U", "App"):
        out.add(s[1])
    for c in sorts.components(s):
        sort_names(c, out)


def prune(decls, atoms):
    """The declarations that the atoms need, directly or through macros."""
    used = set()
    for t, _ in atoms:
        names_in(t, used)
    for name, _, body in reversed(decls.macros):
        if name in used:
            names_in(body, used)
    d = copy.copy(decls)
    d.constants = [(n, s) for n, s in decls.constants if n in used]
    d.functions = [f for f in decls.functions if f[0] in used]
    d.macros = [m for m in decls.macros if m[0] in used]
    needed = set()
    for _, s in d.constants:
        sort_names(s, needed)
    for _, args, r in d.functions:
        for s in args + [r]:
            sort_names(s, needed)
    for _, params, body in d.macros:
        for _, s in params:
            sort_names(s, needed)
        collect_sorts(body, needed)
    for t, _ in atoms:
        collect_sorts(t, needed)
    d.sorts = [n for n in decls.sorts if n in needed]
    d.constructors = [(n, k) for n, k in decls.constructors if n in needed]
    declared = d.sorts + [n for n, _ in d.constructors]
    # A synonym of a sort that nothing has any more would only be printed.
    d.synonyms = {s: n for s, n in decls.synonyms.items()
                  if s in needed and all_in(s, declared)}
    return d


def collect_sorts(t, out):
    sort_names(t.sort, out)
    for a in t.args:
        collect_sorts(a, out)
    for _, v in t.binds:
        if isinstance(v, Term):
            collect_sorts(v, out)
        else:
            sort_names(v, out)


def all_in(s, declared):
    names = set()
    sort_names(s, names)
    return {n for n in names if isinstance(n, str)} <= set(declared)
