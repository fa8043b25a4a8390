#!/usr/bin/env bash
# Installs the Debian packages the game needs to build, run and be tested, only those
# missing, then configures and builds in Release.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/pakete.sh

pakete=(
    g++ make cmake
    qt6-base-dev qt6-qpa-plugins qt6-translations-l10n
    libgtest-dev libbenchmark-dev
    fonts-comic-neue fonts-liberation2 fonts-open-sans
    # the checks of the shipped words and of the release: desktop entry, metainfo, manual
    # pages, icons, Debian package
    wngerman
    desktop-file-utils appstream lintian dpkg-dev binutils librsvg2-bin man-db groff-base
    # a virtual screen for the test that counts the round trips to the X server, and with a
    # window manager for the games played from the keyboard
    xvfb xauth icewm
    # the screen reader's view: a session bus, the accessibility bus and a client of it
    dbus at-spi2-core python3-pyatspi
    # the text of the topic editor's printout, read back from its PDF
    poppler-utils
)
pakete_installieren "${pakete[@]}"

cmake -S . -B build -DCMAKE_BUILD_TYPE=Release
cmake --build build -j"$(nproc)"
