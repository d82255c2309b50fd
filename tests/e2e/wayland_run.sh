#!/usr/bin/env bash
# The program through Qt's Wayland plugin under a compositor users run, itself a window in a
# private Xvfb that passes real key events and clicks on to the program:
#   wayland_run.sh PROGRAM weston|mutter|kwin          the typical run and the author window
#   wayland_run.sh PROGRAM weston|mutter|kwin soak N   N openings and closings of it
#   wayland_run.sh PROGRAM weston|mutter|kwin mixed N  N rounds of every kind of window going:
#       the field's context menu opened by a right click and by the keyboard, closed by Escape
#       and by a choice, a conversion repainting the window, and the author window, seen open
#       each time
# The fields and windows are read back through the accessibility bus, which does not depend on
# the display server. Runs under its own session bus (dbus-run-session).
. "$(dirname "$0")/lib.sh"
program=$1
compositor=$2

start_display
start_compositor "$compositor"
start_accessibility
# The program's error output, shown and kept: Qt tells of a corrupted heap before it shows.
errors=$XDG_RUNTIME_DIR/program-errors.log
WAYLAND_DISPLAY=$WAYLAND_SOCKET QT_QPA_PLATFORM=wayland "$program" 2> >(tee "$errors" >&2) &
PROGRAM_PID=$!
expect_accessible windows "frame|Orvanix © autor|modeless|active"
[ -z "$PLACED_BY_RULES" ] || locate_main_window
# The compositor's window is the only one on the X display; keys typed go through it, and the
# pointer rests on the main window where the author window does not cover it.
xdotool mousemove ${MAIN_WINDOW_SPOT:-400 300}

main_only="frame|Orvanix © autor|modeless|active"
author_on_top="frame|Orvanix © autor|modeless|inactive
dialog|Autor © autor|modal|active"

# Qt says so when a window was freed while its Wayland event thread still used it, before the
# corrupted heap brings the program down, if it does.
expect_heap_intact() {
    ! grep -qE 'destroying locked mutex|mutex (un)?lock failure' "$errors" \
        || fail "a window was freed under a thread still using it, $1"
}

alive() {
    kill -0 "$PROGRAM_PID" 2>/dev/null || fail "the program ended $1"
    expect_heap_intact "$1"
}

context_menu_open() {
    SEEN=$(accessible menus 2>/dev/null || true)
    [[ $SEEN == "popup menu|"* ]]
}

# Each window a soak's keys open or close must be seen so, within the wait that the other
# tests give a window.
seen() {
    local what=$1
    shift
    wait_until 3 "$@" || fail "$what not seen at $SOAK_STEP"
}

# Ends the program by Escape, which a menu bar left in its keyboard navigation takes first.
end_by_escape() {
    keys Escape
    wait_until 3 program_ended || keys Escape
    expect_exit_zero
    expect_heap_intact "at the end"
}

if [ "${3:-}" = mixed ]; then
    # The hours field's place, for its context menu opened by the pointer.
    [ -n "$PLACED_BY_RULES" ] || locate_main_window
    for round in $(seq "$4"); do
        type_text "$((round % 10))"
        keys Return
        pointer_to $HOURS_FIELD_SPOT
        # Held as a hand holds it.
        xdotool sleep 0.3 mousedown 3 sleep 0.15 mouseup 3
        SOAK_STEP="round $round"
        seen "the context menu opened by the pointer" context_menu_open
        keys Escape
        keys Menu
        seen "the context menu opened by the Menu key" context_menu_open
        keys Escape
        keys shift+F10
        seen "the context menu opened by Shift+F10" context_menu_open
        keys Down Return
        keys alt+a a
        seen "the author window" accessible_is windows "$author_on_top"
        keys k
        seen "the author window closed" accessible_is windows "$main_only"
        alive "at round $round"
    done
    end_by_escape
    echo "wayland mixed soak under $compositor: $4 rounds, $(($4 * 5)) windows seen; 1 passed," \
        "0 failed"
    exit 0
fi

if [ "${3:-}" = soak ]; then
    for opening in $(seq "$4"); do
        SOAK_STEP="opening $opening"
        keys alt+a a
        seen "the author window" accessible_is windows "$author_on_top"
        keys k
        seen "the author window closed" accessible_is windows "$main_only"
        alive "at opening $opening"
    done
    end_by_escape
    echo "wayland soak under $compositor: $4 openings seen open and closed; 1 passed, 0 failed"
    exit 0
