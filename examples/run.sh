#!/usr/bin/env bash
# Builds the release programs and runs each one on its example input, showing what it wrote.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
cmake --preset release >/dev/null
cmake --build --preset release >/dev/null
bin="$root/build/release"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

show() {  # a title, then the bytes of a file, with a note where they end without a line end
  printf '== %s\n' "$1"
  cat "$2"
  [ -z "$(tail -c 1 "$2")" ] || printf '\n(no line end)\n'
}

# the file programs read and write fixed names in the working directory
mkdir "$work/rookcount"
cp examples/ture.in "$work/rookcount/"
(cd "$work/rookcount" && "$bin/rookcount")
show "rookcount, ture.in: $(tr '\n' ' ' < examples/ture.in)-> ture.out" "$work/rookcount/ture.out"

"$bin/binshift" < examples/binshift.txt > "$work/binshift.out"
show "binshift, standard input: $(cat examples/binshift.txt)" "$work/binshift.out"
"$bin/binseven" > "$work/binseven.out"
show "binseven" "$work/binseven.out"
