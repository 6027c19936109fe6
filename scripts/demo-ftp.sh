#!/usr/bin/env bash
# The demo's FTP server, so that the demo supplier's and dealer's databases can exchange messages:
# Debian's pyftpdlib (scripts/ftp-server.py) on 127.0.0.1:2121 with the login of the demo's options
# rows (user "orvenix", password "orvenix"), over a folder of your own that holds the server
# folders the program expects (below the exchange base folder "/exchange/" of shell/ExchangeServer.h,
# and the registration folders at the root).
# Usage: demo-ftp.sh start [BYTES_A_SECOND]|stop|status
#   folder: ${XDG_DATA_HOME:-~/.local/share}/Orvenix/demo-ftp (kept between runs)
#   BYTES_A_SECOND: the server sends no faster (ftp-server.py --trickle), so that a transfer lasts
#   long enough to watch it and stop it
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
data="${XDG_DATA_HOME:-$HOME/.local/share}/Orvenix"
root="$data/demo-ftp"
pid_file="$data/demo-ftp.pid"
log_file="$data/demo-ftp.log"
port=2121

# The demo's update packages: a signing key pair of the demo's own (never in the sources), the
# per-user settings that name it (SigningKeyFile for the supplier's builds, PublicKey for the
# checks; a value already set is left as it is) and a harmless "script.dat" in the Script folder.
demo_packages() {
  local keys="$data/demo-keys" settings="${XDG_CONFIG_HOME:-$HOME/.config}/Orvenix/Packages.conf"
  if ! command -v openssl >/dev/null; then
    echo "demo-ftp: openssl is missing (sudo apt-get install openssl); no demo signing key made" >&2
    return 0
  fi
  mkdir -p "$keys" "$data/Script" "$(dirname "$settings")"
  chmod 700 "$keys"
  if [ ! -f "$keys/demo-signing.pem" ]; then
    (umask 077 && openssl genpkey -algorithm ed25519 -out "$keys/demo-signing.pem")
  fi
  local public
  public=$(openssl pkey -in "$keys/demo-signing.pem" -pubout -outform DER | tail -c 32 | base64)
  [ -f "$settings" ] || printf '[General]\n' >"$settings"
  grep -qi '^SigningKeyFile=' "$settings" || sed -i "/^\[General\]/a SigningKeyFile=\"$keys/demo-signing.pem\"" "$settings"
  grep -qi '^PublicKey=' "$settings" || sed -i "/^\[General\]/a PublicKey=\"$public\"" "$settings"
  if [ ! -f "$data/Script/script.dat" ]; then
    printf '%s\n' "-- The demo's update script: it changes nothing." "UPDATE firms SET fName = fName WHERE 1 = 0;" \
      >"$data/Script/script.dat"
  fi
}

running_pid() {
  [ -f "$pid_file" ] || return 1
  local pid
  pid=$(cat "$pid_file")
  # Only a server this script started: the pid must still run our server script.
  if [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null && grep -q "ftp-server.py" "/proc/$pid/cmdline" 2>/dev/null; then
    echo "$pid"
    return 0
  fi
  return 1
}

case ${1:-} in
  start)
    if pid=$(running_pid); then
      echo "demo-ftp: already running (pid $pid) on 127.0.0.1:$port, folder $root"
      exit 0
    fi
    if ! /usr/bin/python3 -c 'import pyftpdlib' 2>/dev/null; then
      echo "demo-ftp: python3-pyftpdlib is missing (sudo apt-get install python3-pyftpdlib)" >&2
      exit 1
    fi
    mkdir -p "$data"
    for kind in info currency update test; do
      mkdir -p "$root/exchange/orvenix/$kind/server2client"
    done
    mkdir -p "$root/firmReg/client2server" "$root/firmReg/server2client"
    demo_packages
    slow=()
    if [ -n "${2:-}" ]; then
      [[ $2 =~ ^[1-9][0-9]*$ ]] || { echo "demo-ftp: BYTES_A_SECOND must be a whole number above 0" >&2; exit 2; }
      slow=(--trickle "$2")
    fi
    ORVENIX_FTP_PASSWORD=orvenix nohup /usr/bin/python3 "$here/scripts/ftp-server.py" "$root" --port "$port" "${slow[@]}" \
      >"$log_file" 2>&1 </dev/null &
    echo $! >"$pid_file"
    for _ in $(seq 50); do
      grep -q '^port ' "$log_file" 2>/dev/null && break
      if ! kill -0 "$(cat "$pid_file")" 2>/dev/null; then
        cat "$log_file" >&2
        echo "demo-ftp: the server did not start (is port $port taken?)" >&2
        rm -f "$pid_file"
        exit 1
      fi
      sleep 0.1
    done
    echo "demo-ftp: running on 127.0.0.1:$port (user orvenix), folder $root"
    ;;
  stop)
    if pid=$(running_pid); then
      kill "$pid"
      rm -f "$pid_file"
      echo "demo-ftp: stopped"
    else
      rm -f "$pid_file"
      echo "demo-ftp: not running"
    fi
    ;;
  status)
    if pid=$(running_pid); then
      echo "demo-ftp: running (pid $pid) on 127.0.0.1:$port, folder $root"
    else
      echo "demo-ftp: not running"
      exit 3
    fi
    ;;
  *)
    echo "usage: demo-ftp.sh start [BYTES_A_SECOND]|stop|status" >&2
    exit 2
    ;;
esac
