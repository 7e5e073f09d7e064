#!/usr/bin/env python3
"""A benchmark whose size comes from the number of distinct sorts, not terms.

SORTS user sorts U0 ... U(SORTS-1), each with an element, a set of it and one
assumption (in a_i s_i), so the output declares 2*SORTS sorts and instantiates
the set templates SORTS times. Every sort is new when it is first met, so a
writer that keeps its handled sorts in a list scans the whole list each time:
quadratic here, linear with a hashed lookup.

Usage: gen_many_sorts.py SORTS OUT
"""
import sys


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    n, out = int(sys.argv[1]), sys.argv[2]
    with open(out, "w", buffering=1 << 20) as f:
        f.write("(benchmark many_sorts_%d\n:logic FiniteSetWithCard\n" % n)
        block = 1000
        for start in range(0, n, block):
            ids = range(start, min(n, start + block))
            f.write(":extrasorts (%s)\n" % " ".join("(U%d 0)" % i for i in ids))
            f.write(":extrafuns (%s)\n" % " ".join("(a%d U%d) (s%d (Set U%d))" % (i, i, i, i)
                                                     for i in ids))
            for i in ids:
                f.write(":assumption (in a%d s%d)\n" % (i, i))
        f.write(":formula (not (= (card s0) 0))\n)\n")
    return 0


if __name__ == "__main__":
    sys.exit(main())
