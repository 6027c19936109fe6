#!/usr/bin/env bash
# Makes the demo database of a supplier's installation when it is missing, through Firebird's
# embedded engine (no server needed): the schema scripts, the demo data and the supplier's firm,
# in the same order as the tests' fixture. The database is built under a temporary name and only
# moved into place when every script succeeded, so a failure leaves no half-made database.
# Usage: make-demo-db.sh [database file]   (default: demo/orvenix-demo.fdb)
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
target=${1:-"$here/demo/orvenix-demo.fdb"}
[ -e "$target" ] && exit 0

if ! command -v isql-fb >/dev/null; then
  echo "make-demo-db: isql-fb is missing (Debian package firebird3.0-utils)" >&2
  exit 1
fi

work="$target.tmp"
# The file being built is ours alone, so a lock folder of this run's own keeps the embedded
# engine away from the server's /tmp/firebird, which other users may not write.
lock=$(mktemp -d)
cleanup() { rm -f "$work"; rm -rf "$lock"; }
trap cleanup EXIT
export FIREBIRD_LOCK="$lock"
unset ISC_USER ISC_PASSWORD FIREBIRD || true

# Runs isql on the stdin or the given script; any failed statement fails the build.
run_isql() {
  local label=$1
  shift
  local output status=0
  output=$(isql-fb -q -b -ch UTF8 "$@" 2>&1) || status=$?
  if [ "$status" -ne 0 ] || grep -q 'SQLSTATE\|Statement failed' <<<"$output"; then
    printf '%s\n' "$output" >&2
    echo "make-demo-db: $label failed" >&2
    exit 1
  fi
}

rm -f "$work"
quoted=${work//\'/\'\'}
run_isql "creating $work" <<<"CREATE DATABASE '$quoted' USER 'SYSDBA' PAGE_SIZE 8192 DEFAULT CHARACTER SET WIN1251;"

scripts=()
while IFS= read -r f; do scripts+=("$f"); done < <(LC_ALL=C ls "$here"/shell/schema/*.sql)
while IFS= read -r f; do
  case $(basename "$f") in firm-*) ;; *) scripts+=("$f") ;; esac
done < <(LC_ALL=C ls "$here"/demo/*.sql)
scripts+=("$here/demo/firm-supplier.sql")

for script in "${scripts[@]}"; do
  run_isql "${script#"$here"/}" -user SYSDBA "$work" -i "$script"
done

mv "$work" "$target"
echo "make-demo-db: made $target"
