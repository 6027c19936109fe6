#!/usr/bin/env bash
# Configures and builds one build folder of the repository.
# Usage: build.sh FOLDER TYPE [--target NAME]... [CMake configure arguments...]
#   FOLDER  relative to the repository (build for the program, build-tests for the tests)
#   TYPE    CMake build type (Release, Debug, ...)
# ORVENIX_JOBS sets how many compilers run at once (default: one per processor).
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
if [ $# -lt 2 ]; then
  echo "usage: build.sh FOLDER TYPE [--target NAME]... [CMake arguments...]" >&2
  exit 2
fi
build="$here/$1"
type=$2
shift 2
targets=()
configure=()
while [ $# -gt 0 ]; do
  case $1 in
    --target) targets+=(--target "$2"); shift 2 ;;
    *) configure+=("$1"); shift ;;
  esac
done
generator=()
command -v ninja >/dev/null && [ ! -f "$build/CMakeCache.txt" ] && generator=(-G Ninja)
cmake -S "$here" -B "$build" "${generator[@]}" -DCMAKE_BUILD_TYPE="$type" "${configure[@]}"
cmake --build "$build" --parallel "${ORVENIX_JOBS:-$(nproc)}" "${targets[@]}"
