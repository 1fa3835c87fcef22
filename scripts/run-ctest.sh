#!/usr/bin/env bash
# Runs ctest in the build folder. Each test starts its own session bus and
# throw-away keyring (cmake/run-test.sh).
set -euo pipefail
source "$(dirname "$0")/common.sh"

cd "$QUILLET_BUILD"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure --parallel "$(nproc)" "$@"
