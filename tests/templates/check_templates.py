#!/usr/bin/env python3
"""Checks the axiom templates in resources/smt-backend against what the output needs.

For sample element sorts (a user sort, Int, ReflectedBool, and a set sort as element)
every template is instantiated as the writer does it (each placeholder replaced in
ascending order of its text) and the instance is read as SMT-LIB 1.2 attributes:
  - every name the output requires of the instance is declared exactly once, with the
    argument order and sorts of the theory operation;
  - every declaration sits on one line of its own (the writer reads the names an
    instance declares line by line);
  - every symbol an axiom uses is a variable, a built-in, or declared by the instance
    or by an instance the writer always writes before it (a list instance alone may
    use nothing of the sets: the list logic has none);
  - no two instances of one output declare the same name, and no placeholder is left;
  - every assumption is closed and its parentheses balance.
With --bin-dir holding smt1to2 and cvc5 on the path, one benchmark made of all the
instances is also converted and parsed by cvc5, which checks the sorts of every axiom.
"""
import argparse
import os
import re
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
RESOURCES = os.path.join(HERE, "..", "..", "resources", "smt-backend")
SKIPPED = 77

BUILTINS = {"true", "false", "not", "implies", "and", "or", "xor", "iff", "if_then_else",
            "ite", "=", "distinct", "forall", "exists", "let", "flet", "+", "-", "*", "~",
            "<", "<=", ">", ">=", "Int"}


def read(name):
    with open(os.path.join(RESOURCES, name)) as f:
        return f.read()


def instantiate(text, substitutions):
    for placeholder in sorted(substitutions):
        text = text.replace(placeholder, substitutions[placeholder])
    return text


def tokens(text):
    text = re.sub(r";[^\n]*", " ", text)
    # Annotations such as patterns carry no meaning.
    text = re.sub(r":[\w.]+\s*\{[^}]*\}", " ", text)
    return re.findall(r"\(|\)|[^\s()]+", text)


def parse(text):
    """The instance as a list of items: attribute names and parenthesised values."""
    stack = [[]]
    for tok in tokens(text):
        if tok == "(":
            stack.append([])
        elif tok == ")":
            if len(stack) == 1:
                raise ValueError("unbalanced ')'")
            done = stack.pop()
            stack[-1].append(done)
        else:
            stack[-1].append(tok)
    if len(stack) != 1:
        raise ValueError("unbalanced '('")
    return stack[0]


class Instance:
    def __init__(self, title, text):
        self.title = title
        self.text = text
        self.sorts = []
        self.functions = {}  # name -> (argument sorts, result sort or None for a predicate)
        self.declared = []  # every declared name, repeats included
        self.assumptions = []
        self.problems = []
        self.read()

    def problem(self, message):
        self.problems.append(f"{self.title}: {message}")

    def read(self):
        if re.search(r"<[A-Za-z_]+>", self.text):
            self.problem("placeholder left: " + re.search(r"<[A-Za-z_]+>", self.text).group(0))
        for line in self.text.splitlines():
            stripped = line.strip()
            if stripped.startswith((":extrafuns", ":extrapreds", ":extrasorts")):
                if stripped.count("(") != stripped.count(")"):
                    self.problem("declaration spread over several lines: " + stripped)
        try:
            items = parse(self.text)
        except ValueError as e:
            self.problem(str(e))
            return
        i = 0
        while i < len(items):
            key = items[i]
            value = items[i + 1] if i + 1 < len(items) else None
            i += 2
            if key == ":extrasorts":
                self.sorts += value
                self.declared += value
            elif key in (":extrafuns", ":extrapreds"):
                for entry in value:
                    name, sorts = entry[0], entry[1:]
                    self.declared.append(name)
                    if key == ":extrafuns":
                        self.functions[name] = (tuple(sorts[:-1]), sorts[-1])
                    else:
                        self.functions[name] = (tuple(sorts), None)
            elif key == ":assumption":
                self.assumptions.append(value)
            else:
                self.problem(f"unexpected item {key!r}")
                i -= 1


