"""Delta debugging of a benchmark over its s-expression text.

`reduce(text, keeps)` shrinks a benchmark while `keeps(candidate_text)` stays true: it
drops assumptions and declarations, drops arguments of n-ary applications, and replaces
subterms by one of their own subterms or by a small constant. Candidates need not be
well typed; `keeps` is expected to reject those that do not translate. Steps that remove
more are tried first; the first step that keeps the property is taken and the search
starts again, until no step keeps it or the time is up.
"""
import re
import time

TOKEN = re.compile(r"""\s+|;[^\n]*\n?|(\|[^|]*\||"(?:[^"\\]|\\.)*"|[()]|[^\s()|";]+)""")
BINDERS = ("let", "forall", "exists")
ATTRIBUTES_WITH_TERMS = (":assumption", ":formula")


def parse(text):
    """The benchmark as nested lists of token strings (comments dropped)."""
    stack = [[]]
    for m in TOKEN.finditer(text):
        tok = m.group(1)
        if tok is None:
            continue
        if tok == "(":
            stack.append([])
        elif tok == ")":
            done = stack.pop()
            stack[-1].append(done)
        else:
            stack[-1].append(tok)
    if len(stack) != 1 or len(stack[0]) != 1:
        raise ValueError("unbalanced parentheses")
    return stack[0][0]


def write(tree):
    if isinstance(tree, str):
        return tree
    return "(" + " ".join(write(t) for t in tree) + ")"


def write_benchmark(tree):
    """One attribute a line, as the benchmarks in the test folders are written."""
    head, attrs = tree[:2], tree[2:]
    lines = ["(" + " ".join(head)]
    i = 0
    while i < len(attrs):
        if i + 1 < len(attrs) and not (isinstance(attrs[i + 1], str)
                                       and attrs[i + 1].startswith(":")):
            lines.append(f"  {attrs[i]} {write(attrs[i + 1])}")
            i += 2
        else:
            lines.append(f"  {attrs[i]}")
            i += 1
    return "\n".join(lines) + ")\n"


def attribute_spans(tree):
    """(index of keyword, index after its value) for each attribute of the benchmark."""
    spans = []
    i = 2
    while i < len(tree):
        j = i + 1
        if j < len(tree) and not (isinstance(tree[j], str) and tree[j].startswith(":")):
            j += 1
        spans.append((i, j))
        i = j
    return spans


def is_macro(decl):
    return (isinstance(decl, list) and len(decl) >= 3 and isinstance(decl[1], list)
            and decl[1] and all(isinstance(p, list) and len(p) == 2 and isinstance(p[0], str)
                                for p in decl[1]))


def constants(tree):
    """Names of the constants the benchmark declares (candidates for replacing a term)."""
    out = []
    for i, j in attribute_spans(tree):
        if tree[i] == ":extrafuns" and j - i == 2:
            out += [d[0] for d in tree[i + 1] if isinstance(d, list) and len(d) == 2
                    and isinstance(d[0], str) and not is_macro(d)]
    return out


def term_paths(tree):
    """Paths (index lists) of every term, outermost first."""
    roots = []
    for i, j in attribute_spans(tree):
        if tree[i] in ATTRIBUTES_WITH_TERMS and j - i == 2:
            roots.append([i + 1])
        if tree[i] == ":extrafuns" and j - i == 2:
            for k, d in enumerate(tree[i + 1]):
                if is_macro(d):
                    roots.append([i + 1, k, 2])
    paths = []
    queue = list(roots)
    while queue:
        path = queue.pop(0)
        paths.append(path)
        queue += [path + [k] for k in subterm_positions(get(tree, path))]
    return paths


def subterm_positions(t):
    if isinstance(t, str) or not t:
        return []
    head = t[0]
    if head == "let" and len(t) == 3:
        return [(1, k, 1) for k in range(len(t[1]))] + [2]
    if head in ("forall", "exists") and len(t) == 3:
        return [2]
    if head == "annot":
        return [1]
    if head == "as":
        return []
    return list(range(1, len(t)))


def get(tree, path):
    for k in path:
        if isinstance(k, tuple):
            for step in k:
                tree = tree[step]
        else:
            tree = tree[k]
    return tree


def replaced(tree, path, new):
    """A copy of tree with the node at path replaced (new None removes it from its list)."""
    if not path:
        return new
    k, rest = path[0], path[1:]
    if isinstance(k, tuple):
        return replaced(tree, list(k) + rest, new)
    copy = list(tree)
    if not rest and new is None:
        del copy[k]
    else:
        copy[k] = replaced(tree[k], rest, new)
    return copy


def flatten(path):
    out = []
    for k in path:
        out += list(k) if isinstance(k, tuple) else [k]
    return out


def candidates(tree):
    """Smaller variants of the benchmark, those that remove most first."""
    spans = attribute_spans(tree)
    for i, j in reversed(spans):
        if tree[i] == ":assumption":
            yield tree[:i] + tree[j:]
    formula = [i for i, j in spans if tree[i] == ":formula" and j - i == 2]
    for i in formula:  # a conjunct of the formula
        f = tree[i + 1]
        if isinstance(f, list) and f and f[0] == "and" and len(f) > 2:
            for k in range(1, len(f)):
                yield replaced(tree, [i + 1, k], None)
    for i, j in spans:
        if tree[i] in (":extrafuns", ":extrasorts") and j - i == 2:
            decls = tree[i + 1]
            if len(decls) == 1:
                yield tree[:i] + tree[j:]
            else:
                for k in range(len(decls)):
                    yield replaced(tree, [i + 1, k], None)
    names = constants(tree)
    for path in term_paths(tree):
        node = get(tree, path)
        if isinstance(node, str):
            continue
        for k in subterm_positions(node):
            yield replaced(tree, path, get(node, [k]))
        if node and node[0] == "let" and len(node) == 3 and len(node[1]) > 1:
            for k in range(len(node[1])):
                yield replaced(tree, flatten(path) + [1, k], None)
        if node and node[0] in ("forall", "exists") and len(node) == 3 and len(node[1]) > 1:
            for k in range(len(node[1])):
                yield replaced(tree, flatten(path) + [1, k], None)
        if node and node[0] not in BINDERS + ("annot", "as") and len(node) > 2:
            for k in range(1, len(node)):
                yield replaced(tree, flatten(path) + [k], None)
        for small in ["true", "false", "0", "1"] + names:
            yield replaced(tree, path, small)


def size(tree):
    return 1 if isinstance(tree, str) else 1 + sum(size(t) for t in tree)


def reduce(text, keeps, seconds=300, log=None):
    """The smallest variant found within `seconds` for which keeps(text) holds."""
    tree = parse(text)
    deadline = time.monotonic() + seconds
    tried = set()
    progress = True
    while progress and time.monotonic() < deadline:
        progress = False
        for cand in candidates(tree):
            if time.monotonic() >= deadline:
                break
            cand_text = write_benchmark(cand)
            if cand_text in tried or size(cand) >= size(tree):
                continue
            tried.add(cand_text)
            if keeps(cand_text):
                tree = cand
                progress = True
                if log:
                    log(f"reduced to {size(tree)} nodes")
                break
    return write_benchmark(tree)
