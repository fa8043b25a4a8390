#!/usr/bin/env bash
# Two accounts of one group play the installed game in its shared folder, as a class or a
# family on one computer: both entries land in one table, the settings of both are stored,
# and what the game makes stays the group's. A link one member plants for the other is not
# written through. Then a program folder that cannot be written, played by an account: the
# player's folder is filled from it, and it keeps every byte.
# The accounts exist by number only; switching to them needs root.
set -euo pipefail
bau=$1
treiber=$2
if [ "$(id -u)" -ne 0 ]; then
    echo "Nur root kann zu den Konten der Gruppe wechseln: übersprungen."
    exit 77
fi
arbeit=$(mktemp -d)
trap 'rm -rf "$arbeit"' EXIT
chmod 755 "$arbeit"

fehler() {
    echo "FEHLER: $*" >&2
    [ -f "$arbeit/protokoll" ] && sed 's/^/  protokoll: /' "$arbeit/protokoll" >&2
    exit 1
}

# Ids no one on the computer has.
frei() {
    local id=$1
    while getent passwd "$id" >/dev/null || getent group "$id" >/dev/null; do
        id=$((id + 1))
    done
    echo "$id"
}
anna=$(frei 62000)
bernd=$(frei $((anna + 1)))
gruppe=$(frei $((bernd + 1)))

cmake --install "$bau" --prefix "$arbeit/prefix" >/dev/null
programm=$arbeit/prefix/bin/lexivor
# The driver where every account may load it.
cp -r "$treiber" "$arbeit/treiber"
chmod -R a+rX "$arbeit/treiber"
# The shared folder as the package sets it up, the rest of the installation read-only.
geteilt=$arbeit/prefix/var/games/lexivor
mkdir -p "$geteilt"
chmod -R a-w "$arbeit/prefix"
chown "root:$gruppe" "$geteilt"
chmod 2775 "$geteilt"
for konto in "$anna" "$bernd"; do
    install -d -o "$konto" -g "$konto" -m 700 "$arbeit/heim-$konto" "$arbeit/laufzeit-$konto"
done

# Plays a whole game as the account with the name given and stores the settings; with a
# fourth argument, the driver's exit status expected when the game cannot be played.
spielen() {
    local konto=$1 name=$2 ausfuehrbar=${3:-$programm} erwartet=${4:-0} status=0
    : >"$arbeit/protokoll"
    chmod 666 "$arbeit/protokoll"
    setpriv --reuid="$konto" --regid="$konto" --groups="$gruppe" \
        env -i PATH=/usr/bin:/bin HOME="$arbeit/heim-$konto" \
        XDG_DATA_HOME="$arbeit/heim-$konto/daten" XDG_DATA_DIRS=/nonexistent \
        XDG_RUNTIME_DIR="$arbeit/laufzeit-$konto" QT_QPA_PLATFORM=offscreen \
        QT_PLUGIN_PATH="$arbeit/treiber" QT_QPA_GENERIC_PLUGINS=lexivortreiber \
        LEXIVOR_TREIBER=spielen LEXIVOR_TREIBER_THEMA=Tiere LEXIVOR_TREIBER_FRIST=${FRIST:-120} \
        LEXIVOR_TREIBER_NAME="$name" LEXIVOR_TREIBER_EINSTELLUNGEN="${EINSTELLUNGEN:-1}" \
        LEXIVOR_TREIBER_PROTOKOLL="$arbeit/protokoll" \
        ${ASAN_OPTIONS:+ASAN_OPTIONS="$ASAN_OPTIONS"} ${LSAN_OPTIONS:+LSAN_OPTIONS="$LSAN_OPTIONS"} \
        ${UBSAN_OPTIONS:+UBSAN_OPTIONS="$UBSAN_OPTIONS"} \
        "$ausfuehrbar" || status=$?
    [ "$status" -eq "$erwartet" ] || fehler "$name: das Programm endete mit $status"
    [ "$erwartet" -eq 0 ] || return 0
    grep -qx 'ENDE' "$arbeit/protokoll" || fehler "$name: das Spiel kam nicht zum Ende"
    [ "${EINSTELLUNGEN:-1}" = 0 ] || grep -qx 'EINSTELLUNGEN OK' "$arbeit/protokoll" ||
        fehler "$name: keine Einstellungen"
}

