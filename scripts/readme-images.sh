#!/usr/bin/env bash
# Makes the README's pictures anew: runs the tests that take them with
# QUILLET_SCREENSHOTS set and copies the chosen ones into docs/images/.
# Run it after a change to a window the README shows, and commit the PNGs.
set -euo pipefail
source "$(dirname "$0")/common.sh"

# The tests that take the pictures, and the pictures the README shows.
TESTS=(tst_endtoend tst_formreturn)
PICTURES=(MainWindow_welcome PpgNewCorp_tab1 Form_Return_summary Form_Return_slip DlgValidationMsgs
          Form_Return_T3010_no_pages)

shots=$(mktemp -d)
trap 'rm -rf "$shots"' EXIT

quillet_install "${QUILLET_PACKAGES[@]}" "${QUILLET_TEST_PACKAGES[@]}"
cmake -S "$QUILLET_ROOT" -B "$QUILLET_BUILD" -DQUILLET_BUILD_TESTS=ON >/dev/null
cmake --build "$QUILLET_BUILD" --parallel "$(nproc)" --target "${TESTS[@]}"
pattern="^($(IFS='|'; echo "${TESTS[*]}"))\$"
(cd "$QUILLET_BUILD" && QT_QPA_PLATFORM=offscreen QUILLET_SCREENSHOTS="$shots" ctest -R "$pattern" --output-on-failure)

mkdir -p "$QUILLET_ROOT/docs/images"
for picture in "${PICTURES[@]}"; do
    cp "$shots/$picture.png" "$QUILLET_ROOT/docs/images/$picture.png"
done
echo "Pictures written to docs/images/: ${PICTURES[*]}"
