# Sourced by ./play, ./test and .ci/run: the Debian packages that each needs, and how to get them.

BUILD_PACKAGES="g++ cmake ninja-build ccache pkg-config libsdl2-dev libpugixml-dev libvorbis-dev
    libcurl4-openssl-dev libacl1-dev zlib1g-dev libpng-dev nlohmann-json3-dev libgtest-dev libgmock-dev libbenchmark-dev"
PLAY_PACKAGES="$BUILD_PACKAGES ca-certificates zenity xdg-utils"
TEST_PACKAGES="$PLAY_PACKAGES xvfb xauth xdotool xclip x11-utils xfonts-base sox imagemagick acl strace"

is_installed() {
    dpkg-query --show --showformat='${db:Status-Status}\n' "$1" 2>/dev/null | grep -qx installed
}

# Installs those of the named packages that are missing. Without apt it lists them and lets the build try.
install_packages() {
    if ! command -v apt-get >/dev/null; then
        echo "This system has no apt. Drovanta needs its equivalents of these Debian packages:" "$@"
        return
    fi

    missing=
    for package in "$@"; do
        is_installed "$package" || missing="$missing $package"
    done
    [ -n "$missing" ] || return 0

    echo "Installing with apt:$missing"
    as_root=
    [ "$(id -u)" = 0 ] || as_root=sudo
    $as_root apt-get update || echo "The package lists could not be updated; trying with the old ones."
    $as_root env DEBIAN_FRONTEND=noninteractive apt-get install --yes --no-install-recommends $missing
}