fi

type_text 7
keys Return
type_text 45
keys Return Return
expect_accessible fields "Hodiny|    7|
Minúty|   45|
Hodiny v destinnom vyjadrení|      7.750|"

keys alt+a a
expect_accessible windows "$author_on_top"
# Keys aimed at the main window do nothing while the author window is displayed.
type_text 9
keys Escape
expect_accessible windows "$author_on_top"
keys k
expect_accessible windows "$main_only"
# The focus is back in the hours field, where it was.
type_text 3
expect_accessible fields "Hodiny|3   7|
Minúty|   45|
Hodiny v destinnom vyjadrení|      7.750|"

# A click on the main window gives it the keyboard; the author window takes it back, so that K
# still closes it and the next digit lands in the field that had the focus.
hours=3
if [ -n "$MAIN_WINDOW_SPOT" ]; then
    keys alt+a a
    expect_accessible windows "$author_on_top"
    xdotool click 1
    sleep 0.5
    expect_accessible windows "$author_on_top"
    keys k
    expect_accessible windows "$main_only"
    type_text 4
    hours=34
    expect_accessible fields "Hodiny|$hours  7|
Minúty|   45|
Hodiny v destinnom vyjadrení|      7.750|"
fi

# Typed right after the author window opens, K closes it and 5 goes on to the field.
keys alt+a a
expect_accessible windows "$author_on_top"
xdotool key --delay 40 k 5
sleep 0.5
expect_accessible windows "$main_only"
expect_accessible fields "Hodiny|$(printf %-4s "${hours}5")7|
Minúty|   45|
Hodiny v destinnom vyjadrení|      7.750|"

alive "before Escape"
keys Escape
expect_exit_zero
expect_heap_intact "at the end"

# The compositor's close request to the main window ends the program during the display too,
# with both windows gone.
if [ -n "$CLOSE_MAIN_WINDOW" ]; then
    WAYLAND_DISPLAY=$WAYLAND_SOCKET QT_QPA_PLATFORM=wayland "$program" &
    PROGRAM_PID=$!
    expect_accessible windows "$main_only"
    [ -z "$PLACED_BY_RULES" ] || locate_main_window
    keys alt+a a
    expect_accessible windows "$author_on_top"
    $CLOSE_MAIN_WINDOW
    expect_exit_zero
fi
# A refused key rings the compositor's bell, once, where the compositor offers one (mutter 43
# GNOME's shell global, mutter 47 and KWin 6 the freedesktop.org bell); an accepted key rings
# nothing. Read from the client's own protocol log.
protocol=$XDG_RUNTIME_DIR/protocol.log
WAYLAND_DEBUG=client WAYLAND_DISPLAY=$WAYLAND_SOCKET QT_QPA_PLATFORM=wayland "$program" \
    2>"$protocol" &
PROGRAM_PID=$!
expect_accessible windows "$main_only"
# The log names an object "interface@id", since libwayland 1.22 "interface#id".
bells() { grep -cE -- '-> (xdg_system_bell_v1[@#][0-9]+\.ring|gtk_shell1[@#][0-9]+\.system_bell)\(' "$protocol"; }
offered=no
! grep -qE 'wl_registry[@#][0-9]+\.global\([0-9]+, "(xdg_system_bell_v1|gtk_shell1)"' "$protocol" \
    || offered=yes
case $compositor in
mutter | gnome-shell) [ $offered = yes ] || fail "$compositor offered no bell" ;;
esac
[ $offered = yes ] && per_refusal=1 || per_refusal=0
hours_taken() { [[ $(accessible fields 2>/dev/null) == "Hodiny|5"* ]]; }
type_text 5
wait_until 3 hours_taken || fail "the digit was not taken"
expect_equal "bells after an accepted key" "$(bells || true)" 0
type_text x
sleep 0.5
expect_equal "bells after a refused key" "$(bells || true)" "$per_refusal"
type_text yz
sleep 0.5
expect_equal "bells after three refused keys" "$(bells || true)" "$((3 * per_refusal))"
keys Escape
expect_exit_zero
echo "wayland run under $compositor: a bell offered: $offered; 1 passed, 0 failed"
