#!/usr/bin/env python3
"""Checks properties of the output on random benchmarks (fixed seeds).

binders  Formulas with quantifiers, lets around formulas and lets inside
         terms, over a small pool of clashing names (x, x_1, ?x, $x,
         preprocVar0, x-y, preproc_x_y, ...). Every variable of the output
         must refer to the binder that its input variable referred to, with
         term lets substituted; names are resolved once as written and once
         without their ? or $, as some readers do.
typing   Formulas of the combined logic that use truth values as data (in
         sets, lists, maps, tuples, function arguments, lets and
         quantifiers). The whole output, template instances included, must
         be a well-sorted benchmark: every sort and symbol declared once,
         formulas and terms each in their own places.

A failing case is printed with its input and output.
"""
import argparse
import os
import random
import re
import subprocess
import sys
import tempfile


def tokens(text):
    return re.findall(r"\(|\)|[^\s()]+", text)


def parse(text):
    stack = [[]]
    for token in tokens(text):
        if token == "(":
            stack.append([])
        elif token == ")":
            done = stack.pop()
            stack[-1].append(done)
        else:
            stack[-1].append(token)
    return stack[0]


def run(program, source, workdir):
    path = os.path.join(workdir, "case.smt")
    with open(path, "w") as f:
        f.write(source)
    result = subprocess.run([program, path], capture_output=True, text=True)
    return result.returncode, result.stdout, result.stderr


# ---------------------------------------------------------------- binders

NAMES = ["x", "y", "x_1", "x_2", "?x", "$x", "preprocVar0", "preprocVar1",
         "preprocVar2", "?preprocVar0", "x-y", "preproc_x_y"]


class BinderCases:
    def __init__(self, rng):
        self.rng = rng

    def formula(self, depth, ints, bools):
        rng = self.rng
        if depth <= 0 or rng.random() < 0.15:
            if bools and rng.random() < 0.4:
                return rng.choice(bools)
            return "(p %s)" % self.term(depth - 1, ints)
        r = rng.random()
        if r < 0.25:
            return "(%s %s %s)" % (rng.choice(["and", "or"]), self.formula(depth - 1, ints, bools),
                                   self.formula(depth - 1, ints, bools))
        if r < 0.5:
            names = [rng.choice(NAMES) for _ in range(rng.randint(1, 3))]
            body = self.formula(depth - 1, ints + names, [b for b in bools if b not in names])
            return "(%s (%s) %s)" % (rng.choice(["forall", "exists"]),
                                     " ".join("(%s Int)" % n for n in names), body)
        if r < 0.85:
            names = rng.sample(NAMES, rng.randint(1, 3))
            bindings, inner_ints, inner_bools = [], list(ints), list(bools)
            for name in names:
                inner_ints = [n for n in inner_ints if n != name]
                inner_bools = [n for n in inner_bools if n != name]
                if rng.random() < 0.5:
                    bindings.append("(%s %s)" % (name, self.term(depth - 1, ints)))
                    inner_ints.append(name)
                else:
                    bindings.append("(%s %s)" % (name, self.formula(depth - 1, ints, bools)))
                    inner_bools.append(name)
            return "(let (%s) %s)" % (" ".join(bindings),
                                      self.formula(depth - 1, inner_ints, inner_bools))
        return "(not %s)" % self.formula(depth - 1, ints, bools)

    def term(self, depth, ints):
        rng = self.rng
        if depth <= 0 or rng.random() < 0.3:
            if ints and rng.random() < 0.8:
                return rng.choice(ints)
            return str(rng.randint(0, 9))
        if rng.random() < 0.25:
            # A let inside a term; the annotation marks it for the checker.
            names = rng.sample(NAMES, rng.randint(1, 2))
            bindings = " ".join("(%s %s)" % (n, self.term(depth - 1, ints)) for n in names)
            body = self.term(depth - 1, [n for n in ints if n not in names] + names)
            return "(annot (let (%s) %s) :term)" % (bindings, body)
        return "(g %s %s)" % (self.term(depth - 1, ints), self.term(depth - 1, ints))


