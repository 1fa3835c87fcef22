#!/usr/bin/env bash
# Installs what is missing, builds, and starts Quillet.
set -euo pipefail
source "$(dirname "$0")/scripts/common.sh"

quillet_install "${QUILLET_PACKAGES[@]}"
quillet_build -DQUILLET_BUILD_TESTS=OFF

program="$QUILLET_BUILD/bin/quillet_2024d"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    quillet_install xvfb xauth
    echo "No display found: starting Quillet on a virtual X display (xvfb-run)."
    exec xvfb-run -a "$program" "$@"
fi
exec "$program" "$@"
