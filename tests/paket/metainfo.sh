#!/usr/bin/env bash
# The configured metainfo passes appstreamcli's validation without an error or a warning and
# carries the project's version as its newest release.
set -euo pipefail
metainfo=$1
version=$2
command -v appstreamcli >/dev/null || { echo "appstreamcli missing (appstream)" >&2; exit 1; }

status=0
meldungen=$(appstreamcli validate --no-net --no-color "$metainfo" 2>&1) || status=$?
echo "$meldungen"
[ "$status" -eq 0 ] || exit 1
if grep -E '^[EW]: ' <<<"$meldungen"; then exit 1; fi

grep -q "<release version=\"$version\" date=\"[0-9]\{4\}-[0-9][0-9]-[0-9][0-9]\"" "$metainfo" ||
    { echo "no release $version with a date in $metainfo"; exit 1; }
if grep -n '@[A-Z_]*@' "$metainfo"; then echo "unconfigured placeholder"; exit 1; fi
