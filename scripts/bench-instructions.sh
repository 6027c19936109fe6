#!/usr/bin/env bash
# Counts the instructions that each side of every benchmark pair executes, under callgrind, and
# prints one line per pair: ours over the client library's, with the pair's goal. Unlike processor
# time, the count does not change with what else the machine is doing.
#
# Usage: scripts/bench-instructions.sh [--build-only] [NAME...]
#   NAME          a pair (PrimaryKeyLookup, OrderLoad, ...); every pair when none is given.
#   --build-only  builds the benchmark programs and counts nothing.
# Builds the benchmark programs in Release in build/ first, as test.sh does. ORVENIX_JOBS limits
# the compilers and the counts that run at once (default: one per processor). Exits 1 when a pair
# is over its goal, 2 when a count could not be taken.
#
# Each side runs twice, each time in a program of its own: once for the pair's iterations and
# once for a single one; the difference holds only whole iterations, so the set-up before the
# loop and the first run's preparing cancel out. Instrumentation starts once the fixture is made.
# On the thread that runs the benchmarks, collection covers the benchmark's own function only, less
# what it runs in bench::untimed (the clearing between passes); every other thread of the program
# (an FTP session's) counts whole from then on, since what a benchmark hands to them is part of its
# cost, and what they do outside its passes cancels out like the set-up. The fixture databases
# collect old row versions in the statement that meets them (FixtureDatabase::connect,
# bench::connectBlock), so that no thread of the engine's own does so at times of its own.
# Every benchmark program lists its pairs, iterations and goals itself (--list_pairs), so a pair
# added there is counted here too. A pair whose other side is "-" holds our side to an instruction
# budget for each run instead of a ratio.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
cd "$here"
build_only=0
if [ "${1:-}" = --build-only ]; then
  build_only=1
  shift
fi

command -v valgrind >/dev/null || {
  echo "bench-instructions.sh: valgrind is missing (scripts/install-deps.sh test installs it)" >&2
  exit 2
}

# The benchmark programs that end with ratio lines: their targets and sources.
programs=()
for list in tests/*/bench/CMakeLists.txt; do
  folder=$(dirname "$list")
  while read -r target source; do
    grep -q 'runWithRatios' "$folder/$source" && programs+=("$folder/$target")
  done < <(sed -n 's/^add_executable(\(orvenix_[a-z_]*_bench\) \([A-Za-z]*\.cpp\)).*/\1 \2/p' "$list")
done
targets=()
for program in "${programs[@]}"; do
  targets+=(--target "$(basename "$program")")
done
mkdir -p build
scripts/build.sh build Release "${targets[@]}" \
  -DORVENIX_TESTS=ON -DORVENIX_BENCHMARKS=ON -DORVENIX_SANITIZERS=OFF >build/bench-instructions-build.log 2>&1 || {
  cat build/bench-instructions-build.log >&2
  echo "bench-instructions.sh: the build failed" >&2
  exit 2
}
[ "$build_only" -eq 0 ] || exit 0

work=$(mktemp -d "${TMPDIR:-/tmp}/orvenix-instructions-XXXXXX")
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=offscreen
export QT_HASH_SEED=0 # the same hashing, and so the same work, in every run

# Counts the instructions that the benchmark `function` of `program` executes in `iterations`
# iterations into $work/function.iterations.
count() {
  local program=$1 function=$2 iterations=$3
  local out="$work/$function.$iterations"
  # --collect-atstart=yes comes after the toggles, since each toggle sets it to no; the program
  # turns its own thread's collection off once instrumentation starts (bench::runWithRatios).
  if ! ORVENIX_BENCH_ITERATIONS=$iterations valgrind --tool=callgrind --instr-atstart=no \
    --toggle-collect="*::$function(benchmark::State&)" --toggle-collect='bench::untimed(*' \
    --collect-atstart=yes --callgrind-out-file="$out.out" "$program" \
    --benchmark_filter="^$function(/|\$)" >"$out.log" 2>&1; then
    cat "$out.log" >&2
    echo "bench-instructions.sh: $function failed under callgrind" >&2
    return 1
  fi
  awk '/^(summary|totals):/ { print $2; exit }' "$out.out" >"$out"
}
export -f count
export work

# The pairs asked for, as "NAME PROGRAM OURS THEIRS ITERATIONS GOAL [LABEL]", and every count they
# need. A pair with a label of its own (the ten-times catalogue over the demo's) prints it in place
# of "ours / client library".
wanted=" $* "
pairs=()
for program in "${programs[@]}"; do
  binary="build/$program"
  while read -r name ours theirs iterations goal label; do
    [ $# -eq 0 ] || [[ "$wanted" == *" $name "* ]] || continue
    pairs+=("$name $binary $ours $theirs $iterations $goal ${label:-ours / client library}")
  done < <("$binary" --list_pairs)
done
if [ ${#pairs[@]} -eq 0 ]; then
  echo "bench-instructions.sh: no benchmark pair${*:+ named $*}" >&2
  exit 2
fi
# Each count runs in a program of its own, ORVENIX_JOBS of them at once.
for pair in "${pairs[@]}"; do
  read -r name binary ours theirs iterations goal _ <<<"$pair"
  for function in "$ours" "$theirs"; do
    [ "$function" != - ] || continue
    printf '%s %s %s\n%s %s 1\n' "$binary" "$function" "$iterations" "$binary" "$function"
  done
done | xargs -P "${ORVENIX_JOBS:-$(nproc)}" -L 1 bash -c 'count "$@"' count || exit 2

# Instructions of (iterations - 1) iterations: the set-up and the first run cancel out.
perIterations() {
  local function=$1 iterations=$2 many one
  many=$(cat "$work/$function.$iterations" 2>/dev/null)
  one=$(cat "$work/$function.1" 2>/dev/null)
  if [ -z "$many" ] || [ -z "$one" ] || [ "$many" -le "$one" ]; then
    echo "bench-instructions.sh: no instructions counted for $function" >&2
    return 1
  fi
  echo $((many - one))
}

status=0
for pair in "${pairs[@]}"; do
  read -r name binary ours theirs iterations goal label <<<"$pair"
  oursCount=$(perIterations "$ours" "$iterations") || exit 2
  if [ "$theirs" = - ]; then
    perRun=$((oursCount / (iterations - 1)))
    printf '%-18s instructions per run: %d (goal: at most %d)\n' "$name" "$perRun" "$goal"
    [ "$perRun" -le "$goal" ] || status=1
    continue
  fi
  theirsCount=$(perIterations "$theirs" "$iterations") || exit 2
  line=$(awk -v name="$name" -v a="$oursCount" -v b="$theirsCount" -v goal="$goal" -v label="$label" 'BEGIN {
    ratio = sprintf("%.2f", a / b)
    printf "%-18s %s (instructions): %s (goal: at most %s)\n", name, label, ratio, goal
    exit (ratio + 0 > goal + 0) ? 1 : 0
  }') || status=1
  echo "$line"
done
exit "$status"