def resolve_input(node, scope, counter, substitutions):
    """The input with every variable replaced by its binder's number:
    lets bind in parallel, term lets are substituted, formula lets become
    one binder per binding."""
    if isinstance(node, str):
        for name, number in reversed(scope):
            if name == node:
                return substitutions.get(number, ("var", number))
        return ("const", node)
    head = node[0]
    if head == "annot":
        let = node[1]
        inner = list(scope)
        for name, bound in let[1]:
            counter[0] += 1
            substitutions[counter[0]] = resolve_input(bound, scope, counter, substitutions)
            inner.append((name, counter[0]))
        return resolve_input(let[2], inner, counter, substitutions)
    if head in ("forall", "exists"):
        inner, numbers = list(scope), []
        for name, _ in node[1]:
            counter[0] += 1
            inner.append((name, counter[0]))
            numbers.append(counter[0])
        return (head, tuple(numbers), resolve_input(node[2], inner, counter, substitutions))
    if head == "let":
        bound = [resolve_input(b[1], scope, counter, substitutions) for b in node[1]]
        inner, numbers = list(scope), []
        for name, _ in node[1]:
            counter[0] += 1
            inner.append((name, counter[0]))
            numbers.append(counter[0])
        result = resolve_input(node[2], inner, counter, substitutions)
        for number, expression in reversed(list(zip(numbers, bound))):
            result = ("let", number, expression, result)
        return result
    return ("app", head) + tuple(resolve_input(a, scope, counter, substitutions) for a in node[1:])


def resolve_output(node, scope, counter, without_sigil):
    key = (lambda n: n[1:] if n[:1] in ("?", "$") else n) if without_sigil else (lambda n: n)
    if isinstance(node, str):
        for name, number in reversed(scope):
            if key(name) == key(node):
                return ("var", number)
        return ("const", node)
    head = node[0]
    if head in ("forall", "exists"):
        inner, numbers = list(scope), []
        for name, _ in node[1:-1]:
            counter[0] += 1
            inner.append((name, counter[0]))
            numbers.append(counter[0])
        return (head, tuple(numbers), resolve_output(node[-1], inner, counter, without_sigil))
    if head in ("let", "flet"):
        name, bound = node[1]
        expression = resolve_output(bound, scope, counter, without_sigil)
        counter[0] += 1
        number = counter[0]
        return ("let", number, expression,
                resolve_output(node[2], scope + [(name, number)], counter, without_sigil))
    return ("app", head) + tuple(resolve_output(a, scope, counter, without_sigil) for a in node[1:])


def same_binding(expected, actual, binders):
    if expected[0] != actual[0]:
        return False
    kind = expected[0]
    if kind == "var":
        return binders.get(expected[1]) == actual[1]
    if kind == "const":
        return expected[1] == actual[1]
    if kind in ("forall", "exists"):
        if len(expected[1]) != len(actual[1]):
            return False
        binders.update(zip(expected[1], actual[1]))
        return same_binding(expected[2], actual[2], binders)
    if kind == "let":
        if not same_binding(expected[2], actual[2], binders):
            return False
        binders[expected[1]] = actual[1]
        return same_binding(expected[3], actual[3], binders)
    return (len(expected) == len(actual) and expected[1] == actual[1] and
            all(same_binding(e, a, binders) for e, a in zip(expected[2:], actual[2:])))


def check_binders(program, rng, cases, workdir):
    generator = BinderCases(rng)
    failures = 0
    for _ in range(cases):
        formula = generator.formula(5, [], [])
        source = ("(benchmark binders\n:logic FiniteSetWithCard\n"
                  ":extrafuns ((g Int Int Int) (p Int Bool))\n:formula %s\n)\n" % formula)
        status, out, err = run(program, source, workdir)
        problem = None
        if status != 0:
            problem = "status %d: %s" % (status, err)
        else:
            lines = out.split("\n")
            printed = lines[lines.index(":formula") + 1]
            expected = resolve_input(parse(formula)[0], [], [0], {})
            for without_sigil in (False, True):
                actual = resolve_output(parse(printed)[0], [], [0], without_sigil)
                if not same_binding(expected, actual, {}):
                    problem = "a variable refers to another binder%s:\n%s" % (
                        " (names without sigils)" if without_sigil else "", printed)
                    break
        if problem:
            failures += 1
            print("binders: %s\ninput: %s\n" % (problem, formula))
    return failures


