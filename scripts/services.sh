#!/usr/bin/env bash
# Starts or stops the services the tests use, on 127.0.0.1 only.
#
# Firebird: a SuperServer of Debian's firebird3.0-server on 127.0.0.1:3050, running as the account
# "firebird" from a private root folder of its own (FIREBIRD): a copy of the package's
# configuration that listens on 127.0.0.1 only, a copy of the security database in which SYSDBA
# has the password the tests expect, and a lock folder of its own (FIREBIRD_LOCK). Nothing of the
# installed server changes (its configuration, security database and lock folder); only its log
# file gets the test server's lines. When the package's own server runs at "start", it is stopped
# for the time of the tests and started again by "stop", whatever the outcome.
#
# Installing the package starts its server (and, with systemd, enables its service). install-deps.sh
# calls "before-install" and "after-install" around the installation; a server the installation
# started is then not the machine's own: "stop" leaves it stopped and puts the service's enabled
# state back as it was before the installation.
#
# "stop" with nothing of ours left to stop or put back does nothing (and asks for no sudo).
# Runs as root or through sudo.
set -euo pipefail

fb_package_conf=/etc/firebird/3.0
fb_package_root=/usr/lib/x86_64-linux-gnu/firebird/3.0
fb_package_security_db=/var/lib/firebird/3.0/system/security3.fdb
fb_guard=/usr/sbin/fbguard
fb_server=/usr/sbin/firebird
fb_service=firebird3.0
fb_host=127.0.0.1
fb_port=3050
# The administrator password the server tests start from (the installer picks a random one);
# tests/support/ServerFixture.h knows it as server::factoryPassword.
fb_factory_password=tundrafog

# Everything of the test server; root-owned, so no other account can plant files in it.
state=/run/orvenix-test-firebird
fb_root=$state/root
fb_lock_dir=$state/lock
fb_security_db=$fb_root/security3.fdb
fb_run_dir=$state/run
fb_pidfile=$fb_run_dir/server.pid
# How the package's server was running when "start" stopped it: "systemd" or "init.d".
package_marker=$state/package-server
# The package's server that its installation started: how it runs, and the service's enabled state
# before the installation ("systemd enabled", "systemd disabled", "init.d -", ...).
installed_marker=$state/package-installed
# What "before-install" found, for "after-install".
enabled_before=$state/enabled-before-install
# The guardian's lock folder, which the server's systemd unit makes for the time the service runs.
fb_guard_dir=/run/firebird3.0
# The pid file of the server that the package's init script starts (in the folder above).
fb_package_pidfile=$fb_guard_dir/firebird.pid
# Says that "start" made that folder, for "stop" to remove it again.
guard_dir_marker=$state/made-guard-dir
# Where an earlier version of this script kept the pid of its server.
old_pidfile=/run/firebird3.0/orvenix-test-server.pid

as_root() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

# Runs a command as the server's account with the private server's environment, from a folder
# that account may enter.
as_firebird() {
  local env=(env -u ISC_USER -u ISC_PASSWORD FIREBIRD="$fb_root" FIREBIRD_LOCK="$fb_lock_dir")
  if [ "$(id -u)" -eq 0 ]; then
    (cd / && runuser -u firebird -- "${env[@]}" "$@")
  else
    (cd / && sudo -u firebird "${env[@]}" "$@")
  fi
}

# Whether anything listens on the port, on any address: the test server listens on 127.0.0.1, the
# package's on what "localhost" is (127.0.0.1, or ::1 alone).
port_listening() {
  awk -v port="$(printf ':%04X' "$fb_port")" \
    '$4 == "0A" && substr($2, length($2) - 4) == port { found = 1 } END { exit !found }' \
    /proc/net/tcp /proc/net/tcp6 2>/dev/null
}

# Waits up to $2 tenths of a second for the port to be open ("open") or closed ("closed").
wait_for_port() {
  local want=$1 limit=$2 waited=0
  while [ "$waited" -lt "$limit" ]; do
    if port_listening; then [ "$want" = open ] && return 0; else [ "$want" = closed ] && return 0; fi
    sleep 0.1
    waited=$((waited + 1))
  done
  return 1
}

