#!/usr/bin/env bash
# Builds the Debian package as a distribution would (programs in /usr/games, hardening
# flags, stripped), checks it with lintian and then checks what it holds.
set -euo pipefail
quelle=$1
ordner=$2
version=$3
# 1 when the project has the topic tool, and the topic editor.
mit_thema=$4
mit_themen=${5:-0}

for werkzeug in cmake cpack dpkg-deb dpkg-shlibdeps dpkg-parsechangelog lintian appstreamcli readelf; do
    command -v "$werkzeug" >/dev/null || { echo "$werkzeug missing" >&2; exit 1; }
done
arbeit=$(mktemp -d)
trap 'rm -rf "$arbeit"' EXIT
fehler=0
falsch() {
    echo "FEHLER: $*"
    fehler=1
}

# The package's version: the project's, with the revision of the newest changelog entry.
paketversion=$(dpkg-parsechangelog -l "$quelle/dist/changelog" -S Version)
[[ $paketversion == "$version"-* ]] ||
    falsch "dist/changelog: newest entry $paketversion is not a revision of $version"

cmake -S "$quelle" -B "$ordner" \
    -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
    -DCMAKE_INSTALL_PREFIX=/usr -DCMAKE_INSTALL_BINDIR=games -DLEXIVOR_DEBIAN=ON \
    "-DCMAKE_CXX_FLAGS=-D_FORTIFY_SOURCE=2 -fstack-protector-strong -Wformat -Werror=format-security" \
    "-DCMAKE_EXE_LINKER_FLAGS=-Wl,-z,relro -Wl,-z,now"
cmake --build "$ordner" -j"$(nproc)"
rm -rf "$ordner/pakete"
(cd "$ordner" && cpack -G DEB -B "$ordner/pakete")

paket=$ordner/pakete/lexivor_${paketversion}_$(dpkg --print-architecture).deb
[ -f "$paket" ] || { echo "no package $paket:"; ls -l "$ordner/pakete"; exit 1; }
echo "Paket: $paket"

# Control fields
feld() { dpkg-deb -f "$paket" "$1"; }
[ "$(feld Package)" = lexivor ] || falsch "Package: $(feld Package)"
[ "$(feld Version)" = "$paketversion" ] || falsch "Version: $(feld Version)"
[ "$(feld Section)" = games ] || falsch "Section: $(feld Section)"
[ "$(feld Priority)" = optional ] || falsch "Priority: $(feld Priority)"
[[ $(feld Maintainer) =~ ^[^\<]+\ \<[^@\>]+@[^\>]+\>$ ]] || falsch "Maintainer: $(feld Maintainer)"
[ -n "$(feld Homepage)" ] || falsch "no Homepage"
# The packages Depends names, without versions; a choice of several guarantees none of them.
abhaengig=$(feld Depends | tr ',' '\n' | sed 's/^ *//; s/ *(.*//')
# What must be there, by any of Debian's names for it: since the 64-bit time transition
# (Debian 13) some libraries carry a t64 suffix, e.g. libqt6core6t64.
for noetig in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 fonts-comic-neue \
    fonts-open-sans fonts-liberation2 qt6-translations-l10n qt6-qpa-plugins; do
    grep -qxE "${noetig//+/\\+}(t64)?" <<<"$abhaengig" ||
        falsch "Depends lacks $noetig (or ${noetig}t64): $(feld Depends)"
done
[ "$(feld Recommends)" = qt6-wayland ] || falsch "Recommends: $(feld Recommends)"
beschreibung=$(feld Description)
[ "$(wc -l <<<"$beschreibung")" -ge 3 ] || falsch "Description without extended text"

