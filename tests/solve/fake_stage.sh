#!/bin/sh
# Stands in for one stage of a solver pipeline in the tests of tarnwick-solve, so that a test
# decides in which order the stages end:
#
#   fake_stage.sh DIR NAME STATUS [after OTHER] [out TEXT] [LINE...]
#
# records its process id in DIR/NAME, reads its input to the end, writes TEXT (when given) as
# its output and closes it, writes each LINE to standard error and ends with STATUS. With
# "after OTHER" it ends only once the process recorded in DIR/OTHER is gone. tarnwick-solve
# reaps every stage but the first as soon as it sees it end, so by then it has seen OTHER end
# (OTHER must not be the first stage, which it reaps only when it stops the pipeline).
dir=$1 name=$2 status=$3
shift 3
echo $$ > "$dir/$name.new" && mv "$dir/$name.new" "$dir/$name"
after=
if [ "$1" = after ]; then after=$2; shift 2; fi
cat > /dev/null
if [ "$1" = out ]; then printf '%s\n' "$2"; shift 2; fi
exec >&-
for line in "$@"; do printf '%s\n' "$line" >&2; done
if [ -n "$after" ]; then
  while [ ! -s "$dir/$after" ]; do sleep 0.01; done
  other=$(cat "$dir/$after")
  while kill -0 "$other" 2>/dev/null; do sleep 0.01; done
fi
exit "$status"
