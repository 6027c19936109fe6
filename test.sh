#!/usr/bin/env bash
# Installs what is missing, checks the include layers and the formatting, builds, starts the services the tests need on 127.0.0.1,
# runs the tests and stops the services again, whatever the outcome.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
cd "$here"
scripts/install-deps.sh test
scripts/check-layers.py
scripts/check-format.sh
scripts/build.sh -DORVENIX_TESTS=ON
services_started=0
stop_services() { [ "$services_started" -eq 1 ] && "$here/scripts/services.sh" stop || true; }
trap stop_services EXIT
scripts/services.sh start
services_started=1
cd build
export QT_QPA_PLATFORM=offscreen
# The server is up: tests that need it fail rather than skip when they cannot reach it.
export ORVENIX_REQUIRE_FB_SERVER=1
ctest --output-on-failure --parallel "$(nproc)" --timeout 600
