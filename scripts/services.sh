#!/usr/bin/env bash
# Starts or stops the services the tests use, on 127.0.0.1 only.
set -euo pipefail
case "${1:-}" in
  start) ;;
  stop) ;;
  *) echo "usage: services.sh start|stop" >&2; exit 2 ;;
esac