def symbols(term, bound=frozenset()):
    """Free function symbols and unbound variables of a formula (iteratively)."""
    found, unbound = set(), set()
    work = [(term, bound)]
    while work:
        t, scope = work.pop()
        if isinstance(t, str):
            if t[0] in "?$":
                if t not in scope:
                    unbound.add(t)
            elif not t.isdigit() and t not in BUILTINS:
                found.add(t)
            continue
        head = t[0]
        if head in ("forall", "exists"):
            names = {v[0] for v in t[1:-1]}
            for v in t[1:-1]:
                found.add(v[1]) if v[1] not in BUILTINS else None
            work.append((t[-1], scope | names))
        elif head in ("let", "flet"):
            work.append((t[1][1], scope))
            work.append((t[2], scope | {t[1][0]}))
        else:
            work += [(a, scope) for a in t]
    return found, unbound


def required(kind, s):
    """Names an instance must declare, with (argument sorts, result or None)."""
    if kind == "Set_T":
        T, S = s["<T>"], s["<Set_T>"]
        return S, {f"emptySet_{S}": ((), S), f"insert_{S}": ((T, S), S),
                   f"in_{S}": ((T, S), None), f"subset_{S}": ((S, S), None),
                   f"union_{S}": ((S, S), S), f"inter_{S}": ((S, S), S),
                   f"setminus_{S}": ((S, S), S), f"card_{S}": ((S,), "Int")}
    if kind == "List_T":
        T, L = s["<T>"], s["<List_T>"]
        return L, {f"nil_{L}": ((), L), f"cons_{L}": ((T, L), L), f"head_{L}": ((L,), T),
                   f"tail_{L}": ((L,), L), f"append_{L}": ((L, L), L),
                   f"length_{L}": ((L,), "Int"), f"nth_{L}": (("Int", L), T)}
    if kind == "Map_S_T":
        S, T, M = s["<S>"], s["<T>"], s["<Map_S_T>"]
        SS, ST = s["<Set_S>"], s["<Set_T>"]
        return M, {f"emptyMap_{M}": ((), M), f"apply_{M}": ((M, S), T),
                   f"overwrite_{M}": ((M, S, T), M), f"domain_{M}": ((M,), SS),
                   f"range_{M}": ((M,), ST), f"restrict_{M}": ((M, SS), M),
                   f"subtract_{M}": ((M, SS), M)}
    if kind == "List_Set_T":
        T, L, ST = s["<T>"], s["<List_T>"], s["<Set_T>"]
        return None, {f"inds_{L}": ((L,), "Set_Int"), f"elems_{L}": ((L,), ST)}
    return None, {}


FILES = {"T-embedding": "T-embedding-template.smt", "Set": "Set-template.smt",
         "Set_T": "Set_T-template.smt", "List_T": "List_T-template.smt",
         "Map_S_T": "Map_S_T-template.smt", "List_Set_T": "List_Set_T-template.smt"}


def plan():
    """Instances in the writer's order for one output of the combined logic."""
    out = []
    done = set()

    def add(kind, subs):
        key = (kind, tuple(sorted(subs.items())))
        if key not in done:
            done.add(key)
            out.append((kind, subs))

    def set_of(t):
        add("Set", {})
        add("T-embedding", {"<T>": t})
        add("Set_T", {"<T>": t, "<Set_T>": "Set_" + t})

    for t in ("Elem", "Int", "ReflectedBool", "Set_Int"):
        if t == "Set_Int":
            set_of("Int")
        set_of(t)
    for t in ("Elem", "ReflectedBool", "Int"):
        add("List_T", {"<T>": t, "<List_T>": "List_" + t})
        set_of("Int")
        set_of(t)
        add("List_Set_T", {"<T>": t, "<List_T>": "List_" + t, "<Set_T>": "Set_" + t})
    for s, t in (("Int", "Elem"), ("Elem", "ReflectedBool"), ("ReflectedBool", "Set_Int")):
        set_of(s)
        set_of(t)
        add("Map_S_T", {"<S>": s, "<T>": t, "<Set_S>": "Set_" + s, "<Set_T>": "Set_" + t,
                        "<Map_S_T>": f"Map_{s}_{t}"})
    return out


def prerequisites(kind, subs):
    """Instances the writer always writes before this one, in any logic that has it."""
    if kind == "Set_T":
        return [("Set", {}), ("T-embedding", {"<T>": subs["<T>"]})]
    if kind == "Map_S_T":
        return [("Set_T", {"<T>": subs["<S>"], "<Set_T>": subs["<Set_S>"]}),
                ("Set_T", {"<T>": subs["<T>"], "<Set_T>": subs["<Set_T>"]})]
    if kind == "List_Set_T":
        return [("List_T", {"<T>": subs["<T>"], "<List_T>": subs["<List_T>"]}),
                ("Set_T", {"<T>": "Int", "<Set_T>": "Set_Int"}),
                ("Set_T", {"<T>": subs["<T>"], "<Set_T>": subs["<Set_T>"]})]
    return []


