#!/usr/bin/env bash
# cpack -G DEB in a build folder configured the ordinary way stops before it builds or
# packs anything, and names the configure options the Debian package needs.
set -euo pipefail
quelle=$1
arbeit=$(mktemp -d)
trap 'rm -rf "$arbeit"' EXIT

cmake -S "$quelle" -B "$arbeit/bau" -DBUILD_TESTING=OFF >/dev/null
status=0
ausgabe=$(cd "$arbeit/bau" && cpack -G DEB -B "$arbeit/pakete" 2>&1) || status=$?
echo "$ausgabe"
fehler=0
[ "$status" -ne 0 ] || { echo "FEHLER: cpack ended with 0"; fehler=1; }
grep -Fq -- "-DCMAKE_INSTALL_PREFIX=/usr -DCMAKE_INSTALL_BINDIR=games -DLEXIVOR_DEBIAN=ON" \
    <<<"$ausgabe" || { echo "FEHLER: the options are not named"; fehler=1; }
if compgen -G "$arbeit/pakete/*.deb" >/dev/null || [ -e "$arbeit/bau/Lexivor/lexivor" ]; then
    echo "FEHLER: cpack built or packed"
    fehler=1
fi
exit $fehler
