#!/usr/bin/env bash
# Installs what is missing, checks the include layers and the formatting, builds the tests with
# assertions on and under AddressSanitizer and UndefinedBehaviorSanitizer (build-tests/), starts the
# services the tests need on 127.0.0.1, runs the tests and stops the services again, whatever the
# outcome. Between the two, builds the program and the benchmarks in Release (build/), prints the
# benchmarks' ratios and the database costs of the user actions, and fails when one misses its
# goal.
# ORVENIX_JOBS sets how many compilers and tests run at once (default: one per processor).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
cd "$here"
jobs=${ORVENIX_JOBS:-$(nproc)}
scripts/install-deps.sh test
scripts/check-layers.py
scripts/check-format.sh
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
trap 'stop_services || true' EXIT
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
scripts/build.sh build Release --target orvenix --target orvenix_db_bench "${cost_targets[@]}" \
  -DORVENIX_TESTS=ON -DORVENIX_BENCHMARKS=ON -DORVENIX_SANITIZERS=OFF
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
run_bench db/bench/orvenix_db_bench
# What each user action costs the database, on the demo catalogue and on one ten times its size:
# statements and round trips held to their goals, beside a short measure of the time.
for program in "${cost_programs[@]}"; do
  run_bench "$program" --benchmark_filter='_x(1|10)(/|$)|^Order' --benchmark_min_time=0.05
done
stop_services
[ "$bench_failed" -eq 0 ] || exit 1

# The instruction counts of the benchmark pairs take minutes: only on request.
if [ "${ORVENIX_BENCH_INSTRUCTIONS:-0}" = 1 ]; then
  scripts/bench-instructions.sh
fi
