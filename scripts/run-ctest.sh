#!/usr/bin/env bash
# Runs ctest on the session bus dbus-run-session made, with a keyring daemon.
set -euo pipefail
source "$(dirname "$0")/common.sh"

keyring_home=$(mktemp -d)
trap 'rm -rf "$keyring_home"' EXIT
if command -v gnome-keyring-daemon >/dev/null; then
    # A throw-away password unlocks a throw-away keyring.
    eval "$(head -c 24 /dev/urandom | base64 | HOME="$keyring_home" XDG_DATA_HOME="$keyring_home" \
            gnome-keyring-daemon --unlock --components=secrets)" || true
    export GNOME_KEYRING_CONTROL
fi

cd "$QUILLET_BUILD"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure --parallel "$(nproc)" "$@"
