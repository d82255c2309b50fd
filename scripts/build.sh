#!/usr/bin/env bash
# Installs what building and testing needs and is missing, then configures and builds the whole
# tree in build/: the program, its tests and the benchmark.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh" --tests
cmake -S "$root" -B "$root/build" -G Ninja -DORVANIX_TESTS=ON -DORVANIX_BENCH=ON "$@" >/dev/null
cmake --build "$root/build"
