# Sourced by ./play and ./check, from the top of the project.

fail() {
    echo "$*" >&2
    exit 1
}

# install_packages play|check: installs whichever of that command's packages are missing.
install_packages() {
    local last='$' wanted installed missing as_root=()
    [ "$1" = check ] || last='/^\[check\]/'
    wanted=$(sed -n "1,${last}p" packages.txt | grep -E '^[a-z]' | sort)

    command -v apt-get >/dev/null && command -v dpkg-query >/dev/null ||
        fail "This needs Debian 12 with apt; elsewhere, install what packages.txt lists and build with CMake."
    installed=$(dpkg-query -W -f '${db:Status-Status} ${Package}\n' $wanted 2>/dev/null | sed -n 's/^installed //p' | sort -u) || true
    missing=$(comm -23 <(echo "$wanted") <(echo "$installed") | xargs)
    [ -n "$missing" ] || return 0

    if [ "$(id -u)" != 0 ]; then
        command -v sudo >/dev/null || fail "This needs sudo, or root, to install: $missing"
        as_root=(sudo)
    fi
    echo "Installing: $missing"
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends $missing
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    [ "build/$preset/build.ninja" -nt CMakePresets.json ] || cmake --preset "$preset"
    ninja -C "build/$preset" "$@"
}
