#!/usr/bin/env bash
# Makes main-window.png and author-window.png in docs/, or in the folder given, from the real
# program on a private Xvfb display, after the typical run 7, Return, 45, Return: a first look
# at the program on a machine without a desktop, too.
#   scripts/screenshots.sh [FOLDER]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
folder=$(mkdir -p "${1:-$root/docs}" && cd "${1:-$root/docs}" && pwd)
"$root/scripts/build.sh" >/dev/null
. "$root/tests/e2e/lib.sh"

export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
start_display
start_program "$root/build/app/Orvanix"
type_text 7
keys Return
type_text 45
keys Return
import -window "$WINDOW" "$folder/main-window.png"

keys alt+a a
wait_for_author
sleep 0.3
import -window "$AUTHOR" "$folder/author-window.png"
keys k Escape
expect_exit_zero
echo "wrote $folder/main-window.png and $folder/author-window.png"
