#!/usr/bin/env bash
# The desktop entry passes desktop-file-validate without an error, warning or hint, and names
# the window class the program's windows really have. Arguments: the entry, the program it
# starts (lexivor) and its window class (Lexivor).
set -euo pipefail
eintrag=$1
programm=${2:-lexivor}
klasse=${3:-Lexivor}
command -v desktop-file-validate >/dev/null || { echo "desktop-file-validate missing (desktop-file-utils)" >&2; exit 1; }

meldungen=$(desktop-file-validate "$eintrag" 2>&1) || { echo "$meldungen"; exit 1; }
[ -z "$meldungen" ] || { echo "$meldungen"; exit 1; }

wert() { sed -n "s/^$1=//p" "$eintrag"; }
fehler=0
erwarte() {
    local schluessel=$1 soll=$2 ist
    ist=$(wert "$schluessel")
    if [ "$ist" != "$soll" ]; then
        echo "$schluessel=$ist, expected $soll"
        fehler=1
    fi
}
erwarte Exec "$programm"
erwarte Icon de.dornquist.Lexivor
# Qt names the class after the application name, "Lexivor" or "Lexivor-Themen".
erwarte StartupWMClass "$klasse"
erwarte Terminal false
erwarte Categories 'Game;LogicGame;'
for schluessel in 'Name\[de\]' 'GenericName' 'GenericName\[de\]' 'Comment' 'Comment\[de\]' \
    'Keywords' 'Keywords\[de\]'; do
    [ -n "$(wert "$schluessel")" ] || { echo "$schluessel missing"; fehler=1; }
done
exit $fehler