process_exe() {
  as_root readlink "/proc/$1/exe" 2>/dev/null || true
}

# A process that has ended but was not reaped yet (a zombie) counts as ended.
process_alive() {
  [ -n "$1" ] && [ -r "/proc/$1/stat" ] || return 1
  local state
  state=$(sed -E 's/^.*\) ([A-Za-z]).*$/\1/' "/proc/$1/stat" 2>/dev/null || echo Z)
  [ "$state" != Z ] && [ "$state" != X ]
}

# Sends TERM, then KILL after a grace period, to one process given by its id.
end_process() {
  local pid=$1 waited=0
  process_alive "$pid" || return 0
  as_root kill -TERM "$pid" 2>/dev/null || true
  while process_alive "$pid" && [ "$waited" -lt 150 ]; do
    sleep 0.1
    waited=$((waited + 1))
  done
  if process_alive "$pid"; then
    as_root kill -KILL "$pid" 2>/dev/null || true
    sleep 0.2
  fi
}

# Ends the server whose pid a pid file holds: its guardian first, so that it does not restart the
# server, then the server itself.
end_server_of() {
  local pidfile=$1 server_pid guard_pid="" parent
  server_pid=$(as_root cat "$pidfile" 2>/dev/null | tr -dc '0-9')
  if process_alive "$server_pid" && [ "$(process_exe "$server_pid")" = "$fb_server" ]; then
    parent=$(awk '/^PPid:/ {print $2}' "/proc/$server_pid/status" 2>/dev/null || true)
    if process_alive "$parent" && [ "$(process_exe "$parent")" = "$fb_guard" ]; then
      guard_pid=$parent
    fi
    [ -n "$guard_pid" ] && end_process "$guard_pid"
    end_process "$server_pid"
  fi
}

# Ends the server this script started.
stop_own_server() {
  local pidfile
  for pidfile in "$fb_pidfile" "$old_pidfile"; do
    as_root test -f "$pidfile" || continue
    end_server_of "$pidfile"
    as_root rm -f "$pidfile"
  done
}

with_systemd() {
  [ -d /run/systemd/system ] && command -v systemctl >/dev/null
}

# How the package's server runs now ("systemd", "init.d"), or nothing. Its init script's server is
# known by the script's pid file: the servers of other test runs on this machine, in namespaces of
# their own, are seen by pidof too, and the script's "stop" would end them all.
package_server_running() {
  if with_systemd && systemctl is-active --quiet "$fb_service" 2>/dev/null; then
    echo systemd
  elif [ -x "/etc/init.d/$fb_service" ] && as_root test -f "$fb_package_pidfile"; then
    local server_pid
    server_pid=$(as_root cat "$fb_package_pidfile" 2>/dev/null | tr -dc '0-9')
    if process_alive "$server_pid" && [ "$(process_exe "$server_pid")" = "$fb_server" ]; then
      echo init.d
    fi
  fi
}

# Stops or starts the package's server as its init script does, for that server alone.
package_init_server() {
  if [ "$1" = stop ]; then
    end_server_of "$fb_package_pidfile"
    as_root rm -f "$fb_package_pidfile"
  else
    as_root install -d -m 0770 -o firebird -g firebird "$fb_guard_dir"
    as_root rm -f "$fb_package_pidfile"
    as_root start-stop-daemon --start --quiet --chuid firebird --pidfile "$fb_package_pidfile" \
      --exec "$fb_guard" -- -daemon -forever -pidfile "$fb_package_pidfile" >/dev/null
  fi
}

# Stops the package's server for the time of the tests; the marker tells "stop" to start it again.
stop_package_server() {
  local how=$1
  as_root install -d -m 0755 -o root -g root "$state"
  echo "$how" | as_root tee "$package_marker" >/dev/null
  echo "services.sh: stopping the machine's own Firebird server for the tests"
  if [ "$how" = systemd ]; then
    as_root systemctl stop "$fb_service"
  else
    package_init_server stop
  fi
}

