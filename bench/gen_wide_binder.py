#!/usr/bin/env python3
"""One formula whose quantifier binds N variables, each used once.

Usage: gen_wide_binder.py N OUT [--lets]

The body is (and (= x0 xj0) ... (= xN-1 xjN-1)) with j spread over the
variables; with --lets each left side is (let ((y xi)) (+ y 1)), a term let
that let elimination removes, so that every use reaches far down the
environment of the quantifier.
"""

import argparse


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("n", type=int)
    parser.add_argument("out")
    parser.add_argument("--lets", action="store_true")
    args = parser.parse_args()
    n = args.n
    variables = " ".join("(x%d Int)" % i for i in range(n))
    if args.lets:
        left = lambda i: "(let ((y x%d)) (+ y 1))" % i
    else:
        left = lambda i: "x%d" % i
    body = " ".join("(= %s x%d)" % (left(i), (i * 7919) % n) for i in range(n))
    with open(args.out, "w") as out:
        out.write("(benchmark wide\n:logic FiniteSetWithCard\n")
        out.write(":formula (forall (%s) (and %s))\n)\n" % (variables, body))


if __name__ == "__main__":
    main()
