#!/usr/bin/env bash
# The typical run through Qt's Wayland plugin: a Weston compositor (its X11 backend inside a
# private Xvfb) passes real key events on to the program. The fields and windows are read back
# through the accessibility bus, which does not depend on the display server; Escape ends the
# program with code 0. Runs under its own session bus (dbus-run-session).
. "$(dirname "$0")/lib.sh"
program=$1

start_display
XDG_RUNTIME_DIR=$(mktemp -d)
chmod 700 "$XDG_RUNTIME_DIR"
export XDG_RUNTIME_DIR
socket=orvanix-test-$$
weston --backend=x11-backend.so --use-pixman --shell=desktop-shell.so --socket="$socket" \
    --width=800 --height=600 >"$XDG_RUNTIME_DIR/weston.log" 2>&1 &
weston_pid=$!
trap 'kill "$weston_pid" "$XVFB_PID" 2>/dev/null || true; [ -n "${PROGRAM_PID:-}" ] && kill "$PROGRAM_PID" 2>/dev/null || true; rm -rf "$XDG_RUNTIME_DIR"' EXIT
for _ in $(seq 100); do
    [ -S "$XDG_RUNTIME_DIR/$socket" ] && break
    sleep 0.05
done
[ -S "$XDG_RUNTIME_DIR/$socket" ] || fail "weston did not start: $(cat "$XDG_RUNTIME_DIR/weston.log")"

start_accessibility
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
expect_accessible fields "Hodiny|    7|
Minúty|   45|
Hodiny v destinnom vyjadrení|      7.750|"

keys alt+a a
expect_accessible windows "frame|Orvanix © autor|modeless|inactive
dialog|Autor © autor|modal|active"
keys k
expect_accessible windows "frame|Orvanix © autor|modeless|active"
# The focus is back in the hours field, where it was.
type_text 3
expect_accessible fields "Hodiny|3   7|
Minúty|   45|
Hodiny v destinnom vyjadrení|      7.750|"
kill -0 "$PROGRAM_PID" 2>/dev/null || fail "the program ended before Escape"
keys Escape
expect_exit_zero
echo "wayland run: 1 passed, 0 failed"
