#!/usr/bin/env bash
# Renders the program icon from its SVG master into the PNG sizes of the icon theme; the
# build makes the pictures the windows show from them.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/pakete.sh
pakete_installieren librsvg2-bin

vorlage=dist/icons/de.dornquist.Lexivor.svg
for groesse in 16 22 24 32 48 64 128 256; do
    ordner=dist/icons/${groesse}x${groesse}
    mkdir -p "$ordner"
    rsvg-convert -w "$groesse" -h "$groesse" "$vorlage" -o "$ordner/de.dornquist.Lexivor.png"
    echo "$ordner/de.dornquist.Lexivor.png"
done