# The service's enabled state as systemctl tells it ("enabled", "disabled", ...); "absent" when it
# has no such unit.
service_enabled_state() {
  local enabled
  enabled=$(systemctl is-enabled "$fb_service" 2>/dev/null) || true
  echo "${enabled:-absent}"
}

before_install() {
  local enabled=-
  with_systemd && enabled=$(service_enabled_state)
  as_root install -d -m 0755 -o root -g root "$state"
  echo "$enabled" | as_root tee "$enabled_before" >/dev/null
}

# Notes a server that the installation has just started, so that "stop" stops it again.
after_install() {
  local how enabled=-
  as_root test -f "$enabled_before" && enabled=$(as_root cat "$enabled_before")
  as_root rm -f "$enabled_before"
  how=$(package_server_running)
  if [ -n "$how" ]; then
    echo "services.sh: the installation of the Firebird server started it; the tests' end stops it again"
    echo "$how $enabled" | as_root tee "$installed_marker" >/dev/null
  else
    as_root test -f "$package_marker" || as_root rmdir "$state" 2>/dev/null || true
  fi
}

# Stops the server that the package's installation started, whether "start" stopped it already or
# never ran, and gives its service the enabled state it had before. The marker stays when that
# fails, so that another "stop" tries again.
put_back_installed_server() {
  local how enabled
  read -r how enabled < <(as_root cat "$installed_marker")
  echo "services.sh: stopping the Firebird server that the installation of its package started"
  if [ "$how" = systemd ] && with_systemd; then
    as_root systemctl stop "$fb_service" || return 1
    if [ "$enabled" != enabled ] && [ "$(service_enabled_state)" = enabled ]; then
      as_root systemctl disable --quiet "$fb_service" || return 1
    fi
  elif [ -n "$(package_server_running)" ]; then
    package_init_server stop || return 1
  fi
  as_root rm -f "$installed_marker" "$package_marker"
}

# Starts the package's server again when "start" stopped it. The marker stays when that fails, so
# that another "stop" tries again.
restore_package_server() {
  if as_root test -f "$installed_marker"; then
    put_back_installed_server
    return
  fi
  as_root test -f "$package_marker" || return 0
  local how
  how=$(as_root cat "$package_marker")
  echo "services.sh: starting the machine's own Firebird server again"
  if [ "$how" = systemd ]; then
    as_root systemctl start "$fb_service" || return 1
  else
    package_init_server start || return 1
  fi
  if ! wait_for_port open 300; then
    echo "services.sh: the machine's own Firebird server did not come back on port $fb_port" >&2
    return 1
  fi
  as_root rm -f "$package_marker"
}

