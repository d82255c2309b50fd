#!/usr/bin/env bash
# A start that fails says why and exits non-zero, never by a signal. Without any window system:
# one clear line. With a display there but an unusable platform plugin: a line saying the
# window system could not be started, then Qt's own explanation, which names the plugin.
. "$(dirname "$0")/lib.sh"
program=$1

expect_failed_start() {
    local code=$1
    [ "$code" -ne 0 ] || fail "$2: exit code 0"
    [ "$code" -lt 128 ] || fail "$2: ended by signal $((code - 128))"
}

# No display server named: neither variable set, or DISPLAY set empty.
for unset_display in "-u DISPLAY" "DISPLAY="; do
    code=0
    # shellcheck disable=SC2086 # the option and its argument, or an assignment
    output=$(env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM $unset_display \
        XDG_RUNTIME_DIR=/nonexistent "$program" 2>&1 >/dev/null) || code=$?
    expect_failed_start "$code" "no display ($unset_display)"
    [ "$(printf '%s\n' "$output" | wc -l)" -eq 1 ] || fail "more than one line: $output"
    case "$output" in
    *X11*Wayland*) ;;
    *) fail "unclear message ($unset_display): $output" ;;
    esac
done

# A Wayland display named but not there: the window system could not be started.
code=0
output=$(env -u DISPLAY -u QT_QPA_PLATFORM WAYLAND_DISPLAY=no-such-display \
    XDG_RUNTIME_DIR="$(mktemp -d)" "$program" 2>&1 >/dev/null) || code=$?
expect_failed_start "$code" "an absent Wayland display"
[[ "$output" == *"okenný systém"* ]] || fail "no Slovak line for an absent Wayland display: $output"
[[ "$output" != *"žiadne nie je dostupné"* ]] \
    || fail "a Wayland display is named, yet: $output"

start_display
code=0
output=$(QT_QPA_PLATFORM=nosuchplugin "$program" 2>&1 >/dev/null) || code=$?
expect_failed_start "$code" "unknown plugin"
[[ "$output" == *"okenný systém"* ]] || fail "no Slovak line for the unknown plugin: $output"
[[ "$output" == *'"nosuchplugin"'* ]] || fail "Qt's message naming the plugin is missing: $output"
[[ "$output" != *"žiadne nie je dostupné"* ]] || fail "a display is there, yet: $output"
echo "failed start: 1 passed, 0 failed"
