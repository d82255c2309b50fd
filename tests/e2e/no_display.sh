#!/usr/bin/env bash
# Without any window system the program says so in one line and exits non-zero, no abort.
set -uo pipefail
program=$1
output=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM XDG_RUNTIME_DIR=/nonexistent "$program" 2>&1 >/dev/null)
code=$?
fail() {
    echo "FAIL: $*" >&2
    exit 1
}
[ "$code" -ne 0 ] || fail "exit code 0 without a display"
[ "$code" -lt 128 ] || fail "ended by signal $((code - 128))"
[ "$(printf '%s\n' "$output" | wc -l)" -eq 1 ] || fail "more than one line: $output"
case "$output" in
*X11*Wayland*) ;;
*) fail "unclear message: $output" ;;
esac
echo "no display: 1 passed, 0 failed"
