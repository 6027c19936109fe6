#!/usr/bin/env bash
# Installs what is missing, checks the include layers and the formatting, builds the tests with
# assertions on and under AddressSanitizer and UndefinedBehaviorSanitizer (build-tests/), starts the
# services the tests need on 127.0.0.1, runs the tests and stops the services again, whatever the
# outcome. Then builds the program and the benchmarks in Release (build/) and prints the
# benchmarks' ratios.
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
stop_services

# Benchmark ratios mean something only in an optimised build without sanitizers.
scripts/build.sh build Release --target orvenix --target orvenix_db_bench \
  -DORVENIX_TESTS=ON -DORVENIX_BENCHMARKS=ON -DORVENIX_SANITIZERS=OFF
bench_log=build/orvenix_db_bench.log
build/tests/db/bench/orvenix_db_bench --benchmark_color=false >"$bench_log" 2>&1 || {
  cat "$bench_log" >&2
  echo "test.sh: the benchmark failed" >&2
  exit 1
}
sed 's/\x1b\[[0-9;]*m//g' "$bench_log" | grep ' (goal: '

# The instruction counts of the benchmark pairs take minutes: only on request.
if [ "${ORVENIX_BENCH_INSTRUCTIONS:-0}" = 1 ]; then
  scripts/bench-instructions.sh
fi
