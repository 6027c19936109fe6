#!/usr/bin/env bash
# Installs what is missing, builds in Release, makes the demo database when it is missing or its
# scripts changed (the one it replaces is kept aside) and starts the program on it.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
cd "$here"
scripts/install-deps.sh run
scripts/build.sh build Release -DORVENIX_TESTS=OFF -DORVENIX_BENCHMARKS=OFF -DORVENIX_SANITIZERS=OFF
scripts/make-demo-db.sh
scripts/preselect-demo-db.sh
exec build/app/orvenix "$@"
