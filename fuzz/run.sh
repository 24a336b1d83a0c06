#!/usr/bin/env bash
# Fuzzes the input handling of each program that reads input, all at once, for a bounded time:
#   bash fuzz/run.sh [SECONDS]     (default 60 each)
# AFL++ runs the real programs, built with its instrumentation and ASan and UBSan, writing each
# input to the program's own input file (or its standard input). Any crash or hang fails the run
# and is printed; put it in the program's test table.
set -euo pipefail
seconds=${1:-60}
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
if ! command -v afl-fuzz >/dev/null; then
  apt-get update -qq
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq afl++ >/dev/null
fi
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz >/dev/null

export AFL_SKIP_CPUFREQ=1 AFL_NO_UI=1 AFL_I_DONT_CARE_ABOUT_MISSING_CRASHES=1 AFL_NO_AFFINITY=1
export ASAN_OPTIONS=abort_on_error=1:symbolize=0:detect_leaks=0
export UBSAN_OPTIONS=halt_on_error=1:abort_on_error=1:symbolize=0
work="$root/build/fuzz/work"
rm -rf "$work"

fuzz() {  # program, input file name ("" for standard input)
  local dir="$work/$1"
  mkdir -p "$dir"
  python3 fuzz/seeds.py "$1" "$dir/seeds"
  (cd "$dir" && afl-fuzz -i seeds -o findings -V "$seconds" -t 5000 ${2:+-f "$2"} \
     -- "$root/build/fuzz/$1" > log 2>&1) || { echo "afl-fuzz failed on $1:"; tail -20 "$dir/log"; return 1; }
}
fuzz shortpath bellmanford.in &
fuzz rookcount ture.in &
fuzz binshift "" &
failed=0
for job in $(jobs -p); do wait "$job" || failed=1; done

for program in shortpath rookcount binshift; do
  stats="$work/$program/findings/default/fuzzer_stats"
  runs=$(awk '/^execs_done/ {print $3}' "$stats")
  found=$(find "$work/$program/findings/default/crashes" "$work/$program/findings/default/hangs" \
            -type f ! -name README.txt | sort)
  echo "$program: $runs runs, $(echo -n "$found" | grep -c . || true) findings"
  for f in $found; do
    failed=1
    echo "  $f:"
    head -c 300 "$f" | od -c | head -8
  done
done
exit "$failed"
