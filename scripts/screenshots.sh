#!/usr/bin/env bash
# Makes docs/main-window.png and docs/author-window.png from the real program on a private
# Xvfb display, after the typical run 7, Return, 45, Return.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh" imagemagick
"$root/scripts/build.sh" >/dev/null
. "$root/tests/e2e/lib.sh"

export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
start_display
start_program "$root/build/app/Orvanix"
type_text 7
keys Return
type_text 45
keys Return
import -window "$WINDOW" "$root/docs/main-window.png"

keys alt+a a
wait_for_author
sleep 0.3
import -window "$AUTHOR" "$root/docs/author-window.png"
keys k Escape
expect_exit_zero
echo "wrote docs/main-window.png and docs/author-window.png"
