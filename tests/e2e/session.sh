#!/usr/bin/env bash
# Runs an end-to-end script in a session of its own, a private runtime folder and a private
# session bus, so that tests side by side share no socket: the accessibility bus, for one, puts
# its socket in the runtime folder, and one test's bus going down took it from the others.
#   session.sh SCRIPT ARGUMENTS...
set -euo pipefail
# This script keeps the folder out of its own environment, so that only the session's processes
# carry it.
runtime=$(mktemp -d)

# The processes still running with this session's runtime folder: services the bus started
# outlive it by a moment, and the document portal's file system goes only with its daemon.
session_processes() {
    { grep -lsxzF "XDG_RUNTIME_DIR=$runtime" /proc/[0-9]*/environ || true; } | cut -d/ -f3
}

remove_runtime_folder() {
    local waited pids
    for waited in $(seq 50); do
        pids=$(session_processes)
        [ -n "$pids" ] || break
        # Five seconds to end by themselves, then they are ended.
        [ "$waited" -lt 50 ] || kill $pids 2>/dev/null || true
        sleep 0.1
    done
    # A mount whose daemon died stays, dead, until it is unmounted; the mount table sees it,
    # where a look at the folder does not.
    if grep -qF " $runtime/doc " /proc/self/mountinfo; then
        fusermount3 -u -z "$runtime/doc" 2>/dev/null || umount -l "$runtime/doc" 2>/dev/null || true
    fi
    rm -rf "$runtime"
}
trap remove_runtime_folder EXIT
XDG_RUNTIME_DIR=$runtime dbus-run-session -- bash "$@"
