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
# Installing the Firebird server package starts its server (and enables its service); the tests
# run a server of their own, and the end of test.sh stops the one the installation started
# (scripts/services.sh).
installs_server=0
for name in "${pkgs[@]}"; do
  [ "$name" = firebird3.0-server ] && installs_server=1
done
[ "$installs_server" -eq 0 ] || "$here/scripts/services.sh" before-install
$sudo apt-get install -y -q --no-install-recommends "${pkgs[@]}"
[ "$installs_server" -eq 0 ] || "$here/scripts/services.sh" after-install
