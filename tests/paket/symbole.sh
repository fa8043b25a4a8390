#!/usr/bin/env bash
# Every PNG of the icon is the rendering of the SVG master at its size. The windows show
# these very pictures, built into the program. Compared by their pixels with a tolerance of
# 4 of 255 in each channel: versions of librsvg round the anti-aliased edges differently by
# a step or two, while a changed master moves colours and shapes far more.
set -euo pipefail
ordner=$1
vergleich=$2
command -v rsvg-convert >/dev/null || { echo "rsvg-convert missing (librsvg2-bin)" >&2; exit 1; }
arbeit=$(mktemp -d)
trap 'rm -rf "$arbeit"' EXIT

vorlage=$ordner/de.dornquist.Lexivor.svg
fehler=0
for groesse in 16 22 24 32 48 64 128 256; do
    bild=$ordner/${groesse}x${groesse}/de.dornquist.Lexivor.png
    [ -f "$bild" ] || { echo "$bild missing"; fehler=1; continue; }
    rsvg-convert -w "$groesse" -h "$groesse" "$vorlage" -o "$arbeit/$groesse.png"
    # The size as well: the rendering is exactly groesse × groesse.
    "$vergleich" "$bild" "$arbeit/$groesse.png" 4 ||
        { echo "$bild is not the rendering of $vorlage: run scripts/symbole.sh"; fehler=1; }
done
exit $fehler
