#!/usr/bin/env bash
# Installs the build into a scratch prefix and checks the layout packagers
# expect (programs in bin/, templates in share/tarnwick/, guides in
# share/doc/tarnwick/); then moves the prefix elsewhere and runs the installed
# programs through a link in another folder and by the search path: the
# templates must be found wherever the prefix ends up, and the batch script
# must find the programs beside itself.
set -euo pipefail
build=$1
example=$2
source=$(cd "$(dirname "$0")/../.." && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cmake --install "$build" --prefix "$scratch/first" >/dev/null

expected=(bin/tarnwick bin/smt1to2 bin/tarnwick-solve bin/tarnwick-batch
  share/doc/tarnwick/language.md share/doc/tarnwick/axiom-templates.md)
for template in "$source"/resources/smt-backend/*.smt; do
  expected+=("share/tarnwick/$(basename "$template")")
done
(cd "$scratch/first" && find . -type f | sed 's|^\./||' | LC_ALL=C sort) >"$scratch/installed"
printf '%s\n' "${expected[@]}" | LC_ALL=C sort >"$scratch/expected"
diff -u "$scratch/expected" "$scratch/installed" || { echo "installed files differ from the layout"; exit 1; }
for program in tarnwick smt1to2 tarnwick-solve tarnwick-batch; do
  [ -x "$scratch/first/bin/$program" ] || { echo "bin/$program is not executable"; exit 1; }
done

mv "$scratch/first" "$scratch/moved"
mkdir "$scratch/links" "$scratch/elsewhere"
ln -s "$scratch/moved/bin/tarnwick" "$scratch/links/tarnwick"
ln -s "$scratch/moved/bin/tarnwick-batch" "$scratch/elsewhere/tarnwick-batch"
for program in "$scratch/moved/bin/tarnwick" "$scratch/links/tarnwick"; do
  "$program" "$example" >"$scratch/out" 2>"$scratch/err" || { cat "$scratch/err"; exit 1; }
  grep -q '^:logic AUFLIA$' "$scratch/out" || { echo "$program wrote no benchmark"; exit 1; }
done
# Found on the search path, by its bare name.
(cd "$scratch" && PATH="$scratch/links:$PATH" tarnwick "$example" >/dev/null 2>&1)

# The batch script, started through a link outside any source tree, runs the
# programs installed beside it.
if command -v parallel >/dev/null; then
  mkdir "$scratch/bench"
  cp "$example" "$scratch/bench/"
  (cd "$scratch" && elsewhere/tarnwick-batch translate bench >"$scratch/table" 2>"$scratch/err") ||
    { cat "$scratch/err"; exit 1; }
  grep -q "^tarnwick-batch: $scratch/moved/bin/tarnwick on 1 benchmarks" "$scratch/err" ||
    { cat "$scratch/err"; echo "tarnwick-batch did not run the installed tarnwick"; exit 1; }
  grep -q "^bench/$(basename "$example")"$'\t'"translated"$'\t' "$scratch/table" ||
    { cat "$scratch/table"; exit 1; }
fi
echo "installed in the expected layout, moved and linked: templates and programs found"
