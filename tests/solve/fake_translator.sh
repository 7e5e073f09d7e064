#!/bin/sh
# Stands in for tarnwick in the tests of tarnwick-solve: writes its input as the translation.
# Accepts --target cvc5, unless FAKE_NO_TARGET=1, when it fails as a translator that takes
# the option for a file name does.
if [ "$1" = --target ]; then
  if [ "$FAKE_NO_TARGET" = 1 ]; then
    echo "Error opening input file." >&2
    exit 1
  fi
  shift 2
fi
if [ $# -eq 0 ]; then cat; else cat -- "$1"; fi
