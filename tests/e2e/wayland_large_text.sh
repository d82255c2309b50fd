#!/usr/bin/env bash
# GNOME's Large Text under Wayland, where Qt leaves the desktop's text scaling factor unused:
# the program takes it from the settings portal and draws each window that much larger, text
# and boxes together, to the sizes Qt gives them on X11 at the matching font DPI (there 120 and
# 192); a change applies while the program runs, to a window displayed later too.
#   wayland_large_text.sh PROGRAM
. "$(dirname "$0")/lib.sh"
program=$1

start_display 1600x1200
use_gnome_settings <<'KEYS'
text-scaling-factor=1.25
KEYS
# Room for the author window at twice its size.
export MUTTER_DEBUG_DUMMY_MODE_SPECS=1400x1000
start_compositor mutter
start_accessibility
# The program asks a portal that runs; it does not start one.
gdbus call --session --dest org.freedesktop.portal.Desktop \
    --object-path /org/freedesktop/portal/desktop \
    --method org.freedesktop.portal.Settings.Read org.gnome.desktop.interface \
    text-scaling-factor >/dev/null || fail "the settings portal did not answer"
WAYLAND_DISPLAY=$WAYLAND_SOCKET QT_QPA_PLATFORM=wayland "$program" &
PROGRAM_PID=$!
main="Orvanix © autor"
author="Autor © autor"
expect_accessible sizes "$main|420x235"

# Switches the factor, then sees the main window at its new size without a restart, as GTK
# programs follow a switch, and the author window opened at its own. The deadline leaves room
# for a loaded machine and a sanitized build, whose portal and accessibility bus answer slowly
# (a second was once too short for Debian 13's sanitized suite run beside the others).
#   switch_to FACTOR MAIN_SIZE AUTHOR_SIZE
switch_to() {
    gsettings set org.gnome.desktop.interface text-scaling-factor "$1"
    wait_until 3 accessible_is sizes "$main|$2" || fail "the factor $1 was not applied: $SEEN"
    keys alt+a a
    expect_accessible sizes "$main|$2
$author|$3"
    keys k
    expect_accessible sizes "$main|$2"
}

switch_to 2.0 672x376 578x598
switch_to 1.0 336x188 289x299
keys Escape
expect_exit_zero
echo "wayland large text: 1 passed, 0 failed"
