#!/usr/bin/env bash
# Installs the Debian packages listed in packages.txt that are missing.
# Usage: install-deps.sh run|test
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
want=${1:-run}
pkgs=()
while read -r name scope _; do
  [[ -z "$name" || "$name" == \#* ]] && continue
  [[ "$scope" == test && "$want" != test ]] && continue
  dpkg-query -W -f='${Status}' "$name" 2>/dev/null | grep -q 'install ok installed' || pkgs+=("$name")
done < "$here/packages.txt"
[ ${#pkgs[@]} -eq 0 ] && exit 0
sudo=""
[ "$(id -u)" -eq 0 ] || sudo=sudo
echo "Installing: ${pkgs[*]}"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -q
# The server package would start a Firebird server at install time; the test script starts its own.
$sudo apt-get install -y -q --no-install-recommends "${pkgs[@]}"
