#!/usr/bin/env bash
# Builds the fuzz targets with clang in build-fuzz/ and runs each once over
# its seed files (the return-file fixtures and the inputs fuzzing has found
# faults with): a check that none of them crashes, not a fuzzing run.
set -euo pipefail
source "$(dirname "$0")/common.sh"

FUZZ_BUILD="$QUILLET_ROOT/build-fuzz"
CC=clang CXX=clang++ cmake -S "$QUILLET_ROOT" -B "$FUZZ_BUILD" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DQUILLET_BUILD_FUZZ=ON -DQUILLET_BUILD_TESTS=OFF >/dev/null
cmake --build "$FUZZ_BUILD" --parallel "$(nproc)" --target fuzz_returnfile

shopt -s nullglob
seeds=("$QUILLET_ROOT"/tests/data/returnfiles/*.qlt "$QUILLET_ROOT"/tests/data/returnfiles/fuzz/*)
log="$FUZZ_BUILD/fuzz-seeds.log"
if ! "$FUZZ_BUILD/bin/fuzz_returnfile" -runs=0 "${seeds[@]}" >"$log" 2>&1; then
    cat "$log"
    echo "fuzz_returnfile failed on a seed file" >&2
    exit 1
fi
echo "fuzz_returnfile: ${#seeds[@]} seed files read"
