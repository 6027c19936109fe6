#!/usr/bin/env bash
# Installs what is missing, checks the include layers and the formatting, builds the tests with
# assertions on and under AddressSanitizer and UndefinedBehaviorSanitizer (build-tests/), starts the
# services the tests need on 127.0.0.1, runs the tests and stops the services again, whatever the
# outcome; a Firebird server that the installation of its package started is stopped too. Beside the tests, at the lowest priority, builds the program and the benchmarks in
# Release (build/) and counts the instructions of the benchmark pairs (scripts/bench-instructions.sh);
# after them prints the benchmarks' ratios, the database costs of the user actions (counted through
# the program's windows) and the instruction ratios, and fails when one misses its goal. Last it
# prints the processor and wall time of each stage.
# ORVENIX_JOBS sets how many compilers and tests run at once (default: one per processor);
# ORVENIX_BENCH_INSTRUCTIONS=0 leaves the instruction counts out.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
cd "$here"
jobs=${ORVENIX_JOBS:-$(nproc)}

# Where the run's time goes: each stage's processor time (user and system, of every process it
# ran) and its wall time. On a machine of N processors a stage takes at least its processor time
# over N.
clock_ticks=$(getconf CLK_TCK)
stage_name=""
stage_lines=()
processor_ticks() {
  local fields
  read -r -a fields <"/proc/$$/stat" # the processes waited for: their user and system ticks
  echo $((fields[15] + fields[16]))
}
next_stage() {
  local ticks now
  ticks=$(processor_ticks)
  now=$(date +%s)
  if [ -n "$stage_name" ]; then
    stage_lines+=("$(awk -v name="$stage_name" -v ticks=$((ticks - stage_ticks)) -v hz="$clock_ticks" \
      -v wall=$((now - stage_start)) \
      'BEGIN { printf "%-34s %6.1f min processor %6.1f min wall", name, ticks / hz / 60, wall / 60 }')")
  fi
  stage_name=$1
  stage_ticks=$ticks
  stage_start=$now
}
run_ticks=$(processor_ticks)
run_start=$(date +%s)
print_stages() {
  next_stage ""
  local line
  for line in "${stage_lines[@]}"; do
    echo "test.sh: $line"
  done
  awk -v ticks=$(($(processor_ticks) - run_ticks)) -v hz="$clock_ticks" -v wall=$(($(date +%s) - run_start)) \
    'BEGIN { printf "test.sh: %-34s %6.1f min processor %6.1f min wall\n", "all", ticks / hz / 60, wall / 60 }'
}

# Stopped whatever the outcome, from the installation on: stopping brings back a Firebird server
# of the machine's own that the start had to stop, and stops the one that the installation of its
# package started (it does nothing when there is nothing to stop or bring back).
stop_services() {
  "$here/scripts/services.sh" stop
}
beside_pid=""
stop_beside() {
  if [ -n "$beside_pid" ]; then
    kill -- "-$beside_pid" 2>/dev/null || true
    wait "$beside_pid" 2>/dev/null || true
    beside_pid=""
  fi
}
trap 'stop_beside; stop_services || true; print_stages' EXIT

next_stage "packages, layers, formatting"
scripts/install-deps.sh test
scripts/check-layers.py
scripts/check-format.sh
next_stage "tests' build (Debug, sanitizers)"
scripts/build.sh build-tests Debug -DORVENIX_TESTS=ON -DORVENIX_BENCHMARKS=OFF -DORVENIX_SANITIZERS=ON

# The program's build in Release and the instruction counts of the benchmark pairs need processor
# time only, and the tests leave some unused while they wait on windows, processes and the server:
# both run beside the tests at the lowest priority, in a session of their own, so that they take
# what the tests leave and do not slow them. An instruction count does not change with what else
# the machine is doing. Their output goes to build/release-and-counts.log.
cost_programs=(garagedoors/bench/orvenix_garagedoors_bench rollers/bench/orvenix_rollers_bench
  orders/bench/orvenix_workbook_bench orders/bench/orvenix_order_server_bench)
release_targets=(--target orvenix --target orvenix_db_bench)
for program in "${cost_programs[@]}"; do
  release_targets+=(--target "$(basename "$program")")
done
beside_log=build/release-and-counts.log
next_stage "tests (Release build beside them)"
mkdir -p build
# Exits 2 when the build fails or a count cannot be taken, 1 when a ratio misses its goal.
setsid --wait nice -n 19 bash -c '
  scripts/build.sh build Release "$@" -DORVENIX_TESTS=ON -DORVENIX_BENCHMARKS=ON -DORVENIX_SANITIZERS=OFF || exit 2
  [ "${ORVENIX_BENCH_INSTRUCTIONS:-1}" = 0 ] || scripts/bench-instructions.sh
' release-and-counts "${release_targets[@]}" >"$beside_log" 2>&1 &
beside_pid=$!
scripts/services.sh start
(
  cd build-tests
  export QT_QPA_PLATFORM=offscreen
  # The server is up: tests that need it fail rather than skip when they cannot reach it.
  export ORVENIX_REQUIRE_FB_SERVER=1
  ctest --output-on-failure --parallel "$jobs" --timeout 600
)

next_stage "Release build and counts, after"
beside_status=0
wait "$beside_pid" || beside_status=$?
beside_pid=""
if [ "$beside_status" -eq 2 ]; then
  cat "$beside_log" >&2
  echo "test.sh: the Release build or an instruction count failed (above)" >&2
  exit 1
fi

# Benchmark ratios mean something only in an optimised build without sanitizers, and their times
# only on a machine that runs nothing else of ours: they come after the tests. The server stays up
# for the benchmark of saving and reopening an order on it.
# Runs a benchmark program into its log and prints the lines with a goal; a program that fails
# (a goal missed among them) fails the run after its whole log.
bench_failed=0
run_bench() {
  local program=$1 log
  shift
  log=build/$(basename "$program").log
  if ! QT_QPA_PLATFORM=offscreen "build/tests/$program" --benchmark_color=false "$@" >"$log" 2>&1; then
    cat "$log" >&2
    echo "test.sh: $(basename "$program") failed" >&2
    bench_failed=1
    return
  fi
  sed 's/\x1b\[[0-9;]*m//g' "$log" | grep ' (goal: ' || true
}
next_stage "benchmarks"
run_bench db/bench/orvenix_db_bench
# What each user action costs the database, on the demo catalogue and on one ten times its size:
# statements and round trips held to their goals, beside a short measure of the time.
for program in "${cost_programs[@]}"; do
  run_bench "$program" --benchmark_filter='_x(1|10)(/|$)|^Order' --benchmark_min_time=0.05
done
stop_services
# The instructions each side of every benchmark pair executes hold the ratios.
grep ' (goal: ' "$beside_log" || true
[ "$bench_failed" -eq 0 ] || exit 1
if [ "$beside_status" -ne 0 ]; then
  echo "test.sh: an instruction ratio or budget missed its goal (above)" >&2
  exit 1
fi
