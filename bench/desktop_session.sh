#!/usr/bin/env bash
# Run by run.sh inside a session bus of its own, as a desktop session has one, with a settings
# portal serving GNOME's default settings: Orvanix with GNOME's desktop variables against
# Orvanix without them, alternately; then what each asks of the system while it waits, its
# hours field focused: the system calls over 20 s, after 12 s without input.
#
#   bench/desktop_session.sh RUNS
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
runs=$1
program=$root/build/app/Orvanix
gnome="XDG_CURRENT_DESKTOP=GNOME"

export XDG_CONFIG_HOME=$(mktemp -d) GSETTINGS_BACKEND=keyfile
dbus-update-activation-environment DISPLAY XDG_CONFIG_HOME GSETTINGS_BACKEND XDG_RUNTIME_DIR \
    "$gnome" >/dev/null
gdbus call --session --timeout 20 --dest org.freedesktop.portal.Desktop \
    --object-path /org/freedesktop/portal/desktop \
    --method org.freedesktop.portal.Settings.Read org.gnome.desktop.interface font-name \
    >/dev/null 2>&1 || { echo "the settings portal does not answer" >&2; exit 1; }

echo "== GNOME's desktop variables against none, in a session with its settings portal"
"$root/build/bench/MapTimer" "$runs" "$program" "$gnome $program"

echo
echo "== system calls of the waiting program over 20 s, after 12 s without input"
for variables in "" "$gnome"; do
    env $variables "$program" 2>/dev/null &
    pid=$!
    xdotool search --sync --onlyvisible --pid "$pid" --name '^Orvanix' windowfocus --sync
    sleep 12
    calls=$(mktemp)
    timeout -s INT 20 strace -f -c -p "$pid" -o "$calls" 2>/dev/null || true
    sleep 0.2
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    printf '%-32s %s\n' "${variables:-no desktop variables}" "$(awk '
        $NF ~ /^p?poll$/ {polls += $4}
        $NF == "total" {calls = $4}
        END {print calls + 0 " calls, " polls + 0 " polls"}' "$calls")"
done
