#!/usr/bin/env bash
# The author window under a window manager users run (none, openbox, kwin or mutter):
#   window_managers.sh PROGRAM WINDOW_MANAGER
# Under each: keys typed right after the close key, before the program has handled it, land in
# the main window's field in order. Under kwin, with its focus-stealing prevention at its
# strictest: the author window gets the keyboard and gives it back, and minimised alone it comes
# back when the main window is activated. Under mutter: each display keeps the window's place.
# Under each: K and Escape typed back to back close the author window and end the program; keys
# typed ahead of the program after the K convert in the main window and leave the focus where
# the conversion put it.
. "$(dirname "$0")/lib.sh"
program=$1
manager=$2

start_display
if [ "$manager" = kwin ]; then
    export XDG_CONFIG_HOME=$(mktemp -d)
    printf '[Windows]\nFocusStealingPreventionLevel=4\n' >"$XDG_CONFIG_HOME/kwinrc"
fi
start_window_manager "$manager"
start_accessibility
start_program "$program"

open_author() {
    keys alt+a a
    wait_for_author
    sleep 0.3
}

hours_after_tab_back() {
    keys shift+Tab
    copy_field_after_tab
}

# Typing ahead: K and 5 reach the X server while the program is busy (stopped here).
open_author
kill -STOP "$PROGRAM_PID"
xdotool key --delay 40 k 5
kill -CONT "$PROGRAM_PID"
expect_author_gone "K did not close the author window"
expect_equal "hours after K and 5 typed ahead" "$(hours_after_tab_back)" "5    "

case $manager in
kwin)
    keys alt+h
    open_author
    expect_equal "the window with the keyboard" "$(xdotool getwindowfocus)" "$AUTHOR"
    keys k
    expect_author_gone "K did not close the author window"
    type_text 7
    expect_equal "hours after K and 7" "$(hours_after_tab_back)" "7    "

    keys alt+h
    open_author
    xdotool windowminimize --sync "$AUTHOR"
    expect_author_gone "the author window was not minimised"
    xdotool windowactivate "$WINDOW" 2>/dev/null || true
    wait_for_author "activating the main window did not bring the author window back"
    sleep 0.3
    expect_equal "the window with the keyboard after it came back" \
        "$(xdotool getwindowfocus)" "$AUTHOR"
    keys k
    expect_author_gone "K did not close the author window that came back"
    ;;
mutter)
    places=()
    for _ in 1 2 3; do
        open_author
        places+=("$(xwininfo -id "$AUTHOR" | awk '/Absolute upper-left Y/ {print $NF}')")
        keys k
        expect_author_gone "K did not close the author window"
    done
    expect_equal "the author window's place at three displays" "${places[*]}" \
        "${places[0]} ${places[0]} ${places[0]}"
    ;;
esac

# Typed ahead of the program, as auto-type and dictation tools type while it is busy (stopped
# here): the author window opens and closes, the hours go in, and the conversion moves the focus
# on to the minutes, where it stays. All the keys wait for the program in order, none for a
# window manager still catching up with the author window.
keys Escape
expect_exit_zero
typed_ahead="Hodiny|7    |
Minúty|     |
Hodiny v destinnom vyjadrení|      7.000|"
for try in $(seq 5); do
    start_program "$program"
    kill -STOP "$PROGRAM_PID"
    xdotool key --delay 0 alt+a a k 7 Return
    kill -CONT "$PROGRAM_PID"
    expect_accessible fields "$typed_ahead"
    expect_author_gone "K typed ahead did not close the author window (try $try)"
    # The focus was given back, if at all, before the fields were written.
    expect_equal "the field with the focus after the keys typed ahead (try $try)" \
        "$(accessible focused | cut -d'|' -f1)" "Minúty"
    expect_accessible windows "frame|Orvanix © autor|modeless|active"
    keys Escape
    expect_exit_zero
done
start_program "$program"

# K and Escape typed back to back, as queued keys are handled when the program lags behind:
# the author window closes and Escape ends the program, each time. The window manager hands
# the keyboard over only after the author window is gone.
for try in $(seq 10); do
    open_author
    xdotool key --delay 0 k Escape
    wait_until 10 program_ended || fail "K and Escape back to back did not end the program (try $try)"
    expect_exit_zero
    start_program "$program"
done

keys Escape
expect_exit_zero
echo "window manager $manager: 1 passed, 0 failed"
