#!/usr/bin/env bash
# Under GNOME's desktop variables, with the desktop's settings served by the settings portal
# from a private keyfile (dark style, no caret blinking), as a GNOME session runs it: the
# program starts without GTK, lists one accessible application, shows the dark button and a
# caret that stays lit from the start, and makes no poll while it waits. Under XFCE's, one
# accessible application too.
. "$(dirname "$0")/lib.sh"
program=$1

start_display
use_gnome_settings <<'KEYS'
font-name='DejaVu Serif 13'
color-scheme='prefer-dark'
cursor-blink=false
KEYS
# A session has its portal running before any program asks it.
gdbus call --session --timeout 20 --dest org.freedesktop.portal.Desktop \
    --object-path /org/freedesktop/portal/desktop \
    --method org.freedesktop.portal.Settings.Read org.gnome.desktop.interface color-scheme \
    >/dev/null 2>&1 || fail "the settings portal does not answer"
start_accessibility
start_program "$program"

expect_equal "GTK libraries loaded" "$(grep -c 'libgtk-3' "/proc/$PROGRAM_PID/maps")" 0
expect_equal "accessible applications named Orvanix" "$(accessible applications)" "Orvanix|Qt"

expect_equal "button face dark" "$(button_dark)" 1

# The caret stays lit, the same in every shot.
first=$(mktemp --suffix=.png)
expect_equal "caret shown" "$(caret_lit "$first")" 1
for _ in 1 2 3 4 5; do
    sleep 0.25
    next=$(mktemp --suffix=.png)
    expect_equal "caret shown" "$(caret_lit "$next")" 1
    cmp -s <(im_convert "$first" rgb:-) <(im_convert "$next" rgb:-) \
        || fail "the caret blinks where the desktop turns blinking off"
done

expect_equal "polls in 3 s" "$(polls_during 3)" 0

type_text 7
keys Return
expect_equal "decimal hours" "$(copy_field_after_tab)" "      7.000"
keys Escape
expect_exit_zero

# On a GTK desktop whose settings GNOME's schema does not hold, Qt's GTK theme still starts GTK;
# its accessibility bridge stays out.
XDG_CURRENT_DESKTOP=XFCE start_program "$program"
grep -q 'libgtk-3' "/proc/$PROGRAM_PID/maps" || fail "Qt's GTK theme did not start under XFCE"
expect_equal "accessible applications named Orvanix under XFCE" "$(accessible applications)" \
    "Orvanix|Qt"
keys Escape
expect_exit_zero
echo "GNOME desktop: no GTK, one accessible application, dark, a caret that does not blink"
