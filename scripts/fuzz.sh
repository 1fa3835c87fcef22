#!/usr/bin/env bash
# The libFuzzer targets, built with clang and the address sanitizer over
# everything they reach, in build-fuzz/ (a build of its own: it takes as long
# as the regular one).
#
#   scripts/fuzz.sh                      each target run once over its seeds
#   scripts/fuzz.sh TARGET SECONDS       TARGET fuzzed for SECONDS, starting
#                                        from a copy of its seeds
#   scripts/fuzz.sh TARGET SECONDS N     the same on N workers (libFuzzer's
#                                        fork mode, one corpus); the first
#                                        fault stops them all
#
# The regular tests replay the same seeds without the sanitizer (the
# <target>_replay tests), so this is for fuzzing and for the deeper check.
set -euo pipefail
source "$(dirname "$0")/common.sh"

FUZZ_BUILD="$QUILLET_ROOT/build-fuzz"
command -v clang++ >/dev/null 2>&1 || { echo "fuzzing needs clang (apt-get install clang)" >&2; exit 1; }
CC=clang CXX=clang++ cmake -S "$QUILLET_ROOT" -B "$FUZZ_BUILD" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DQUILLET_BUILD_FUZZ=ON -DQUILLET_BUILD_TESTS=OFF >/dev/null

# The seed files of a target, from the list its CMake function wrote.
seeds_of() {
    local folder
    while IFS= read -r folder; do
        [ -z "$folder" ] && continue
        if [ -d "$folder" ]; then
            find "$folder" -maxdepth 1 -type f | sort
        elif [ -f "$folder" ]; then
            echo "$folder"
        fi
    done <"$FUZZ_BUILD/fuzz-seeds/$1.txt"
}

if [ $# -ge 1 ]; then
    target=$1
    seconds=${2:-600}
    workers=${3:-1}
    cmake --build "$FUZZ_BUILD" --parallel "$(nproc)" --target "$target"
    corpus=$(mktemp -d "/tmp/$target-corpus.XXXXXX")
    # Named by folder too: services' folders hold seeds of the same name.
    seeds_of "$target" | while IFS= read -r seed; do
        cp "$seed" "$corpus/$(basename "$(dirname "$seed")")-$(basename "$seed")"
    done
    echo "corpus: $corpus"
    # An HTTP answer's head is refused past 64 KiB: the replies' inputs must
    # be able to pass that bound.
    max_len=65536
    [ "$target" = fuzz_replies ] && max_len=131072
    fork=()
    [ "$workers" -gt 1 ] && fork=(-fork="$workers")
    exec "$FUZZ_BUILD/bin/$target" "${fork[@]}" -max_len="$max_len" -max_total_time="$seconds" "$corpus"
fi

cmake --build "$FUZZ_BUILD" --parallel "$(nproc)"
for list in "$FUZZ_BUILD"/fuzz-seeds/*.txt; do
    target=$(basename "$list" .txt)
    mapfile -t seeds < <(seeds_of "$target")
    log="$FUZZ_BUILD/$target-seeds.log"
    if ! "$FUZZ_BUILD/bin/$target" -runs=0 "${seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        echo "$target failed on a seed file" >&2
        exit 1
    fi
    echo "$target: ${#seeds[@]} seed files read"
done