# Each file and folder the game made: the group's, writable for it, for no one else.
gruppenrechte() {
    local pfad
    while IFS= read -r -d '' pfad; do
        [ "$(stat -c %g "$pfad")" = "$gruppe" ] || fehler "$pfad gehört der Gruppe $(stat -c %G "$pfad")"
        local modus
        modus=$(stat -c %a "$pfad")
        (((8#$modus & 8#020) != 0)) || fehler "$pfad ($modus) ist für die Gruppe nicht schreibbar"
        (((8#$modus & 8#002) == 0)) || fehler "$pfad ($modus) ist für alle schreibbar"
    done < <(find "$geteilt" -mindepth 1 -print0)
}

spielen "$anna" "Anna"
grep -q '^WARNUNG' "$arbeit/protokoll" && fehler "Anna: eine Warnung wurde gezeigt"
grep -q $'^[0-9]*\\*Anna    \r$' "$geteilt/high/Tiere" || fehler "Annas Eintrag fehlt"
[ -f "$geteilt/option.dat" ] || fehler "option.dat fehlt"
[ "$(cat "$geteilt/wort.dat")" = $'Anna    \r' ] || fehler "wort.dat: $(cat "$geteilt/wort.dat")"
[ ! -e "$arbeit/heim-$anna/daten/lexivor" ] || fehler "ein eigener Ordner wurde angelegt"
gruppenrechte

spielen "$bernd" "Bernd"
grep -q '^WARNUNG' "$arbeit/protokoll" && fehler "Bernd: eine Warnung wurde gezeigt"
grep -q $'^[0-9]*\\*Anna    \r$' "$geteilt/high/Tiere" || fehler "Annas Eintrag ging verloren"
grep -q $'^[0-9]*\\*Bernd   \r$' "$geteilt/high/Tiere" || fehler "Bernds Eintrag fehlt"
[ "$(cat "$geteilt/wort.dat")" = $'Bernd   \r' ] || fehler "wort.dat: $(cat "$geteilt/wort.dat")"
grep -q '^TABELLE: .*Anna.*Bernd\|^TABELLE: .*Bernd.*Anna' "$arbeit/protokoll" ||
    fehler "der Betrachter zeigt nicht beide Einträge"
gruppenrechte

# Anna swaps the table for a link to Bernd's private file; a new topic's table is made
# from the template, so she plants the link for that one too.
geheim=$arbeit/heim-$bernd/geheim.txt
printf 'nur meins\n' >"$geheim"
chown "$bernd:$bernd" "$geheim"
chmod 600 "$geheim"
setpriv --reuid="$anna" --regid="$anna" --groups="$gruppe" \
    ln -sfn "$geheim" "$geteilt/high/Tiere"
spielen "$bernd" "Bernd"
[ "$(cat "$geheim")" = 'nur meins' ] || fehler "durch den Verweis geschrieben: $(cat "$geheim")"
[ "$(grep -c '^WARNUNG' "$arbeit/protokoll")" -eq 1 ] || fehler "nicht genau eine Warnung"
# Nothing is read through the link either: the table is no file of the game's.
grep -q '^WARNUNG: Die Highscoreliste ".*high/Tiere" kann nicht gelesen werden' \
    "$arbeit/protokoll" || fehler "nicht die Meldung der Tabelle"
grep -rq 'nur meins' "$geteilt" && fehler "Bernds Datei wurde in den geteilten Ordner gelesen"
[ -L "$geteilt/high/Tiere" ] || fehler "der Verweis wurde ersetzt"

# A table of links Anna plants towards Bernd's private folder, one at a time: nothing is
# read through them, nothing of Bernd's is offered or listed, the game starts and plays on,
# with one message at most.
for name in Tiere default Geheim wort.dat; do
    printf 'PIN1234 geheim\r\n%s\r\n' "$name" >"$arbeit/heim-$bernd/$name"
done
chown "$bernd:$bernd" "$arbeit/heim-$bernd"/*
chmod 600 "$arbeit/heim-$bernd"/*
privat() { (cd "$arbeit/heim-$bernd" && find . -path ./daten -prune -o -type f -print0 | sort -z |
    xargs -0 sha256sum); }
als_anna() { setpriv --reuid="$anna" --regid="$anna" --groups="$gruppe" "$@"; }
rm -f "$geteilt/high/Tiere"
# Bernd only plays: storing the settings is a request of his that is answered every time.
export EINSTELLUNGEN=0
for falle in wort.dat option.dat high/Tiere high/default Dat/Geheim high Dat; do
    ziel=$arbeit/heim-$bernd/$(basename "$falle")
    case $falle in
    high | Dat)
        ziel=$arbeit/heim-$bernd
        als_anna mv "$geteilt/$falle" "$geteilt/$falle.echt"
        ;;
    high/default) als_anna mv "$geteilt/high/default" "$geteilt/high/default.echt" ;;
    esac
    als_anna ln -sfn "$ziel" "$geteilt/$falle"
    vorher=$(privat)
    if [ "$falle" = Dat ]; then
        # Without a topic folder there is no topic to play: the game starts and says why.
        spielen "$bernd" "Bernd" "$programm" 4 || true
        grep -qx 'THEMA FEHLT: Tiere' "$arbeit/protokoll" || fehler "$falle: keine Themenwahl"
        grep -q '^WARNUNG: .*Dat.*Verweis' "$arbeit/protokoll" || fehler "$falle: keine Meldung"
    else
        spielen "$bernd" "Bernd"
    fi
    [ "$(grep -c '^WARNUNG' "$arbeit/protokoll")" -le 1 ] || fehler "$falle: mehr als eine Warnung"
    grep -q 'geheim\|PIN1234' "$arbeit/protokoll" && fehler "$falle: Bernds Datei wurde gelesen"
    grep '^THEMEN: ' "$arbeit/protokoll" | grep -q 'Geheim\|default\|wort' &&
        fehler "$falle: Bernds Dateien in der Themenwahl"
    grep -rq 'PIN1234' "$geteilt" && fehler "$falle: Bernds Datei im geteilten Ordner"
    [ "$(privat)" = "$vorher" ] || fehler "$falle: Bernds Ordner wurde verändert"
    rm -f "$geteilt/$falle"
    if [ -e "$geteilt/$falle.echt" ]; then mv "$geteilt/$falle.echt" "$geteilt/$falle"; fi
done
unset EINSTELLUNGEN

# A program folder on a medium no one may write: played from, never written.
cp -r "$bau/Lexivor" "$arbeit/nurlesen"
chmod -R a+rX,a-w "$arbeit/nurlesen"
vorher=$(cd "$arbeit/nurlesen" && find . -type f -exec sha256sum {} + | sort)
spielen "$anna" "Anna" "$arbeit/nurlesen/lexivor"
grep -q '^WARNUNG' "$arbeit/protokoll" && fehler "nur lesbar: eine Warnung wurde gezeigt"
eigener=$arbeit/heim-$anna/daten/lexivor
for thema in "$arbeit"/nurlesen/Dat/*; do
    cmp -s "$thema" "$eigener/Dat/$(basename "$thema")" ||
        fehler "Thema $(basename "$thema") nicht in den Ordner des Spielers kopiert"
done
grep -q $'^[0-9]*\\*Anna    \r$' "$eigener/high/Tiere" || fehler "nur lesbar: kein Eintrag"
nachher=$(cd "$arbeit/nurlesen" && find . -type f -exec sha256sum {} + | sort)
[ "$vorher" = "$nachher" ] || fehler "im Programmordner wurde geschrieben"
echo "Geteilter Ordner: zwei Konten, ein Verweis, ein schreibgeschützter Programmordner"
