#!/usr/bin/env bash
# Plays a short round of the built program on a virtual screen and stores screenshots of
# its windows as PNG files in docs/.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/pakete.sh
wurzel=$PWD
ziel=$wurzel/docs
programm=$wurzel/build/Lexivor

# Packages needed, installed only when missing.
pakete=(xvfb xauth icewm xdotool imagemagick x11-utils)
pakete_installieren "${pakete[@]}"

[ -x "$programm/lexivor" ] || { echo "Program not built: $programm/lexivor is missing" >&2; exit 1; }
mkdir -p "$ziel"

# Work on a copy so the real program folder stays unchanged.
source scripts/bildschirm.sh
cp -a "$programm" "$arbeit/Lexivor"
export HOME=$arbeit

# Virtual screen with a window manager.
bildschirm_starten 1024x768

(cd "$arbeit/Lexivor" && exec ./lexivor) >"$arbeit/lexivor.log" 2>&1 &
pids+=($!)

# Waits until no visible window with this title is left.
verschwunden() {
    local titel=$1
    for _ in $(seq 50); do
        xdotool search --onlyvisible --name "^${titel}\$" >/dev/null 2>&1 || { sleep 0.5; return; }
        sleep 0.1
    done
    echo "Window \"$titel\" did not close within 5 seconds" >&2
    return 1
}

# Clicks (or double-clicks with a 4th argument of 2) at a position in a window.
klick() {
    local id=$1 x=$2 y=$3 anzahl=${4:-1} X Y
    eval "$(xdotool getwindowgeometry --shell "$id" | grep -E '^[XY]=')"
    xdotool mousemove "$((X + x))" "$((Y + y))" click --repeat "$anzahl" --delay 100 1
    sleep 0.5
}

# Opens the menu "Spiel" of the main window.
menue() {
    klick "$1" 25 9
    sleep 0.3
}

# Stores the screen area of a window with its frame, so open menus show as well.
foto() {
    local id=$1 datei=$2 X Y WIDTH HEIGHT l r o u
    eval "$(xdotool getwindowgeometry --shell "$id" | grep -E '^(X|Y|WIDTH|HEIGHT)=')"
    read -r l r o u < <(xprop -id "$id" _NET_FRAME_EXTENTS | sed -n 's/.*= *//p' | tr -d ',')
    xdotool mousemove 1020 5
    sleep 0.3
    import -window root -crop "$((WIDTH + ${l:-0} + ${r:-0}))x$((HEIGHT + ${o:-0} + ${u:-0}))+$((X - ${l:-0}))+$((Y - ${o:-0}))" \
        +repage "$ziel/$datei"
    echo "$ziel/$datei"
}

# Main window with its menu opened, then "Neu".
haupt=$(fenster 'Lexivor by Dornquist Software')
menue "$haupt"
foto "$haupt" hauptfenster.png
xdotool key Down Return

# Name input box.
name=$(fenster 'Spielername eingeben')
xdotool key ctrl+a
xdotool type --delay 60 'Erika'
sleep 0.3
foto "$name" name.png
xdotool key Return

# Topic chooser with "Tiere" selected; a double-click opens the game window.
wahl=$(fenster 'Lexivor')
zeile=$(ls "$arbeit/Lexivor/Dat" | sort -f | grep -n -x 'Tiere' | cut -d: -f1)
[ -n "$zeile" ] || { echo "Topic file Dat/Tiere is missing" >&2; exit 1; }
# List at (152,88) below a 20 px menu bar, entries 15 px high.
klick "$wahl" 190 $((108 + 8 + 15 * (zeile - 1)))
foto "$wahl" themenwahl.png
klick "$wahl" 190 $((108 + 8 + 15 * (zeile - 1))) 2
spiel=$(fenster 'Tiere')

# Start, then letters in order of frequency until two of them were in the word (the word
# line changes) or four were not; confirm any message box a finished word brings up.
wortzeile() {
    local X Y
    eval "$(xdotool getwindowgeometry --shell "$spiel" | grep -E '^[XY]=')"
    import -window root -crop "661x70+$X+$((Y + 195))" +repage "$arbeit/$1.png"
}
xdotool key Return
sleep 1
treffer=0
fehler=0
for buchstabe in e a n r s i h t u l; do
    ((treffer < 2 && fehler < 4)) || break
    i=$(($(printf '%d' "'$buchstabe") - 97))
    wortzeile vorher
    if ((i < 15)); then
        klick "$spiel" $((94 + 32 * i + 12)) $((280 + 12))
    else
        klick "$spiel" $((160 + 32 * (i - 15) + 12)) $((312 + 12))
    fi
    if [ "$(xdotool getactivewindow 2>/dev/null || true)" != "$spiel" ]; then
        xdotool key Return
        sleep 1
        treffer=0
        fehler=0
        continue
    fi
    wortzeile nachher
    if [ "$(compare -metric AE "$arbeit/vorher.png" "$arbeit/nachher.png" null: 2>&1 || true)" = 0 ]; then
        fehler=$((fehler + 1))
    else
        treffer=$((treffer + 1))
    fi
done
sleep 2
foto "$spiel" spiel.png

# Closing the game window asks whether to end the running game: "Ja".
xdotool windowactivate --sync "$spiel" key alt+F4
fenster 'Lexivor' >/dev/null
xdotool key alt+j
verschwunden 'Tiere'

# Settings dialog with the first check box checked; Escape leaves it without saving.
haupt=$(fenster 'Lexivor by Dornquist Software')
menue "$haupt"
xdotool key Down Down Return
einst=$(fenster 'Einstellungen')
klick "$einst" 14 18
foto "$einst" einstellungen.png
xdotool key Escape
verschwunden 'Einstellungen'

# High score viewer with the table "default" chosen: the fourth entry, after "Barrierefreiheit".
haupt=$(fenster 'Lexivor by Dornquist Software')
menue "$haupt"
xdotool key Down Down Down Down Return
high=$(fenster 'Highscores')
klick "$high" 54 48
foto "$high" highscores.png

# The topic editor on the same program folder: a new topic typed in as a teacher spells it,
# with a word it cannot take, a doubled one and a pasted list marker among the findings.
(cd "$arbeit/Lexivor" && exec ./lexivor-themen) >"$arbeit/lexivor-themen.log" 2>&1 &
pids+=($!)
editor=$(fenster 'Neues Thema – Lexivor-Themen')
xdotool windowactivate --sync "$editor" key ctrl+n
xdotool type --delay 40 'Gartenvögel'
xdotool key Tab
for wort in Amsel Blaumeise Rotkehlchen Grünfink 'Buchfink 2' Zaunkönig amsel '- Stieglitz' Elster; do
    xdotool type --delay 80 -- "$wort"
    xdotool key Return
done
sleep 0.5
foto "$editor" themeneditor.png
# Leaving asks about the unsaved topic: "Verwerfen".
xdotool key ctrl+q
fenster 'Lexivor-Themen' >/dev/null
xdotool key alt+v
