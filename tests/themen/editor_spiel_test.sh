#!/usr/bin/env bash
# A copy of the program folder (the game, the editor and their data) in a folder of its own:
# the editor makes a topic there through its window, then the game lists it in its chooser
# and plays a whole game of it. Both run as a player starts them, driven from inside by the
# test plugin.
set -euo pipefail
programmordner=$1
treiber=$2
arbeit=$(mktemp -d)
trap 'rm -rf "$arbeit"' EXIT

fehler() {
    echo "FEHLER: $*" >&2
    [ -f "$arbeit/protokoll" ] && sed 's/^/  protokoll: /' "$arbeit/protokoll" >&2
    exit 1
}

spiel=$arbeit/Lexivor
mkdir -p "$spiel" "$arbeit/heim" "$arbeit/laufzeit"
chmod 700 "$arbeit/laufzeit"
cp -r "$programmordner/." "$spiel/"
rm -rf "$spiel/high/Vokabeln" "$spiel/Dat/Vokabeln"
[ -x "$spiel/lexivor-themen" ] || fehler "kein lexivor-themen im Programmordner"

starten() {
    env -u DISPLAY -u WAYLAND_DISPLAY \
        HOME="$arbeit/heim" XDG_DATA_HOME="$arbeit/heim/daten" XDG_DATA_DIRS=/nonexistent \
        XDG_RUNTIME_DIR="$arbeit/laufzeit" QT_QPA_PLATFORM=offscreen \
        QT_PLUGIN_PATH="$treiber" QT_QPA_GENERIC_PLUGINS=lexivortreiber \
        LEXIVOR_TREIBER_THEMA=Vokabeln LEXIVOR_TREIBER_FRIST=120 \
        LEXIVOR_TREIBER_PROTOKOLL="$arbeit/protokoll" "$@"
}

starten LEXIVOR_TREIBER=themen LEXIVOR_TREIBER_WOERTER='Bär,Straße,Apfelbaum,Zitrone' \
    "$spiel/lexivor-themen" || fehler "der Editor endete mit $?"
grep -qx 'GESPEICHERT: Vokabeln' "$arbeit/protokoll" || fehler "der Editor speicherte nicht"
[ "$(cat "$spiel/Dat/Vokabeln")" = $'4\r\nbaer\r\nstrasse\r\napfelbaum\r\nzitrone\r' ] ||
    fehler "Dat/Vokabeln: $(od -c "$spiel/Dat/Vokabeln")"
[ ! -e "$arbeit/heim/daten/lexivor" ] || fehler "der Editor legte einen Ordner des Spielers an"

: >"$arbeit/protokoll"
starten LEXIVOR_TREIBER=spielen "$spiel/lexivor" || fehler "das Spiel endete mit $?"
grep -q '^WARNUNG' "$arbeit/protokoll" && fehler "eine Warnung wurde gezeigt"
grep -qx 'MELDUNG: Sehr gut ! Eintrag in die Highscoreliste !' "$arbeit/protokoll" ||
    fehler "kein Eintrag in die Highscoreliste"
grep -qx 'ENDE' "$arbeit/protokoll" || fehler "das Spiel kam nicht zum Ende"
grep -q $'^[0-9]*\\*Tester  \r$' "$spiel/high/Vokabeln" || fehler "high/Vokabeln: $(cat "$spiel/high/Vokabeln")"
echo "Vom Editor ins Spiel: Vokabeln gespeichert, gewählt und gespielt"
