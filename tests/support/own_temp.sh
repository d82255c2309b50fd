#!/usr/bin/env bash
# Runs a test with a temporary folder of its own as TMPDIR, removed when the test ends, passed
# or failed: what the test and its helpers make with mktemp goes with it.
#   own_temp.sh COMMAND ARGUMENTS...
set -uo pipefail
temp=$(mktemp -d)
trap 'rm -rf "$temp"' EXIT
TMPDIR=$temp "$@"
