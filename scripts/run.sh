#!/usr/bin/env bash
# Builds Orvanix and starts it.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/build.sh"
if [ ! -x "$root/build/app/Orvanix" ]; then
    echo "The program's window is not built yet; the conversions are, and scripts/test.sh tests them."
    exit 0
fi
exec "$root/build/app/Orvanix"
