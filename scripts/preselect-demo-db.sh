#!/usr/bin/env bash
# Points the login window at the demo database while the user has chosen no database yet: writes
# dbPath into the user's settings file (the file the program keeps its per-user values in,
# [General] section), leaving every other value, and a database the user chose, as they are.
# Usage: preselect-demo-db.sh [database file]   (default: demo/orvenix-demo.fdb)
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
database=${1:-"$here/demo/orvenix-demo.fdb"}
settings="${XDG_CONFIG_HOME:-$HOME/.config}/Orvenix/General.conf"

# The chosen database: dbPath (any letter case) at the top of the file or in [General].
chosen=""
if [ -f "$settings" ]; then
  chosen=$(awk '
    /^[ \t]*\[/ { section = tolower($0); gsub(/[ \t\[\]]/, "", section); next }
    (section == "" || section == "general") && tolower($0) ~ /^[ \t]*dbpath[ \t]*=/ {
      value = substr($0, index($0, "=") + 1)
      gsub(/^[ \t"]+|[ \t"]+$/, "", value)
      print value
    }' "$settings")
fi
[ -n "$chosen" ] && exit 0

# A quoted value, so that commas, semicolons and leading spaces in the path stay part of it.
escaped=$(printf '%s' "$database" | sed -e 's/[\\"]/\\&/g')
entry="dbPath=\"$escaped\""

mkdir -p "$(dirname "$settings")"
[ -f "$settings" ] || : >"$settings"
updated=$(mktemp "$settings.XXXXXX")
trap 'rm -f "$updated"' EXIT
# An empty dbPath line is dropped; the new one goes at the end of [General], or into a new
# [General] section when the file has none.
# (Through the environment: awk -v would undo the escapes.)
ENTRY="$entry" awk '
  BEGIN { entry = ENVIRON["ENTRY"] }
  function general() { return section == "general" }
  /^[ \t]*\[/ {
    if (general() && !done) { print entry; done = 1 }
    section = tolower($0); gsub(/[ \t\[\]]/, "", section)
    if (general()) seen = 1
    print; next
  }
  (section == "" || general()) && tolower($0) ~ /^[ \t]*dbpath[ \t]*=/ { next }
  { print }
  END {
    if (!done) {
      if (!seen) print "[General]"
      print entry
    }
  }' "$settings" >"$updated"
chmod --reference="$settings" "$updated"
mv "$updated" "$settings"
trap - EXIT
