#!/usr/bin/env bash
# Every PNG of the icon is the current rendering of the SVG master at its size. The windows
# show these very pictures, built into the program.
set -euo pipefail
ordner=$1
command -v rsvg-convert >/dev/null || { echo "rsvg-convert missing (librsvg2-bin)" >&2; exit 1; }
arbeit=$(mktemp -d)
trap 'rm -rf "$arbeit"' EXIT

vorlage=$ordner/de.dornquist.Lexivor.svg
fehler=0
for groesse in 16 22 24 32 48 64 128 256; do
    bild=$ordner/${groesse}x${groesse}/de.dornquist.Lexivor.png
    [ -f "$bild" ] || { echo "$bild missing"; fehler=1; continue; }
    # Width and height stand in the IHDR chunk, bytes 16 to 23.
    masse=$(od -An -tu1 -j16 -N8 "$bild" | awk '{print $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8}')
    [ "$masse" = "$groesse $groesse" ] || { echo "$bild is $masse"; fehler=1; }
    rsvg-convert -w "$groesse" -h "$groesse" "$vorlage" -o "$arbeit/$groesse.png"
    cmp -s "$bild" "$arbeit/$groesse.png" ||
        { echo "$bild is not the rendering of $vorlage: run scripts/symbole.sh"; fehler=1; }
done
exit $fehler