def make(kind, subs):
    title = kind + "".join(f" {k}={v}" for k, v in sorted(subs.items()))
    return Instance(title, instantiate(read(FILES[kind]), subs))


def check_instance(kind, subs, problems):
    inst = make(kind, subs)
    problems += inst.problems
    sort, names = required(kind, subs)
    if sort is not None and inst.sorts.count(sort) != 1:
        problems.append(f"{inst.title}: sort {sort} declared {inst.sorts.count(sort)} times")
    for name, signature in names.items():
        count = inst.declared.count(name)
        if count != 1:
            problems.append(f"{inst.title}: {name} declared {count} times")
        elif inst.functions.get(name) != signature:
            problems.append(f"{inst.title}: {name} has {inst.functions.get(name)}, "
                            f"needs {signature}")
    visible = set(inst.declared) | {"Int"}
    for pkind, psubs in prerequisites(kind, subs):
        visible |= set(make(pkind, psubs).declared)
    for sorts_ in [s for sig in inst.functions.values() for s in sig[0] + (sig[1],)]:
        if sorts_ is not None:
            visible_sort = sorts_ in visible or sorts_ in subs.values()
            if not visible_sort:
                problems.append(f"{inst.title}: sort {sorts_} is declared nowhere")
    for n, axiom in enumerate(inst.assumptions, 1):
        used, unbound = symbols(axiom)
        for name in sorted(used - visible - set(subs.values())):
            problems.append(f"{inst.title}: assumption {n} uses undeclared {name}")
        for var in sorted(unbound):
            problems.append(f"{inst.title}: assumption {n} has the unbound variable {var}")
    return inst


def whole_benchmark(instances):
    lines = ["(benchmark templates", ":logic AUFLIA", ":extrasorts (ReflectedBool)",
             ":extrasorts (Elem)"]
    for inst in instances:
        lines.append(inst.text)
    lines += [":formula", "true", ")"]
    return "\n".join(lines) + "\n"


def check_sorts(text, bin_dir):
    """Converts the benchmark and has cvc5 parse it; returns an error text or None."""
    with tempfile.NamedTemporaryFile("w", suffix=".smt", delete=False) as f:
        f.write(text)
        path = f.name
    try:
        conv = subprocess.run([os.path.join(bin_dir, "smt1to2"), path], capture_output=True,
                              text=True)
        if conv.returncode != 0:
            return "smt1to2: " + conv.stderr.strip()
        parsed = subprocess.run(["cvc5", "--parse-only", "--lang", "smt2"], input=conv.stdout,
                                capture_output=True, text=True)
        if parsed.returncode != 0 or "error" in (parsed.stdout + parsed.stderr):
            return "cvc5: " + (parsed.stdout + parsed.stderr).strip()
        return None
    finally:
        os.unlink(path)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--bin-dir", help="folder with smt1to2, for the sort check by cvc5")
    ap.add_argument("--resources", help="folder of the templates (default: the project's)")
    args = ap.parse_args()
    if args.resources:
        global RESOURCES
        RESOURCES = args.resources
    problems = []
    instances = [check_instance(kind, subs, problems) for kind, subs in plan()]
    owners = {}
    for inst in instances:
        for name in inst.declared:
            if name in owners and owners[name] != inst.title:
                problems.append(f"{name} declared by {owners[name]} and by {inst.title}")
            owners.setdefault(name, inst.title)
    sort_check = "not run"
    if args.bin_dir and os.path.exists(os.path.join(args.bin_dir, "smt1to2")) \
            and shutil.which("cvc5"):
        error = check_sorts(whole_benchmark(instances), args.bin_dir)
        if error:
            problems.append("sort check: " + error)
        sort_check = "run"
    for p in problems:
        print(p)
    print(f"{len(instances)} instances checked, sort check {sort_check}: "
          f"{len(problems)} problems")
    print(f"{0 if problems else 1} passed, {1 if problems else 0} failed")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
