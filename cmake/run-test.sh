#!/bin/sh
# Runs one test executable with a private, empty home folder, on a session
# bus of its own with a throw-away keyring as the system's secret store, so
# no test reaches the real user's keyring and no two tests share secrets.
# usage: run-test.sh <home folder> <test executable> [arguments...]
# With QUILLET_TEST_NO_KEYRING set, the test runs without any session bus:
# there is no secret store at all.
set -e

if [ "${1-}" = "--in-session" ]; then
    shift
    # A throw-away password on standard input unlocks a new login keyring.
    keyring=$(head -c 24 /dev/urandom | base64 | gnome-keyring-daemon --unlock --components=secrets)
    eval "$keyring"
    export GNOME_KEYRING_CONTROL
    # Tells the tests that the secret store is a throw-away one.
    export QUILLET_TEST_KEYRING=1
    # Wait until the daemon serves the secret store on this bus: the test
    # must find it there, and a daemon that has not joined the bus when the
    # bus goes away would stay behind.
    pid=
    for _ in $(seq 200); do
        pid=$(dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
                  org.freedesktop.DBus.GetConnectionUnixProcessID string:org.freedesktop.secrets 2>/dev/null |
              sed -n 's/^ *uint32 //p') || true
        [ -n "$pid" ] && break
        sleep 0.05
    done
    if [ -z "$pid" ]; then
        echo "run-test.sh: no secret store came up on the test's session bus" >&2
        exit 1
    fi
    status=0
    "$@" || status=$?
    kill "$pid" 2>/dev/null || true
    exit $status
fi

home=$1
shift
rm -rf "$home"
mkdir -p "$home/.config" "$home/.local/share" "$home/.cache" "$home/.run"
chmod 700 "$home/.run"
export HOME="$home"
export XDG_CONFIG_HOME="$home/.config"
export XDG_DATA_HOME="$home/.local/share"
export XDG_CACHE_HOME="$home/.cache"
export XDG_RUNTIME_DIR="$home/.run"
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
cd "$home"
if [ -n "${QUILLET_TEST_NO_KEYRING-}" ]; then
    unset DBUS_SESSION_BUS_ADDRESS DISPLAY WAYLAND_DISPLAY GNOME_KEYRING_CONTROL
    exec "$@"
fi
exec dbus-run-session -- "$0" --in-session "$@"
