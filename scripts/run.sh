#!/usr/bin/env bash
# Installs what building and running needs and is missing, builds the program alone and starts
# it. A tree configured before is built as it stands: the build configures again only when a
# build description changed.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"
if [ ! -f "$root/build/CMakeCache.txt" ]; then
    cmake -S "$root" -B "$root/build" -G Ninja -DORVANIX_TESTS=OFF -DORVANIX_BENCH=OFF >/dev/null
fi
cmake --build "$root/build" --target Orvanix
exec "$root/build/app/Orvanix"
