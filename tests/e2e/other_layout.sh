#!/usr/bin/env bash
# Access keys on a non-Latin keyboard layout: with Russian active and US in the keymap's other
# group, the physical keys of A (ф), K (л) and H (р) act as those letters, with or without Alt.
# The keys are typed by their X key codes, as a keyboard sends them: 38 is A, 45 K, 43 H. The
# author window opens twice: the menu's access keys serve it every time.
. "$(dirname "$0")/lib.sh"
program=$1

# Set while the program runs, as a user switches layouts.
start_display
start_program "$program"
setxkbmap -layout ru,us
sleep 0.3

# Every time the menu opens, not only the first.
for opening in first second; do
    keys alt+38 38
    wait_for_author "the A key in the open menu did not open the author window the $opening time"
    keys 45
    expect_author_gone "the K key did not close the author window the $opening time"
done

# The close button has the focus; the H key takes it to the hours field, where a digit lands.
keys Tab Tab Tab 43
type_text 7
setxkbmap -layout us
sleep 0.3
keys shift+Tab
expect_equal "hours" "$(copy_field_after_tab)" "7    "
keys Escape
expect_exit_zero
echo "other layout: 1 passed, 0 failed"
