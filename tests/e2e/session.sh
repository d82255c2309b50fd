#!/usr/bin/env bash
# Runs an end-to-end script in a session of its own, a private runtime folder and a private
# session bus, so that tests side by side share no socket: the accessibility bus, for one, puts
# its socket in the runtime folder, and one test's bus going down took it from the others.
#   session.sh SCRIPT ARGUMENTS...
set -euo pipefail
XDG_RUNTIME_DIR=$(mktemp -d)
export XDG_RUNTIME_DIR
# The settings portal may start the document portal, which mounts its file system in the runtime
# folder; it goes with the session, though not always before the folder is removed.
remove_runtime_folder() {
    if mountpoint -q "$XDG_RUNTIME_DIR/doc"; then
        fusermount3 -u -z "$XDG_RUNTIME_DIR/doc"
    fi
    rm -rf "$XDG_RUNTIME_DIR"
}
trap remove_runtime_folder EXIT
dbus-run-session -- bash "$@"
