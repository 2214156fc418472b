# shellcheck shell=bash
# What ./play and ./check share. Both set $root to the top of the repository first.

: "${root:?}"

# Prints the packages of the given sections of packages.txt.
listed_packages() {
    awk -v wanted=" $* " '
        /^\[/ { inside = index(wanted, " " substr($1, 2, length($1) - 2) " "); next }
        inside && /^[a-z0-9]/ { print $1 }' "$root/packages.txt"
}

# Prints those of the given packages that are not installed.
missing_packages() {
    local installed
    installed=$(dpkg-query --show --showformat '${db:Status-Status} ${Package}\n' "$@" 2>/dev/null |
        sed -n 's/^installed //p') || true
    printf '%s\n' "$@" | grep --invert-match --line-regexp --fixed-strings "$installed" || true
}

# Installs what is missing of the given sections of packages.txt. Asks for a password only if something is.
install_packages() {
    local listed missing as_root=()
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not Debian: assuming that the equivalents of packages.txt are installed." >&2
        return
    fi
    mapfile -t listed < <(listed_packages "$@")
    mapfile -t missing < <(missing_packages "${listed[@]}")
    ((${#missing[@]})) || return 0

    if ((EUID != 0)); then
        if ! command -v sudo >/dev/null; then
            echo "Please have root run: apt-get install ${missing[*]}" >&2
            exit 1
        fi
        as_root=(sudo)
    fi
    echo "Installing ${missing[*]}" >&2
    # One unreachable source should not stop packages that come from another.
    "${as_root[@]}" apt-get update --quiet >&2 || true
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install --quiet --yes --no-install-recommends -o DPkg::Lock::Timeout=120 "${missing[@]}" >&2
}

configure() {
    cmake -S "$root" --preset "$1" --log-level=WARNING >/dev/null
}

# Builds a preset, or only the targets named after it. Once configured, Ninja itself notices changed build files.
build() {
    local folder=$root/build/$1
    [[ $folder/build.ninja -nt $root/CMakePresets.json ]] || configure "$1"
    shift
    cmake --build "$folder" --target "${@:-all}" >&2
}
