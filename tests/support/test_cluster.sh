#!/bin/sh
# A throwaway PostgreSQL cluster for the tests of offices on a server: made with initdb in a
# new temporary folder, listening only on a Unix socket in that folder (no TCP port), run as
# the user postgres when the tests run as root (the server refuses to run as root), stopped
# and removed at the end. What the tests check is the office's behaviour, not the server's
# own durability: the cluster runs without fsync, so that each test's database is made and
# dropped in a blink. The folder's name is written to STATE for the tests to find.
#   test_cluster.sh start STATE | stop STATE
set -u
action=$1 state=$2 mode=${3:-}

fail() {
  echo "the test cluster could not be started: $*" >&2
  exit 1
}

bin=$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -n 1)
as_server() {
  if [ "$(id -u)" = 0 ]; then runuser -u postgres -- "$@"; else "$@"; fi
}

case $action in
start)
  [ -n "$bin" ] && [ -x "$bin/initdb" ] || fail "no PostgreSQL server under /usr/lib/postgresql (make deps installs it)"
  if [ "$(id -u)" = 0 ]; then
    id postgres >/dev/null 2>&1 || fail "no user postgres to run the server as (the postgresql package makes it)"
  fi
  folder=$(mktemp -d /tmp/tallybook-cluster.XXXXXX) || fail "no temporary folder"
  echo "$folder" >"$state"
  [ "$(id -u)" = 0 ] && chown postgres "$folder"
  chmod 700 "$folder"
  as_server "$bin/initdb" -D "$folder/data" -U postgres -A trust --no-sync >"$folder/initdb.log" 2>&1 ||
    fail "initdb failed: $(tail -n 5 "$folder/initdb.log")"
  settings="-c listen_addresses='' -c unix_socket_directories='$folder' -c max_connections=300"
  if [ "$mode" = durable ]; then
    settings="$settings -c shared_buffers=1GB -c max_wal_size=8GB"
  else
    settings="$settings -c fsync=off"
  fi
  as_server "$bin/pg_ctl" -D "$folder/data" -l "$folder/server.log" -w -t 60 -o "$settings" start \
    >"$folder/pg_ctl.log" 2>&1 || fail "the server did not start: $(tail -n 5 "$folder/server.log" 2>/dev/null)"
  echo "test cluster at $folder"
  ;;
stop)
  [ -f "$state" ] || exit 0
  folder=$(cat "$state")
  [ -d "$folder/data" ] && as_server "$bin/pg_ctl" -D "$folder/data" -m immediate -w stop >/dev/null 2>&1
  rm -rf "$folder" "$state"
  ;;
*)
  echo "usage: test_cluster.sh start|stop STATE" >&2
  exit 2
  ;;
esac
