#!/usr/bin/env bash
# The editor makes a topic through its window, with umlauts and ß as a teacher types them, opens
# it again with that spelling, renames it, then the game lists it in its chooser and plays a
# whole game of it: both on the game folder they choose themselves, as a player starts them,
# driven from inside by the test plugin. Two ways:
#   programmordner DIR  a copy of the build's program folder (game, editor, data);
#   installiert BUILD   the build installed into a read-only prefix, with a fresh home.
set -euo pipefail
art=$1
quelle=$2
treiber=$3
arbeit=$(mktemp -d)
trap 'chmod -R u+w "$arbeit"; rm -rf "$arbeit"' EXIT

fehler() {
    echo "FEHLER: $*" >&2
    [ -f "$arbeit/protokoll" ] && sed 's/^/  protokoll: /' "$arbeit/protokoll" >&2
    exit 1
}

mkdir -p "$arbeit/heim" "$arbeit/laufzeit"
chmod 700 "$arbeit/laufzeit"
if [ "$art" = installiert ]; then
    cmake --install "$quelle" --prefix "$arbeit/prefix" >/dev/null
    programme=$arbeit/prefix/bin
    chmod -R a-w "$arbeit/prefix"
else
    programme=$arbeit/Lexivor
    mkdir -p "$programme"
    cp -r "$quelle/." "$programme/"
    rm -rf "$programme/high/Vokabeln" "$programme/Dat/Vokabeln" "$programme/Dat/Wörter"
fi
[ -x "$programme/lexivor-themen" ] || fehler "kein lexivor-themen bei $programme"

starten() {
    env -u DISPLAY -u WAYLAND_DISPLAY \
        HOME="$arbeit/heim" XDG_DATA_HOME="$arbeit/heim/daten" XDG_DATA_DIRS=/nonexistent \
        XDG_RUNTIME_DIR="$arbeit/laufzeit" QT_QPA_PLATFORM=offscreen \
        QT_PLUGIN_PATH="$treiber" QT_QPA_GENERIC_PLUGINS=lexivortreiber \
        LEXIVOR_TREIBER_THEMA=Vokabeln LEXIVOR_TREIBER_FRIST=120 \
        LEXIVOR_TREIBER_PROTOKOLL="$arbeit/protokoll" "$@"
}

starten LEXIVOR_TREIBER=themen LEXIVOR_TREIBER_WOERTER='Bär,Straße,Apfelbaum,Zitrone' \
    LEXIVOR_TREIBER_UMBENENNEN=Wörter "$programme/lexivor-themen" ||
    fehler "der Editor endete mit $?"
grep -qx 'GESPEICHERT: Vokabeln' "$arbeit/protokoll" || fehler "der Editor speicherte nicht"
grep -qx 'GEOEFFNET: Bär|Straße|Apfelbaum|Zitrone' "$arbeit/protokoll" ||
    fehler "wieder geöffnet nicht, wie getippt"
grep -qx 'UMBENANNT: Wörter' "$arbeit/protokoll" || fehler "der Editor benannte nicht um"
grep -q '^WARNUNG' "$arbeit/protokoll" && fehler "der Editor zeigte eine Warnung"
# The game folder the editor chose; the game is to find the topic there by itself.
thema=$(find "$arbeit" -path '*/Dat/Wörter')
[ "$(wc -l <<<"$thema")" -eq 1 ] || fehler "Dat/Wörter nicht genau einmal: $thema"
[ -z "$(find "$arbeit" -path '*/Dat/Vokabeln')" ] || fehler "Dat/Vokabeln blieb beim Umbenennen"
[ "$(cat "$(dirname "$(dirname "$thema")")/Wortlisten/Wörter")" = $'Bär\r\nStraße\r\nApfelbaum\r\nZitrone\r' ] ||
    fehler "Wortlisten/Wörter: $(od -c "$(dirname "$(dirname "$thema")")/Wortlisten/Wörter")"
spielordner=$(dirname "$(dirname "$thema")")
if [ "$art" = installiert ]; then
    [[ $spielordner != "$arbeit/prefix"* ]] || fehler "in den Installationsordner geschrieben"
else
    [ "$spielordner" = "$programme" ] || fehler "nicht im Programmordner: $spielordner"
    [ ! -e "$arbeit/heim/daten/lexivor" ] || fehler "der Editor legte einen Ordner des Spielers an"
fi
[ "$(cat "$thema")" = $'4\r\nbaer\r\nstrasse\r\napfelbaum\r\nzitrone\r' ] ||
    fehler "Dat/Wörter: $(od -c "$thema")"

: >"$arbeit/protokoll"
starten LEXIVOR_TREIBER=spielen LEXIVOR_TREIBER_THEMA=Wörter "$programme/lexivor" ||
    fehler "das Spiel endete mit $?"
grep -q '^WARNUNG' "$arbeit/protokoll" && fehler "eine Warnung wurde gezeigt"
grep -qx 'MELDUNG: Sehr gut ! Eintrag in die Highscoreliste !' "$arbeit/protokoll" ||
    fehler "kein Eintrag in die Highscoreliste"
grep -qx 'ENDE' "$arbeit/protokoll" || fehler "das Spiel kam nicht zum Ende"
grep -q $'^[0-9]*\\*Tester  \r$' "$spielordner/high/Wörter" ||
    fehler "high/Wörter: $(cat "$spielordner/high/Wörter")"
echo "Vom Editor ins Spiel ($art): Vokabeln in $spielordner gespeichert, wieder geöffnet, in" \
    "Wörter umbenannt, gewählt und gespielt"
