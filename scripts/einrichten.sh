#!/usr/bin/env bash
# Installs the Debian packages the game needs to build, run and be tested, only those
# missing, then configures and builds in Release.
set -euo pipefail
cd "$(dirname "$0")/.."

pakete=(
    g++ make cmake pkg-config
    qt6-base-dev qt6-qpa-plugins qt6-translations-l10n
    libgtest-dev libbenchmark-dev
    fonts-comic-neue fonts-liberation2 fonts-open-sans
)
fehlend=()
for paket in "${pakete[@]}"; do
    dpkg-query -W -f='${Status}' "$paket" 2>/dev/null | grep -q 'install ok installed' ||
        fehlend+=("$paket")
done
if ((${#fehlend[@]})); then
    als_root=()
    [ "$(id -u)" -eq 0 ] || als_root=(sudo)
    "${als_root[@]}" apt-get update
    DEBIAN_FRONTEND=noninteractive "${als_root[@]}" apt-get install -y --no-install-recommends "${fehlend[@]}"
fi

cmake -S . -B build -DCMAKE_BUILD_TYPE=Release
cmake --build build -j"$(nproc)"