# ----------------------------------------------------------------- typing

PAIR = "((ind Tuple 2) Bool Int)"
SORTS = ["Int", "Bool", "(Set Bool)", "(Set Int)", "(List Bool)", "(Map Int Bool)",
         "(Map Bool Int)", PAIR, "(Set %s)" % PAIR]
LEAVES = {
    "Int": ["k", "3"], "Bool": ["c", "true", "false"],
    "(Set Bool)": ["sb", "(as emptySet (Set Bool))"], "(Set Int)": ["(as emptySet (Set Int))"],
    "(List Bool)": ["lb", "(as nil (List Bool))"], "(Map Int Bool)": ["mb"],
    "(Map Bool Int)": ["(as emptyMap (Map Bool Int))"], PAIR: ["pr"],
    "(Set %s)" % PAIR: ["rel"],
}
TYPING_DECLARATIONS = (
    "(fb Bool Int) (pb Int Bool) (pbb Bool Bool) (sf Bool (Set Bool)) (c Bool) (k Int) "
    "(sb (Set Bool)) (lb (List Bool)) (mb (Map Int Bool)) (pr %s) (rel (Set %s)) "
    "(mac ((u Bool) (n Int)) (ite u n 0))" % (PAIR, PAIR))
OPERATIONS = {
    "Bool": ["(pb {Int})", "(and {Bool} {Bool})", "(not {Bool})", "(implies {Bool} {Bool})",
             "(xor {Bool} {Bool})", "(in {Bool} {(Set Bool)})", "(apply {(Map Int Bool)} {Int})",
             "(head {(List Bool)})", "(nth {Int} {(List Bool)})", "(pbb {Bool})",
             "(subset {(Set Bool)} {(Set Bool)})", "((ind project 2 1) {%s})" % PAIR,
             "(in {%s} {(Set %s)})" % (PAIR, PAIR), "(distinct {Bool})"],
    "Int": ["(fb {Bool})", "(card {(Set Bool)})", "(length {(List Bool)})", "(+ {Int} {Int})",
            "(apply {(Map Bool Int)} {Bool})", "((ind project 2 2) {%s})" % PAIR,
            "(mac {Bool} {Int})"],
    "(Set Bool)": ["(insert {Bool} {(Set Bool)})", "(union {(Set Bool)} {(Set Bool)})",
                   "(elems {(List Bool)})", "(range {(Map Int Bool)})",
                   "(domain {(Map Bool Int)})", "(sf {Bool})"],
    "(Set Int)": ["(inds {(List Bool)})", "(insert {Int} {(Set Int)})"],
    "(List Bool)": ["(cons {Bool} {(List Bool)})", "(tail {(List Bool)})"],
    "(Map Int Bool)": ["(overwrite {(Map Int Bool)} {Int} {Bool})"],
    "(Map Bool Int)": ["(overwrite {(Map Bool Int)} {Bool} {Int})"],
    PAIR: ["((ind tuple 2) {Bool} {Int})"],
    "(Set %s)" % PAIR: ["((ind product 2) {(Set Bool)} {(Set Int)})"],
}
BOUND_NAMES = ["b", "x", "s", "preprocVar0"]


