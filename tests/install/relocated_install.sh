#!/usr/bin/env bash
# Installs the build into a scratch prefix, moves the prefix elsewhere and
# runs the installed program through a link in another folder: the templates
# must be found beside the installed binary wherever it ends up.
set -euo pipefail
build=$1
example=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cmake --install "$build" --prefix "$scratch/first" >/dev/null
mv "$scratch/first" "$scratch/moved"
mkdir "$scratch/links"
ln -s "$scratch/moved/bin/tarnwick" "$scratch/links/tarnwick"
for program in "$scratch/moved/bin/tarnwick" "$scratch/links/tarnwick"; do
  "$program" "$example" >"$scratch/out" 2>"$scratch/err" || { cat "$scratch/err"; exit 1; }
  grep -q '^:logic AUFLIA$' "$scratch/out" || { echo "$program wrote no benchmark"; exit 1; }
done
# Found on the search path, by its bare name.
(cd "$scratch" && PATH="$scratch/links:$PATH" tarnwick "$example" >/dev/null 2>&1)
echo "installed, moved and linked: templates found"
