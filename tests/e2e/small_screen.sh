#!/usr/bin/env bash
# A small screen at twice the scale: 800x600 under openbox with Qt's scale factor 2, where the
# author window with its frame is taller than the screen. Both windows keep their frames on the
# screen, the author window reaching the rest through its scroll bar, and its button still
# closes it.
. "$(dirname "$0")/lib.sh"
program=$1

start_display 800x600
start_window_manager openbox
QT_SCALE_FACTOR=2 start_program "$program"

expect_on_screen() {
    local left top right bottom
    read -r left top right bottom < <(frame_of "$2")
    [ "$left" -ge 0 ] && [ "$top" -ge 0 ] && [ "$right" -le 800 ] && [ "$bottom" -le 600 ] \
        || fail "$1 with its frame is off the screen: $left $top $right $bottom"
}

expect_on_screen "the main window" "$WINDOW"
keys alt+a a
wait_for_author
sleep 0.3
expect_on_screen "the author window" "$AUTHOR"
keys Return
expect_author_gone "Return did not close the author window"
keys Escape
expect_exit_zero
echo "small screen: 1 passed, 0 failed"