class TypingCases:
    def __init__(self, rng):
        self.rng = rng

    def bound_sort(self):
        # Truth values bound by lets and quantifiers are where reflection
        # has most to do.
        return "Bool" if self.rng.random() < 0.4 else self.rng.choice(SORTS)

    def expression(self, sort, depth, scope):
        rng = self.rng
        variables = [n for n, s in scope.items() if s == sort]
        if variables and rng.random() < 0.3:
            return rng.choice(variables)
        if depth <= 0 or rng.random() < 0.1:
            if variables and rng.random() < 0.5:
                return rng.choice(variables)
            return rng.choice(LEAVES[sort])
        choice = rng.random()
        if choice < 0.1:
            return "(ite %s %s %s)" % (self.expression("Bool", depth - 1, scope),
                                       self.expression(sort, depth - 1, scope),
                                       self.expression(sort, depth - 1, scope))
        if choice < 0.2:
            name, bound_sort = rng.choice(BOUND_NAMES), self.bound_sort()
            inner = dict(scope)
            inner[name] = bound_sort
            return "(let ((%s %s)) %s)" % (name, self.expression(bound_sort, depth - 1, scope),
                                          self.expression(sort, depth - 1, inner))
        if sort == "Bool" and choice < 0.35:
            name, bound_sort = rng.choice(BOUND_NAMES), self.bound_sort()
            inner = dict(scope)
            inner[name] = bound_sort
            return "(%s ((%s %s)) %s)" % (rng.choice(["forall", "exists"]), name, bound_sort,
                                          self.expression("Bool", depth - 1, inner))
        if sort == "Bool" and choice < 0.5:
            operand = rng.choice(SORTS)
            return "(%s %s %s)" % (rng.choice(["=", "distinct"]),
                                   self.expression(operand, depth - 1, scope),
                                   self.expression(operand, depth - 1, scope))
        template = rng.choice(OPERATIONS[sort])
        return re.sub(r"\{([^}]*)\}",
                      lambda m: self.expression(m.group(1), depth - 1, scope), template)


class IllTyped(Exception):
    pass


