#!/usr/bin/env bash
# Installs the build into a temporary prefix, makes it read-only and plays a game with the
# installed program: everything the player leaves must land in XDG_DATA_HOME/lexivor, and no
# warning may show. Then once more with a data folder that cannot be made: one message, and
# the program ends.
set -euo pipefail
bau=$1
treiber=$2
arbeit=$(mktemp -d)
trap 'chmod -R u+w "$arbeit"; rm -rf "$arbeit"' EXIT

fehler() {
    echo "FEHLER: $*" >&2
    [ -f "$arbeit/protokoll" ] && sed 's/^/  protokoll: /' "$arbeit/protokoll" >&2
    exit 1
}

cmake --install "$bau" --prefix "$arbeit/prefix" >/dev/null
programm=$arbeit/prefix/bin/lexivor
[ -x "$programm" ] || fehler "kein Programm unter $programm"
[ -f "$arbeit/prefix/share/lexivor/high/default" ] || fehler "keine Vorlage installiert"
chmod -R a-w "$arbeit/prefix"
vorher=$(cd "$arbeit/prefix" && find . | sort)

starten() {
    env -u DISPLAY -u WAYLAND_DISPLAY \
        HOME="$arbeit/heim" XDG_DATA_HOME="$1" XDG_DATA_DIRS=/nonexistent \
        XDG_RUNTIME_DIR="$arbeit/laufzeit" QT_QPA_PLATFORM=offscreen \
        QT_PLUGIN_PATH="$treiber" QT_QPA_GENERIC_PLUGINS=lexivortreiber \
        LEXIVOR_TREIBER=spielen LEXIVOR_TREIBER_THEMA=Tiere LEXIVOR_TREIBER_FRIST=120 \
        LEXIVOR_TREIBER_PROTOKOLL="$arbeit/protokoll" \
        "$programm"
}
mkdir -p "$arbeit/heim" "$arbeit/laufzeit"
chmod 700 "$arbeit/laufzeit"

# A whole game.
daten=$arbeit/heim/.local/share
starten "$daten" || fehler "das Programm endete mit $?"
ordner=$daten/lexivor
grep -q '^WARNUNG' "$arbeit/protokoll" && fehler "eine Warnung wurde gezeigt"
[ "$(grep -c '^MELDUNG: ' "$arbeit/protokoll")" -eq 11 ] || fehler "nicht zehn Wörter und ein Eintrag"
grep -qx 'MELDUNG: Sehr gut ! Eintrag in die Highscoreliste !' "$arbeit/protokoll" ||
    fehler "kein Eintrag in die Highscoreliste"
grep -q '^TABELLE: .*Tester' "$arbeit/protokoll" || fehler "der Betrachter zeigt den Eintrag nicht"
grep -qx 'ENDE' "$arbeit/protokoll" || fehler "das Spiel kam nicht zum Ende"
[ "$(cat "$ordner/wort.dat")" = $'Tester  \r' ] || fehler "wort.dat: $(od -c "$ordner/wort.dat")"
[ "$(cat "$ordner/option.dat")" = $'00000\r' ] || fehler "option.dat fehlt"
grep -q $'^[0-9]*\\*Tester  \r$' "$ordner/high/Tiere" || fehler "high/Tiere: $(cat "$ordner/high/Tiere")"
[ "$(wc -l <"$ordner/high/Tiere")" -eq 3 ] || fehler "high/Tiere hat nicht drei Zeilen"
for thema in "$arbeit"/prefix/share/lexivor/Dat/*; do
    cmp -s "$thema" "$ordner/Dat/$(basename "$thema")" || fehler "Thema $(basename "$thema") nicht kopiert"
done
[ "$(cd "$arbeit/prefix" && find . | sort)" = "$vorher" ] || fehler "im Installationsordner wurde geschrieben"

# A data folder below a plain file cannot be made: one message naming it, and the end.
: >"$arbeit/protokoll"
touch "$arbeit/datei"
status=0
starten "$arbeit/datei/daten" || status=$?
[ "$status" -eq 1 ] || fehler "Endestatus $status statt 1"
[ "$(wc -l <"$arbeit/protokoll")" -eq 1 ] || fehler "nicht genau eine Meldung"
grep -q "^WARNUNG: .*$arbeit/datei/daten/lexivor" "$arbeit/protokoll" || fehler "Ordner nicht genannt"
echo "Installiertes Spiel: ein ganzes Spiel ohne Warnung, Dateien in $ordner"