# The private root: the package's configuration with our listening address and security
# database, the package's plugins, character sets and messages, and a copy of its security
# database (taken while the package's server, if any, is stopped).
prepare_private_root() {
  as_root install -d -m 0755 -o root -g root "$state"
  as_root rm -rf "$fb_root" "$fb_lock_dir" "$fb_run_dir"
  as_root install -d -m 0770 -o firebird -g firebird "$fb_root" "$fb_lock_dir" "$fb_run_dir"
  local made file
  made=$(mktemp -d)
  {
    grep -Ev '^[[:space:]]*(RemoteBindAddress|RemoteServicePort|SecurityDatabase)[[:space:]]*=' \
      "$fb_package_conf/firebird.conf" || true
    printf '\n# The test server of Orvenix: loopback only, its own security database.\n'
    printf 'RemoteBindAddress = %s\nRemoteServicePort = %s\nSecurityDatabase = %s\n' \
      "$fb_host" "$fb_port" "$fb_security_db"
  } >"$made/firebird.conf"
  sed -E "s|^([[:space:]]*security\.db[[:space:]]*=).*|\1 $fb_security_db|" \
    "$fb_package_conf/databases.conf" >"$made/databases.conf"
  cp "$fb_package_conf/fbtrace.conf" "$fb_package_conf/plugins.conf" "$made/"
  for file in firebird.conf databases.conf fbtrace.conf plugins.conf; do
    as_root install -m 0644 -o firebird -g firebird "$made/$file" "$fb_root/$file"
  done
  rm -rf "$made"
  for file in plugins UDF firebird.msg; do
    as_root ln -s "$fb_package_root/$file" "$fb_root/$file"
  done
  # The character sets are looked up below the root; their module must be a file of its own
  # there (the server does not take it through a link).
  as_root install -d -m 0755 -o firebird -g firebird "$fb_root/intl"
  for file in "$fb_package_root"/intl/*; do
    as_root install -m 0644 -o firebird -g firebird "$(readlink -f "$file")" "$fb_root/intl/$(basename "$file")"
  done
  as_root install -m 0660 -o firebird -g firebird "$fb_package_security_db" "$fb_security_db"
}

# Through the embedded engine on the copy, before the server opens it.
set_factory_password() {
  local sql="create or alter user SYSDBA password '$fb_factory_password' using plugin Srp;"
  printf '%s\ncommit;\n' "$sql" | as_firebird isql-fb -q -bail -user SYSDBA "$fb_security_db" >/dev/null
}

start_firebird() {
  stop_own_server
  # The package's server is stopped wherever it listens: Debian's listens on "localhost", which is
  # ::1 alone where the hosts file names ::1 first, and it would then answer the tests' "localhost"
  # connections in place of the test server.
  local how
  how=$(package_server_running)
  [ -z "$how" ] || stop_package_server "$how"
  if ! wait_for_port closed 100; then
    if [ -n "$how" ]; then
      echo "services.sh: port $fb_port is still taken after stopping the machine's Firebird server" >&2
    else
      echo "services.sh: something other than the machine's Firebird server listens on port $fb_port" >&2
    fi
    return 1
  fi
  prepare_private_root
  set_factory_password
  if ! as_root test -d "$fb_guard_dir"; then
    as_root install -d -m 0770 -o firebird -g firebird "$fb_guard_dir"
    as_root touch "$guard_dir_marker"
  fi
  as_firebird "$fb_guard" -daemon -forever -pidfile "$fb_pidfile" >/dev/null
  if ! wait_for_port open 300; then
    echo "services.sh: the Firebird test server did not come up on $fb_host:$fb_port" >&2
    return 1
  fi
  echo "Firebird test server on $fb_host:$fb_port"
}

stop_firebird() {
  local status=0
  # Nothing of ours runs and nothing waits to be put back: no sudo for nothing.
  [ -d "$state" ] || [ -e "$old_pidfile" ] || return 0
  stop_own_server || status=1
  if as_root test -d "$fb_root" && ! wait_for_port closed 50; then
    echo "services.sh: something still listens on port $fb_port" >&2
    status=1
  fi
  as_root rm -rf "$fb_root" "$fb_lock_dir" "$fb_run_dir" || status=1
  restore_package_server || status=1
  # The folder is the service's again once its server runs.
  if as_root test -f "$guard_dir_marker"; then
    if [ -z "$(package_server_running)" ]; then as_root rm -rf "$fb_guard_dir" || status=1; fi
    as_root rm -f "$guard_dir_marker" || status=1
  fi
  if ! as_root test -f "$package_marker" && ! as_root test -f "$installed_marker"; then
    as_root rm -rf "$state" || status=1
  fi
  return "$status"
}

case "${1:-}" in
  start)
    # A failed start (any failing command ends the script) leaves nothing behind and the
    # machine's own server running again.
    trap 'status=$?; [ "$status" -eq 0 ] || stop_firebird || true' EXIT
    start_firebird
    trap - EXIT
    ;;
  stop) stop_firebird ;;
  before-install) before_install ;;
  after-install) after_install ;;
  *)
    echo "usage: services.sh start|stop|before-install|after-install" >&2
    exit 2
    ;;
esac