class OutputChecker:
    """Sorts, symbols and the formula/term distinction of one output."""

    def __init__(self):
        self.sorts = {"Int"}
        self.functions = {}
        self.predicates = {}

    def declare(self, table, entry):
        name = entry[0]
        if name in self.functions or name in self.predicates:
            raise IllTyped("%s is declared twice" % name)
        for sort in entry[1:]:
            if sort not in self.sorts:
                raise IllTyped("the sort %s of %s is not declared" % (sort, name))
        table[name] = entry[1:]

    def term(self, node, scope):
        if isinstance(node, str):
            if node.isdigit():
                return "Int"
            if node.startswith("?"):
                if node not in scope:
                    raise IllTyped("unbound term variable " + node)
                return scope[node]
            if len(self.functions.get(node, ())) == 1:
                return self.functions[node][0]
            raise IllTyped("%s is not a term" % node)
        head, args = node[0], node[1:]
        if head == "ite":
            self.formula(args[0], scope)
            sorts = {self.term(a, scope) for a in args[1:]}
            if len(args) != 3 or len(sorts) != 1:
                raise IllTyped("ite over different sorts")
            return sorts.pop()
        if head in ("+", "-", "*", "~"):
            if [self.term(a, scope) for a in args] != ["Int"] * (1 if head == "~" else 2):
                raise IllTyped("arithmetic over non-integers")
            return "Int"
        signature = self.functions.get(head)
        if signature is None or len(signature) != len(args) + 1 or not args:
            raise IllTyped("%s applied to %d arguments" % (head, len(args)))
        for arg, sort in zip(args, signature):
            if self.term(arg, scope) != sort:
                raise IllTyped("an argument of %s is not of sort %s" % (head, sort))
        return signature[-1]

    def formula(self, node, scope):
        if isinstance(node, str):
            if node in ("true", "false") or self.predicates.get(node) == []:
                return
            if node.startswith("$") and scope.get(node) == "formula":
                return
            raise IllTyped("%s is not a formula" % node)
        head, args = node[0], node[1:]
        if head in ("and", "or", "xor", "not", "implies", "iff", "if_then_else"):
            if (head == "not" and len(args) != 1) or (head in ("implies", "iff") and len(args) != 2):
                raise IllTyped("%s with %d arguments" % (head, len(args)))
            for arg in args:
                self.formula(arg, scope)
        elif head in ("=", "distinct"):
            if len(args) < 2 or len({self.term(a, scope) for a in args}) != 1:
                raise IllTyped("%s over different sorts or too few terms" % head)
        elif head in ("<", "<=", ">", ">="):
            if [self.term(a, scope) for a in args] != ["Int", "Int"]:
                raise IllTyped("comparison of non-integers")
        elif head in ("forall", "exists"):
            inner = dict(scope)
            for name, sort in args[:-1]:
                if sort not in self.sorts:
                    raise IllTyped("the sort %s of %s is not declared" % (sort, name))
                inner = {n: s for n, s in inner.items() if n[1:] != name[1:]}
                inner[name] = sort
            self.formula(args[-1], inner)
        elif head in ("let", "flet"):
            name, bound = args[0]
            if head == "let":
                kind = self.term(bound, scope)
            else:
                self.formula(bound, scope)
                kind = "formula"
            inner = {n: s for n, s in scope.items() if n[1:] != name[1:]}
            inner[name] = kind
            self.formula(args[1], inner)
        else:
            signature = self.predicates.get(head)
            if signature is None or len(signature) != len(args) or not args:
                raise IllTyped("%s is not a predicate of %d arguments" % (head, len(args)))
            for arg, sort in zip(args, signature):
                if self.term(arg, scope) != sort:
                    raise IllTyped("an argument of %s is not of sort %s" % (head, sort))

    def benchmark(self, text):
        text = re.sub(r":pat\s*\{[^}]*\}", "", text)  # patterns of template axioms
        text = re.sub(r"\{[^}]*\}", "", text)
        text = "\n".join(line.split(";")[0] for line in text.split("\n"))
        top = parse(text)[0]
        attributes = top[2:]
        i = 0
        while i < len(attributes):
            key = attributes[i]
            if key == ":note":
                i += 1
                continue
            value = attributes[i + 1]
            if key == ":extrasorts":
                for sort in value:
                    if sort in self.sorts:
                        raise IllTyped("the sort %s is declared twice" % sort)
                    self.sorts.add(sort)
            elif key == ":extrafuns":
                for entry in value:
                    self.declare(self.functions, entry)
            elif key == ":extrapreds":
                for entry in value:
                    self.declare(self.predicates, entry)
            elif key in (":assumption", ":formula"):
                self.formula(value, {})
            elif key != ":logic":
                raise IllTyped("unexpected attribute %s" % key)
            i += 2


def check_typing(program, rng, cases, workdir):
    generator = TypingCases(rng)
    failures = 0
    for _ in range(cases):
        formula = generator.expression("Bool", rng.randint(2, 5), {})
        source = ("(benchmark typing\n:logic LRM\n:extrafuns (%s)\n:formula %s\n)\n"
                  % (TYPING_DECLARATIONS, formula))
        status, out, err = run(program, source, workdir)
        problem = None
        if status != 0:
            problem = "status %d: %s" % (status, err)
        else:
            try:
                OutputChecker().benchmark(out)
            except IllTyped as error:
                problem = "%s\noutput formula: %s" % (error, out.split(":formula\n")[-1])
        if problem:
            failures += 1
            print("typing: %s\ninput: %s\n" % (problem, formula))
    return failures


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--bin-dir", required=True)
    ap.add_argument("--cases", type=int, default=250)
    ap.add_argument("--seed", type=int, default=1)
    args = ap.parse_args()
    program = os.path.join(os.path.abspath(args.bin_dir), "tarnwick")
    failures = 0
    with tempfile.TemporaryDirectory() as workdir:
        failures += check_binders(program, random.Random(args.seed), args.cases, workdir)
        failures += check_typing(program, random.Random(args.seed), args.cases, workdir)
    total = 2 * args.cases
    print("%d passed, %d failed" % (total - failures, failures))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
