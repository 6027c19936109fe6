#!/usr/bin/env bash
# Makes the demo databases of a supplier's and of a dealer's installation through Firebird's
# embedded engine (no server needed): the schema scripts, the demo data and the firm of each
# (demo/firm-supplier.sql, demo/firm-dealer.sql), in the same order as the tests' fixture. Each is
# made again when those scripts changed since it was made (their names
# and contents, hashed into FILE.key beside it); the database it replaces is kept aside as
# NAME.YYYYMMDD-HHMMSS.fdb. The database is built under a temporary name and only moved into place
# when every script succeeded, so a failure leaves no half-made database and the old one in place.
# Usage: make-demo-db.sh [supplier's database [dealer's database]]
#   (defaults: demo/orvenix-demo.fdb and demo/orvenix-dealer-demo.fdb)
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
supplier_target=${1:-"$here/demo/orvenix-demo.fdb"}
dealer_target=${2:-"$here/demo/orvenix-dealer-demo.fdb"}

if ! command -v isql-fb >/dev/null; then
  echo "make-demo-db: isql-fb is missing (Debian package firebird3.0-utils)" >&2
  exit 1
fi

# The file being built is ours alone, so a lock folder of this run's own keeps the embedded
# engine away from the server's /tmp/firebird, which other users may not write.
lock=$(mktemp -d)
work=""
cleanup() { [ -z "$work" ] || rm -f "$work"; rm -rf "$lock"; }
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

create_sql="CREATE DATABASE '%s' USER 'SYSDBA' PAGE_SIZE 8192 DEFAULT CHARACTER SET WIN1251;"

# make_database TARGET FIRM_SCRIPT
make_database() {
  local target=$1
  local key_file="$target.key"
  local scripts=()
  while IFS= read -r f; do scripts+=("$f"); done < <(LC_ALL=C ls "$here"/shell/schema/*.sql)
  while IFS= read -r f; do
    case $(basename "$f") in firm-*) ;; *) scripts+=("$f") ;; esac
  done < <(LC_ALL=C ls "$here"/demo/*.sql)
  scripts+=("$2")

  local key quoted script
  # The key: how the database is created and every script's name and content, in the order they run.
  key=$({
    printf '%s\n' "$create_sql"
    for script in "${scripts[@]}"; do
      printf '%s\n' "${script#"$here"/}"
      sha256sum <"$script"
    done
  } | sha256sum | cut -d' ' -f1)
  if [ -e "$target" ] && [ -f "$key_file" ] && [ "$(cat "$key_file")" = "$key" ]; then
    return 0
  fi

  work="$target.tmp"
  rm -f "$work"
  quoted=${work//\'/\'\'}
  # shellcheck disable=SC2059 # the format is our own fixed statement
  run_isql "creating $work" <<<"$(printf "$create_sql" "$quoted")"

  for script in "${scripts[@]}"; do
    run_isql "${script#"$here"/}" -user SYSDBA "$work" -i "$script"
  done

  if [ -e "$target" ]; then
    local stem=${target%.fdb} aside n
    aside="$stem.$(date +%Y%m%d-%H%M%S).fdb"
    n=1
    while [ -e "$aside" ]; do
      aside="$stem.$(date +%Y%m%d-%H%M%S)-$n.fdb"
      n=$((n + 1))
    done
    mv "$target" "$aside"
    echo "make-demo-db: the demo database was not made from the current scripts; it is kept as $aside"
  fi
  mv "$work" "$target"
  work=""
  printf '%s\n' "$key" >"$key_file"
  echo "make-demo-db: made $target"
}

make_database "$supplier_target" "$here/demo/firm-supplier.sql"
make_database "$dealer_target" "$here/demo/firm-dealer.sql"
