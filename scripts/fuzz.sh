#!/usr/bin/env bash
# Fuzzes every target with libFuzzer (clang, ASan and UBSan) for a bounded
# time, starting from the checked-in corpus. New inputs collect under
# build/fuzz/corpus, never in the repository; an input that breaks a
# property or crashes is left in build/fuzz/artifacts and the script fails.
#
# Usage: scripts/fuzz.sh [seconds per target] [libFuzzer options...]
#   scripts/fuzz.sh                      # two minutes per target, as CI does
#   scripts/fuzz.sh 0 -runs=10000000     # a long campaign: ten million runs each
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-120}
shift || true
scripts/install-deps.sh

extra=()
if [ "${CI:-}" = "true" ]; then
    extra+=(-DZODIQUILL_WARNINGS_AS_ERRORS=ON)
fi
cmake --preset fuzz "${extra[@]}"
cmake --build --preset fuzz -j "$(nproc)"

for target in saved_record text_shift; do
    work=build/fuzz/corpus/$target
    artifacts=build/fuzz/artifacts/$target
    mkdir -p "$work" "$artifacts"
    limits=(-timeout=10 -rss_limit_mb=1024 -malloc_limit_mb=256)
    if [ "$seconds" -gt 0 ]; then
        limits+=(-max_total_time="$seconds")
    fi
    echo "== fuzz_$target"
    "build/fuzz/tests/fuzz/fuzz_$target" "${limits[@]}" -print_final_stats=1 \
        -artifact_prefix="$artifacts/" "$@" "$work" "tests/fuzz/corpus/$target"
done
