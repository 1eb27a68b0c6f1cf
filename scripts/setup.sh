# Sourced by play.sh and test.sh, from the project's root.

# Installs the Debian packages and the icon set, where they are missing.
install_missing() {
    local missing=() package sudo=()
    for package in $(grep -v '^#' scripts/packages.txt); do
        [ "$(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null)" = installed ] || missing+=("$package")
    done
    # Debian's npm conflicts with a Node.js from elsewhere, so any npm on the PATH will do.
    command -v npm >/dev/null || missing+=(npm ca-certificates)

    if [ ${#missing[@]} -gt 0 ]; then
        echo "Installing: ${missing[*]}"
        [ "$(id -u)" = 0 ] || sudo=(sudo)
        "${sudo[@]}" apt-get update -qq
        "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
    fi
    [ -f node_modules/@iconify-json/game-icons/icons.json ] || npm ci --no-audit --no-fund
}

# build FOLDER TARGET [CMAKE OPTION...]
build() {
    local folder=$1 target=$2
    shift 2
    [ -f "$folder/build.ninja" ] || cmake -S . -B "$folder" -G Ninja --log-level=WARNING "$@"
    cmake --build "$folder" --target "$target"
}
