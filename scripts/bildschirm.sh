# Sourced by the screenshot scripts: a work folder removed at the end, a virtual screen of
# the size given, on a free display number, with a window manager, and a wait for a window by
# its title. Every process added to `pids` is ended at the end, the last started first.
arbeit=$(mktemp -d)
pids=()
aufraeumen() {
    local i
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
        kill "${pids[i]}" 2>/dev/null || true
        wait "${pids[i]}" 2>/dev/null || true
    done
    rm -rf "$arbeit"
}
trap aufraeumen EXIT

# Starts the screen, WIDTHxHEIGHT, and sets DISPLAY.
bildschirm_starten() {
    local nummer=90
    while [ -e "/tmp/.X$nummer-lock" ] || [ -e "/tmp/.X11-unix/X$nummer" ]; do
        nummer=$((nummer + 1))
    done
    export DISPLAY=:$nummer
    Xvfb "$DISPLAY" -screen 0 "$1x24" -nolisten tcp >"$arbeit/xvfb.log" 2>&1 &
    pids+=($!)
    for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
    xdpyinfo >/dev/null 2>&1 || { echo "Xvfb did not start on $DISPLAY" >&2; exit 1; }
    icewm >"$arbeit/icewm.log" 2>&1 &
    pids+=($!)
    sleep 2
}

# Waits until a visible window with exactly this title exists and prints its id.
fenster() {
    local titel=$1 id
    for _ in $(seq 80); do
        id=$(xdotool search --onlyvisible --name "^${titel}\$" 2>/dev/null | tail -n 1 || true)
        if [ -n "$id" ]; then
            sleep 0.8
            echo "$id"
            return
        fi
        sleep 0.1
    done
    echo "Window \"$titel\" did not appear within 8 seconds" >&2
    return 1
}
