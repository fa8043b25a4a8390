#!/usr/bin/env bash
# Runs the test command, scripts/testen.sh, as a new contributor would on a fresh Debian 13
# (trixie): in a minimal root made with debootstrap, holding a copy of this source tree. The
# work tree is only read; the root and its mounts are removed at the end, whatever happens.
# As root. Settings from the environment:
#   LEXIVOR_SPIEGEL  the Debian archive (default http://deb.debian.org/debian)
#   LEXIVOR_CACHE    a folder that keeps the downloaded packages for the next run (optional)
set -euo pipefail
cd "$(dirname "$0")/.."
quelle=$PWD
source scripts/pakete.sh

[ "$(id -u)" -eq 0 ] || { echo "scripts/debian13.sh needs root (debootstrap, mount, chroot)" >&2; exit 1; }
pakete_installieren debootstrap

spiegel=${LEXIVOR_SPIEGEL:-http://deb.debian.org/debian}
sicherheit=${spiegel%/debian}/debian-security
cache=${LEXIVOR_CACHE:-}
eingehaengt=()
wurzel=$(mktemp -d /var/tmp/lexivor-debian13.XXXXXX)

aufraeumen() {
    local status=$? ziel prozess i runde
    # Whatever still runs in the root (a virtual screen, a bus, a command cut short) holds
    # its mounts; looked for again until none is left, as one may start another meanwhile.
    for runde in 1 2 3 4 5; do
        i=0
        for prozess in /proc/[0-9]*; do
            if [ "$(readlink "$prozess/root" 2>/dev/null)" = "$wurzel" ]; then
                kill -9 "${prozess#/proc/}" 2>/dev/null || true
                i=1
            fi
        done
        ((i)) || break
        sleep 1
    done
    for ((i = ${#eingehaengt[@]} - 1; i >= 0; i--)); do
        ziel=${eingehaengt[i]}
        umount "$ziel" 2>/dev/null || umount -l "$ziel" || true
    done
    # Never delete through a mount that is still there: it could be the host's /dev.
    if grep -qF " $wurzel/" /proc/self/mountinfo; then
        echo "mounts left below $wurzel; not removed:" >&2
        grep -F " $wurzel/" /proc/self/mountinfo >&2
        exit 1
    fi
    rm -rf --one-file-system "$wurzel"
    exit "$status"
}
trap aufraeumen EXIT
trap 'exit 130' INT TERM
# Other accounts of the tests must be able to walk through it.
chmod 755 "$wurzel"

einhaengen() {
    local ziel=$wurzel/$1
    shift
    mkdir -p "$ziel"
    mount "$@" "$ziel"
    eingehaengt+=("$ziel")
}

zeit() { echo "== $1: $(($(date +%s) - $2)) s"; }

# A minimal system; the test command installs all else itself, as on a fresh machine.
beginn=$(date +%s)
cache_option=()
if [ -n "$cache" ]; then
    mkdir -p "$cache/debootstrap" "$cache/apt"
    cache_option=(--cache-dir="$(realpath "$cache/debootstrap")")
fi
debootstrap --variant=minbase "${cache_option[@]}" trixie "$wurzel" "$spiegel"
zeit debootstrap "$beginn"

cat >"$wurzel/etc/apt/sources.list.d/debian.sources" <<EOF
Types: deb
URIs: $spiegel
Suites: trixie trixie-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg

Types: deb
URIs: $sicherheit
Suites: trixie-security
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
EOF
rm -f "$wurzel/etc/apt/sources.list"
cp -L /etc/resolv.conf "$wurzel/etc/resolv.conf"

einhaengen proc -t proc proc
einhaengen sys --bind /sys
einhaengen dev --bind /dev
mount --make-private "$wurzel/dev"
einhaengen dev/pts -t devpts devpts -o newinstance,ptmxmode=0666
einhaengen dev/shm -t tmpfs shm -o mode=1777
if [ -n "$cache" ]; then
    einhaengen var/cache/apt/archives --bind "$(realpath "$cache/apt")"
fi

# The sources as they are, tracked or new, without build folders or anything git ignores.
ziel=$wurzel/root/lexivor
mkdir -p "$ziel"
if git -C "$quelle" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    git -C "$quelle" ls-files -z --cached --others --exclude-standard |
        while IFS= read -r -d '' datei; do
            [ -e "$datei" ] && printf '%s\0' "$datei"
        done |
        tar -C "$quelle" --null -T - -cf - | tar -C "$ziel" -xf -
else
    tar -C "$quelle" --exclude=./build --exclude='./build-*' -cf - . | tar -C "$ziel" -xf -
fi

beginn=$(date +%s)
chroot "$wurzel" /usr/bin/env -i HOME=/root LANG=C.UTF-8 TERM="${TERM:-dumb}" \
    PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
    /bin/bash -c 'cd /root/lexivor && scripts/testen.sh'
zeit "scripts/testen.sh in Debian 13" "$beginn"
