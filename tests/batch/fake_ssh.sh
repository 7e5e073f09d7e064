#!/bin/sh
# Stands in for ssh in GNU parallel's --ssh: runs the command meant for the machine here.
shift
[ "${1:-}" = -- ] && shift
exec sh -c "$*"
