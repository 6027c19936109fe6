#!/usr/bin/env bash
# Installs what is missing, checks the include layers and the formatting, builds the tests with
# assertions on and under AddressSanitizer and UndefinedBehaviorSanitizer (build-tests/), starts the
# services the tests need on 127.0.0.1, runs the tests and stops the services again, whatever the
# outcome. Between the two, builds the program and the benchmarks in Release (build/), prints the
# benchmarks' ratios and the database costs of the user actions (counted through the program's
# windows), then the instruction ratios of the benchmark pairs (scripts/bench-instructions.sh),
# and fails when one misses its goal. Last it prints the processor and wall time of each stage.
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

next_stage "packages, layers, formatting"
scripts/install-deps.sh test
scripts/check-layers.py
scripts/check-format.sh
next_stage "tests' build (Debug, sanitizers)"
scripts/build.sh build-tests Debug -DORVENIX_TESTS=ON -DORVENIX_BENCHMARKS=OFF -DORVENIX_SANITIZERS=ON

# Stopped whatever the outcome, a failed start included: stopping also brings back a Firebird
# server of the machine's own that the start had to stop.
services_started=0
stop_services() {
  if [ "$services_started" -eq 1 ]; then
    services_started=0
    "$here/scripts/services.sh" stop
  fi
}
trap 'stop_services || true; print_stages' EXIT
next_stage "tests"
services_started=1
scripts/services.sh start
(
  cd build-tests
  export QT_QPA_PLATFORM=offscreen
  # The server is up: tests that need it fail rather than skip when they cannot reach it.
  export ORVENIX_REQUIRE_FB_SERVER=1
  ctest --output-on-failure --parallel "$jobs" --timeout 600
)

# Benchmark ratios mean something only in an optimised build without sanitizers. The server stays
# up for the benchmark of saving and reopening an order on it.
cost_programs=(garagedoors/bench/orvenix_garagedoors_bench rollers/bench/orvenix_rollers_bench
  orders/bench/orvenix_workbook_bench orders/bench/orvenix_order_server_bench)
cost_targets=()
for program in "${cost_programs[@]}"; do
  cost_targets+=(--target "$(basename "$program")")
done
next_stage "program's build (Release)"
scripts/build.sh build Release --target orvenix --target orvenix_db_bench "${cost_targets[@]}" \
  -DORVENIX_TESTS=ON -DORVENIX_BENCHMARKS=ON -DORVENIX_SANITIZERS=OFF
[ "${ORVENIX_BENCH_INSTRUCTIONS:-1}" = 0 ] || scripts/bench-instructions.sh --build-only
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
[ "$bench_failed" -eq 0 ] || exit 1

# The instructions each side of every benchmark pair executes do not change with what else the
# machine is doing, as its time does: they hold the ratios.
if [ "${ORVENIX_BENCH_INSTRUCTIONS:-1}" != 0 ]; then
  next_stage "instruction counts (callgrind)"
  scripts/bench-instructions.sh
fi
