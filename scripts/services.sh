#!/usr/bin/env bash
# Starts or stops the services the tests use, on 127.0.0.1 only.
#
# Firebird: a SuperServer of Debian's firebird3.0-server bound to 127.0.0.1:3050, running as the
# account "firebird", with the administrator password the tests expect at their start. Any server
# already running (the package's own service included) is stopped first, so "start" always leaves
# exactly one server in a known state and "stop" leaves none. Runs as root or through sudo.
set -euo pipefail

fb_conf=/etc/firebird/3.0/firebird.conf
fb_security_db=/var/lib/firebird/3.0/system/security3.fdb
fb_run_dir=/run/firebird3.0
fb_pidfile=$fb_run_dir/orvenix-test-server.pid
fb_lock_dir=/tmp/firebird
fb_guard=/usr/sbin/fbguard
fb_server=/usr/sbin/firebird
fb_host=127.0.0.1
fb_port=3050
# The administrator password the server tests start from (the installer picks a random one);
# tests/support/ServerFixture.h knows it as server::factoryPassword.
fb_factory_password=tundrafog

as_root() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

# Runs a command as the server's account with a clean Firebird environment, from a folder that
# account may enter.
as_firebird() {
  local clean=(env -u FIREBIRD -u FIREBIRD_LOCK -u ISC_USER -u ISC_PASSWORD)
  if [ "$(id -u)" -eq 0 ]; then
    (cd / && runuser -u firebird -- "${clean[@]}" "$@")
  else
    (cd / && sudo -u firebird "${clean[@]}" "$@")
  fi
}

port_open() {
  (exec 3<>"/dev/tcp/$fb_host/$fb_port") 2>/dev/null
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

# Ends the server this script started: the guardian first, so that it does not restart the
# server, then the server itself.
stop_own_server() {
  as_root test -f "$fb_pidfile" || return 0
  local server_pid guard_pid=""
  server_pid=$(as_root cat "$fb_pidfile" 2>/dev/null | tr -dc '0-9')
  if process_alive "$server_pid" && [ "$(process_exe "$server_pid")" = "$fb_server" ]; then
    local parent
    parent=$(awk '/^PPid:/ {print $2}' "/proc/$server_pid/status" 2>/dev/null || true)
    if process_alive "$parent" && [ "$(process_exe "$parent")" = "$fb_guard" ]; then
      guard_pid=$parent
    fi
    [ -n "$guard_pid" ] && end_process "$guard_pid"
    end_process "$server_pid"
  fi
  as_root rm -f "$fb_pidfile"
}

# The package's own service, when the installer or the boot started it.
stop_package_service() {
  if [ -d /run/systemd/system ] && command -v systemctl >/dev/null; then
    if systemctl is-active --quiet firebird3.0 2>/dev/null; then
      as_root systemctl stop firebird3.0
    fi
  fi
  if [ -x /etc/init.d/firebird3.0 ] && pidof "$fb_guard" >/dev/null 2>&1; then
    as_root /etc/init.d/firebird3.0 stop >/dev/null || true
  fi
}

stop_firebird() {
  stop_own_server
  stop_package_service
  local waited=0
  while port_open && [ "$waited" -lt 50 ]; do
    sleep 0.1
    waited=$((waited + 1))
  done
  if port_open; then
    echo "services.sh: something still listens on $fb_host:$fb_port" >&2
    return 1
  fi
}

# Listen on the loopback address only.
bind_to_loopback() {
  local line="RemoteBindAddress = $fb_host" host_pattern=${fb_host//./\\.}
  if grep -Eq "^[[:space:]]*RemoteBindAddress[[:space:]]*=[[:space:]]*${host_pattern}[[:space:]]*\$" "$fb_conf"; then
    return 0
  fi
  if grep -Eq '^[[:space:]]*RemoteBindAddress[[:space:]]*=' "$fb_conf"; then
    as_root sed -i -E "s/^[[:space:]]*RemoteBindAddress[[:space:]]*=.*/$line/" "$fb_conf"
  else
    echo "$line" | as_root tee -a "$fb_conf" >/dev/null
  fi
}

# The run folder for the pid file and the lock folder belong to the server's account; files a
# root process left in the lock folder would lock the server out.
prepare_folders() {
  as_root install -d -m 0770 -o firebird -g firebird "$fb_run_dir"
  as_root install -d -m 0770 -o firebird -g firebird "$fb_lock_dir"
  as_root chown -R firebird:firebird "$fb_lock_dir"
}

# Through the embedded engine, while no server holds the security database open.
set_factory_password() {
  local sql="create or alter user SYSDBA password '$fb_factory_password' using plugin Srp;"
  printf '%s\ncommit;\n' "$sql" |
    as_firebird isql-fb -q -bail -user SYSDBA "$fb_security_db" >/dev/null
}

start_firebird() {
  stop_firebird
  bind_to_loopback
  prepare_folders
  set_factory_password
  as_firebird "$fb_guard" -daemon -forever -pidfile "$fb_pidfile" >/dev/null
  local waited=0
  until port_open; do
    if [ "$waited" -ge 300 ]; then
      echo "services.sh: the Firebird server did not come up on $fb_host:$fb_port" >&2
      stop_own_server
      return 1
    fi
    sleep 0.1
    waited=$((waited + 1))
  done
  echo "Firebird server on $fb_host:$fb_port"
}

case "${1:-}" in
  start) start_firebird ;;
  stop) stop_firebird ;;
  *) echo "usage: services.sh start|stop" >&2; exit 2 ;;
esac