# Owners and modes: root only; folders and programs 0755, all else 0644.
while read -r rechte besitzer _ _ _ pfad _; do
    case $pfad in
        */) soll=drwxr-xr-x ;;
        ./usr/games/*) soll=-rwxr-xr-x ;;
        *) soll=-rw-r--r-- ;;
    esac
    [ "$rechte" = "$soll" ] || falsch "$pfad has $rechte, expected $soll"
    [ "$besitzer" = root/root ] || falsch "$pfad belongs to $besitzer"
done < <(dpkg-deb -c "$paket")

# Layout
wurzel=$arbeit/wurzel
dpkg-deb -x "$paket" "$wurzel"
dateien=(
    usr/games/lexivor
    usr/share/lexivor/high/default
    usr/share/lexivor/wort.dat
    usr/share/applications/de.dornquist.Lexivor.desktop
    usr/share/metainfo/de.dornquist.Lexivor.metainfo.xml
    usr/share/icons/hicolor/scalable/apps/de.dornquist.Lexivor.svg
    usr/share/man/man6/lexivor.6.gz
    usr/share/man/de/man6/lexivor.6.gz
    usr/share/doc/lexivor/copyright
    usr/share/doc/lexivor/changelog.Debian.gz
    usr/share/lintian/overrides/lexivor
)
for groesse in 16 22 24 32 48 64 128 256; do
    dateien+=("usr/share/icons/hicolor/${groesse}x${groesse}/apps/de.dornquist.Lexivor.png")
done
for thema in "$quelle"/data/Dat/*; do
    dateien+=("usr/share/lexivor/Dat/$(basename "$thema")")
    cmp -s "$thema" "$wurzel/usr/share/lexivor/Dat/$(basename "$thema")" ||
        falsch "topic $(basename "$thema") differs from data/"
done
if [ "$mit_thema" = 1 ]; then
    dateien+=(usr/games/lexivor-thema usr/share/man/man6/lexivor-thema.6.gz
        usr/share/man/de/man6/lexivor-thema.6.gz)
fi
programme=(lexivor)
if [ "$mit_themen" = 1 ]; then
    programme+=(lexivor-themen)
    dateien+=(usr/games/lexivor-themen
        usr/share/applications/de.dornquist.Lexivor.Themen.desktop
        usr/share/man/man6/lexivor-themen.6.gz
        usr/share/man/de/man6/lexivor-themen.6.gz)
fi
for datei in "${dateien[@]}"; do
    [ -f "$wurzel/$datei" ] || falsch "$datei missing"
done
for gepackt in "$wurzel"/usr/share/man/man6/*.gz "$wurzel"/usr/share/man/de/man6/*.gz \
    "$wurzel"/usr/share/doc/lexivor/*.gz; do
    gzip -t "$gepackt" || falsch "$gepackt is no gzip file"
done
[ ! -e "$wurzel/usr/bin" ] || falsch "usr/bin in the package: $(ls "$wurzel/usr/bin")"

# The shared folder: empty in the package, handed to the group "games" by the maintainer
# script (the archive can hold root's files only), removed with the tables on purge.
geteilt=$wurzel/var/games/lexivor
[ -d "$geteilt" ] || falsch "var/games/lexivor missing"
[ -z "$(ls -A "$geteilt")" ] || falsch "var/games/lexivor is not empty"
dpkg-deb -e "$paket" "$arbeit/steuerung"
if [ "$(id -u)" -eq 0 ]; then
    # A link a member planted where the topics belong leads nowhere root would write.
    mkdir "$arbeit/fremd"
    ln -s "$arbeit/fremd" "$geteilt/Dat"
    DPKG_ROOT=$wurzel sh -e "$arbeit/steuerung/postinst" configure || falsch "postinst failed"
    for ordner in "$geteilt" "$geteilt/Dat" "$geteilt/high"; do
        [ -d "$ordner" ] && [ ! -L "$ordner" ] || falsch "$ordner is no folder after postinst"
        [ "$(stat -c '%U:%G %a' "$ordner")" = "root:games 2775" ] ||
            falsch "$ordner after postinst: $(stat -c '%U:%G %a' "$ordner")"
    done
    [ -z "$(ls -A "$arbeit/fremd")" ] || falsch "postinst wrote through a link"
    for datei in "$wurzel"/usr/share/lexivor/Dat/* "$wurzel/usr/share/lexivor/high/default"; do
        kopie=$geteilt/${datei#"$wurzel"/usr/share/lexivor/}
        cmp -s "$datei" "$kopie" || falsch "$kopie not seeded"
        [ "$(stat -c '%U:%G %a' "$kopie")" = "root:games 664" ] ||
            falsch "$kopie after postinst: $(stat -c '%U:%G %a' "$kopie")"
    done
    # A second run keeps what the players changed.
    printf '1\r\nbiene\r\n' >"$geteilt/Dat/Tiere"
    DPKG_ROOT=$wurzel sh -e "$arbeit/steuerung/postinst" configure || falsch "postinst failed twice"
    [ "$(cat "$geteilt/Dat/Tiere")" = $'1\r\nbiene\r' ] || falsch "postinst replaced a topic"
    DPKG_ROOT=$wurzel sh -e "$arbeit/steuerung/postrm" remove || falsch "postrm remove failed"
    [ -d "$geteilt" ] || falsch "postrm remove took the shared tables"
    DPKG_ROOT=$wurzel sh -e "$arbeit/steuerung/postrm" purge || falsch "postrm purge failed"
    [ ! -e "$geteilt" ] || falsch "var/games/lexivor stays after purge"
else
    echo "Not root: the maintainer scripts are not run."
fi

# Hardening that the flags bring: read-only relocations, bound at start.
for name in "${programme[@]}"; do
    programm=$wurzel/usr/games/$name
    readelf -lW "$programm" | grep -q GNU_RELRO || falsch "$name without RELRO"
    readelf -dW "$programm" | grep -Eq 'BIND_NOW|FLAGS.*\bNOW\b' || falsch "$name not bound at start"
    readelf -SW "$programm" | grep -q '\.symtab' && falsch "$name not stripped"
done

# Metainfo, desktop entry and icons as the software centres read them from the tree.
appstreamcli validate-tree --no-net --no-color "$wurzel" || falsch "appstreamcli validate-tree"

# The programs answer --version without any display.
for name in "${programme[@]}"; do
    programm=$wurzel/usr/games/$name
    ausgabe=$(cd "$arbeit" && env -i PATH=/usr/bin:/bin HOME="$arbeit" LANG=C.UTF-8 \
        timeout 30 "$programm" --version 2>&1) && status=0 || status=$?
    echo "$name --version: $ausgabe"
    [ "$status" -eq 0 ] || falsch "$name --version ended with $status"
    grep -Fwq "$version" <<<"$ausgabe" || falsch "$name --version does not print $version"
done

# lintian last: the slowest. Errors and warnings fail; info tags are shown.
lintian --fail-on error,warning --display-info "$paket" || falsch "lintian"

exit $fehler
