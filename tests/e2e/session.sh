#!/usr/bin/env bash
# Runs an end-to-end script in a session of its own, a private runtime folder and a private
# session bus, so that tests side by side share no socket: the accessibility bus, for one, puts
# its socket in the runtime folder, and one test's bus going down took it from the others.
#   session.sh SCRIPT ARGUMENTS...
set -euo pipefail
XDG_RUNTIME_DIR=$(mktemp -d)
export XDG_RUNTIME_DIR
trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT
dbus-run-session -- bash "$@"
