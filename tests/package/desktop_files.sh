#!/usr/bin/env bash
# The desktop entry and the AppStream data as the validators see them: nothing to report.
set -euo pipefail
source_dir=$1
build_dir=$2
out=$(desktop-file-validate "$source_dir/resources/sk.orvanix.Orvanix.desktop" 2>&1)
[ -z "$out" ] || { echo "FAIL: desktop-file-validate: $out" >&2; exit 1; }
appstreamcli validate --no-net "$build_dir/resources/sk.orvanix.Orvanix.metainfo.xml"
echo "desktop files: 1 passed, 0 failed"
