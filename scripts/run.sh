#!/usr/bin/env bash
# Installs what is missing, builds Zodiquill and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
cmake --preset default
cmake --build --preset default -j "$(nproc)" --target zodiquill
exec build/default/zodiquill
