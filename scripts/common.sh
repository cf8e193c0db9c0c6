# Shared by the scripts beside it.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# Prints the packages of the given groups of packages.txt.
packages_of() {
    awk -v wanted=" $* " '/^\[/ { on = index(wanted, " " substr($0, 2, length($0) - 2) " "); next }
                          on && NF && !/^#/' "$root/scripts/packages.txt"
}

# Installs what is missing of the given groups; where apt is not to be had, names the packages instead.
install_packages() {
    if ! command -v apt-get >/dev/null; then
        echo "This is not Debian. The build needs the equivalents of:" $(packages_of "$@") >&2
        return
    fi
    local package missing=() as_root=()
    for package in $(packages_of "$@"); do
        [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0
    if ((EUID != 0)); then
        command -v sudo >/dev/null || { echo "Please install, as root: ${missing[*]}" >&2; exit 1; }
        as_root=(sudo)
    fi
    "${as_root[@]}" apt-get update
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

# Builds a preset; further arguments go to `cmake --build`.
build_preset() {
    local preset=$1
    shift
    (
        cd "$root"
        # The build configures itself again when a CMake file changes, but not when the presets do.
        if [[ ! -f build/$preset/build.ninja || CMakePresets.json -nt build/$preset/CMakeCache.txt ]]; then
            cmake --preset "$preset"
        fi
        cmake --build --preset "$preset" "$@"
    )
}
