#!/usr/bin/env bash
# Fails when a C++ source in the repository differs from what clang-format
# makes of it with the .clang-format at the root; prints the offending lines.
# Fix with: clang-format -i <file>
# Usage: scripts/check-format.sh
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh

mapfile -t sources < <(git ls-files '*.cpp' '*.h')
clang-format --dry-run --Werror "${sources[@]}"
echo "Formatting checked: ${#sources[@]} files"
