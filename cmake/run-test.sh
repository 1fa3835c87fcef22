#!/bin/sh
# Runs one test executable with a private, empty home folder.
# usage: run-test.sh <home folder> <test executable> [arguments...]
set -e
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
exec "$@"
