#!/usr/bin/env bash
# The manual pages render without a warning of man or groff, as lintian renders them, and
# have the sections every manual page has.
set -euo pipefail
command -v man >/dev/null || { echo "man missing (man-db)" >&2; exit 1; }
fehler=0
for seite in "$@"; do
    von_man=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 \
        man --warnings -E UTF-8 -l -Tutf8 -Z "$seite" 2>&1 >/dev/null) || fehler=1
    von_groff=$(groff -man -ww -z -Tutf8 "$seite" 2>&1) || fehler=1
    meldungen=$(printf '%s\n%s\n' "$von_man" "$von_groff" | sed '/^$/d')
    if [ -n "$meldungen" ]; then
        echo "$seite:"
        echo "$meldungen"
        fehler=1
    fi
    text=$(LC_ALL=C.UTF-8 MANWIDTH=80 man -l "$seite" 2>/dev/null)
    # The German pages lie in a folder de/, with the headings German pages use.
    abschnitte=(NAME SYNOPSIS DESCRIPTION)
    [ "$(basename "$(dirname "$seite")")" != de ] || abschnitte=(BEZEICHNUNG ÜBERSICHT BESCHREIBUNG)
    lexgrog "$seite" >/dev/null || { echo "$seite: no whatis entry"; fehler=1; }
    for abschnitt in "${abschnitte[@]}"; do
        grep -q "^$abschnitt" <<<"$text" || { echo "$seite: no section $abschnitt"; fehler=1; }
    done
done
exit $fehler
