#!/usr/bin/env bash
# Builds Orvanix and runs every test suite.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/build.sh"
ctest --test-dir "$root/build" --output-on-failure --timeout 300 -j "$(nproc)"
