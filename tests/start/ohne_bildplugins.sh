#!/usr/bin/env bash
# Starts the game until its first window is drawn and lists, through the dynamic loader,
# every library it loads: no image format plugin may be among them.
set -euo pipefail
programm=$1
treiber=$2
arbeit=$(mktemp -d)
trap 'rm -rf "$arbeit"' EXIT
cp -r "$(dirname "$programm")/." "$arbeit/"
LD_DEBUG=files LD_DEBUG_OUTPUT="$arbeit/geladen" QT_QPA_PLATFORM=offscreen \
    QT_PLUGIN_PATH="$treiber" QT_QPA_GENERIC_PLUGINS=lexivortreiber LEXIVOR_TREIBER=beenden \
    HOME="$arbeit" XDG_RUNTIME_DIR="$arbeit" "$arbeit/lexivor"
cat "$arbeit"/geladen.* >"$arbeit/alle"
grep -q 'file=.*libQt6Widgets' "$arbeit/alle" || { echo "FEHLER: keine Ladeliste" >&2; exit 1; }
if grep 'file=.*/imageformats/' "$arbeit/alle" | sort -u; then
    echo "FEHLER: der Start lädt Bild-Plugins" >&2
    exit 1
fi
echo "Start ohne Bild-Plugins"
