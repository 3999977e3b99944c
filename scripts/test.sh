#!/usr/bin/env bash
# Installs what is missing, configures, builds and runs the whole test suite
# headless. Usage: scripts/test.sh [preset]   (default: "default"; also "asan")
set -euo pipefail
cd "$(dirname "$0")/.."

preset=${1:-default}
scripts/install-deps.sh

extra=()
if [ "${CI:-}" = "true" ]; then
    extra+=(-DZODIQUILL_WARNINGS_AS_ERRORS=ON)
fi

cmake --preset "$preset" "${extra[@]}"
cmake --build --preset "$preset" -j "$(nproc)"
ctest --preset "$preset"
