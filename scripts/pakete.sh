# Sourced by the other scripts: installs the Debian packages given that are missing, and only
# those, as root or through sudo.
pakete_installieren() {
    local fehlend=() paket
    for paket in "$@"; do
        dpkg-query -W -f='${Status}' "$paket" 2>/dev/null | grep -q 'install ok installed' ||
            fehlend+=("$paket")
    done
    ((${#fehlend[@]})) || return 0
    local als_root=()
    [ "$(id -u)" -eq 0 ] || als_root=(sudo)
    "${als_root[@]}" apt-get update
    DEBIAN_FRONTEND=noninteractive "${als_root[@]}" apt-get install -y --no-install-recommends "${fehlend[@]}"
}
