#!/usr/bin/env bash
# The game window at 100 %, 150 % and 200 % ("Barrierefreiheit …") on a screen of
# 1280 x 1024, the whole screen each time, stored as docs/groesse-100.png and so on. Letters are
# typed on the keyboard, which the same settings allow.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/pakete.sh
wurzel=$PWD
ziel=$wurzel/docs
programm=$wurzel/build/Lexivor

pakete=(xvfb xauth icewm xdotool imagemagick x11-utils)
pakete_installieren "${pakete[@]}"
[ -x "$programm/lexivor" ] || { echo "Program not built: $programm/lexivor is missing" >&2; exit 1; }

source scripts/bildschirm.sh
export HOME=$arbeit
export XDG_CONFIG_HOME=$arbeit/konfiguration
bildschirm_starten 1280x1024

for groesse in 100 150 200; do
    mkdir -p "$XDG_CONFIG_HOME/lexivor"
    printf '[General]\nzeitlimit=121\ntastatur=true\ngroesse=%s\n' "$groesse" \
        >"$XDG_CONFIG_HOME/lexivor/barrierefreiheit.conf"
    rm -rf "$arbeit/Lexivor"
    cp -a "$programm" "$arbeit/Lexivor"
    (cd "$arbeit/Lexivor" && exec ./lexivor) >"$arbeit/lexivor.log" 2>&1 &
    spiel_pid=$!
    pids+=($spiel_pid)
    haupt=$(fenster 'Lexivor by Dornquist Software')
    eval "$(xdotool getwindowgeometry --shell "$haupt" | grep -E '^[XY]=')"
    menue() {
        xdotool mousemove "$((X + 25 * groesse / 100))" "$((Y + 9 * groesse / 100))" click 1
        sleep 0.5
    }
    if [ "$groesse" = 100 ]; then
        # the dialog itself, left with Escape
        menue
        xdotool key b
        dialog=$(fenster 'Barrierefreiheit')
        eval "$(xdotool getwindowgeometry --shell "$dialog" | grep -E '^(X|Y|WIDTH|HEIGHT)=')"
        import -window root -crop "$((WIDTH + 10))x$((HEIGHT + 30))+$((X - 5))+$((Y - 25))" \
            +repage "$ziel/barrierefreiheit.png"
        echo "$ziel/barrierefreiheit.png"
        xdotool key Escape
        sleep 0.5
        eval "$(xdotool getwindowgeometry --shell "$haupt" | grep -E '^[XY]=')"
    fi
    # the menu "Spiel", then "Neu"
    menue
    xdotool key Down Return
    fenster 'Spielername eingeben' >/dev/null
    xdotool key ctrl+a
    xdotool type --delay 60 'Erika'
    xdotool key Return
    fenster 'Lexivor' >/dev/null
    xdotool type --delay 100 'Tiere'
    xdotool key Return
    spiel=$(fenster 'Tiere')
    xdotool windowactivate --sync "$spiel" key Return
    sleep 1
    xdotool type --delay 300 'enr'
    sleep 1.5
    xdotool mousemove 1279 1023
    import -window root "$ziel/groesse-$groesse.png"
    echo "$ziel/groesse-$groesse.png"
    kill "$spiel_pid" 2>/dev/null || true
    wait "$spiel_pid" 2>/dev/null || true
done
