#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test.
set -euo pipefail
source "$(dirname "$0")/scripts/common.sh"

quillet_install "${QUILLET_PACKAGES[@]}" "${QUILLET_TEST_PACKAGES[@]}"
quillet_build -DQUILLET_BUILD_TESTS=ON

# The fuzz targets' seeds are replayed by tests of this build
# (<target>_replay); fuzzing itself is scripts/fuzz.sh.

# The tests talk to a real secret store: each test gets a session bus of its
# own with an unlocked throw-away keyring on it (cmake/run-test.sh).
exec "$QUILLET_ROOT/scripts/run-ctest.sh" "$@"
