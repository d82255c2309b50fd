#!/usr/bin/env bash
# Start-up time to the mapped main window and to its first drawing, and the memory that the
# system pays for the idle program (resident, proportional and private dirty, read with both
# programs running side by side), of Orvanix against a bare Qt Widgets window of the same
# components; medians of repeated runs on a private Xvfb display, and of the run-by-run ratios.
# Then, in a session bus of its own, the same with GNOME's desktop variables against none, and
# the system calls of the waiting program (bench/desktop_session.sh).
#
#   bench/run.sh [RUNS]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
runs=${1:-21}
"$root/scripts/build.sh" >/dev/null
# Pages of a file just written are dirty until written back, and would count as the program's
# private dirty memory.
sync

fd_file=$(mktemp)
Xvfb -displayfd 1 -screen 0 1280x1024x24 -nolisten tcp >"$fd_file" 2>/dev/null &
xvfb=$!
trap 'kill $xvfb 2>/dev/null || true; rm -f "$fd_file"' EXIT
for _ in $(seq 100); do [ -s "$fd_file" ] && break; sleep 0.05; done
export DISPLAY=":$(head -n1 "$fd_file")"
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}

"$root/build/bench/MapTimer" "$runs" "$root/build/bench/BareWindow" "$root/build/app/Orvanix"

echo
dbus-run-session -- "$root/bench/desktop_session.sh" "$runs" 2> >(grep -v dbus-daemon >&2)
