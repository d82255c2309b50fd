#!/usr/bin/env bash
# The typical run through Qt's Wayland plugin: a Weston compositor (its X11 backend inside a
# private Xvfb) passes real key events on to the program, and Escape ends it with code 0.
. "$(dirname "$0")/lib.sh"
program=$1

start_display
XDG_RUNTIME_DIR=$(mktemp -d)
chmod 700 "$XDG_RUNTIME_DIR"
export XDG_RUNTIME_DIR
socket=orvanix-test-$$
weston --backend=x11-backend.so --use-pixman --shell=kiosk-shell.so --socket="$socket" \
    --width=800 --height=600 >"$XDG_RUNTIME_DIR/weston.log" 2>&1 &
weston_pid=$!
trap 'kill "$weston_pid" "$XVFB_PID" 2>/dev/null || true; [ -n "${PROGRAM_PID:-}" ] && kill "$PROGRAM_PID" 2>/dev/null || true; rm -rf "$XDG_RUNTIME_DIR"' EXIT
for _ in $(seq 100); do
    [ -S "$XDG_RUNTIME_DIR/$socket" ] && break
    sleep 0.05
done
[ -S "$XDG_RUNTIME_DIR/$socket" ] || fail "weston did not start: $(cat "$XDG_RUNTIME_DIR/weston.log")"

WAYLAND_DISPLAY=$socket QT_QPA_PLATFORM=wayland "$program" &
PROGRAM_PID=$!
sleep 2
kill -0 "$PROGRAM_PID" 2>/dev/null || fail "the program did not stay up under Wayland"
# The compositor's window is the only one on the X display; keys typed go through it.
xdotool mousemove 400 300
type_text 7
keys Return
type_text 45
keys Return Return
kill -0 "$PROGRAM_PID" 2>/dev/null || fail "the program ended before Escape"
keys Escape
expect_exit_zero
echo "wayland run: 1 passed, 0 failed"
