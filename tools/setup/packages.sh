# Sourced by ./play, ./test and the other scripts that build: the Debian packages that each needs, and how to
# get them.

BUILD_PACKAGES="g++ cmake ninja-build ccache pkg-config libsdl2-dev libpugixml-dev libvorbis-dev
    libcurl4-openssl-dev libacl1-dev libattr1-dev zlib1g-dev libpng-dev nlohmann-json3-dev libgtest-dev
    libgmock-dev libbenchmark-dev"
PLAY_PACKAGES="$BUILD_PACKAGES ca-certificates zenity xdg-utils"
TEST_PACKAGES="$PLAY_PACKAGES xvfb xauth xdotool xclip x11-utils xfonts-base sox imagemagick acl attr e2fsprogs strace"
# The compiler and the runtime of ThreadSanitizer; llvm-16 brings the symbolizer that names the lines of a report.
THREAD_SANITIZER_PACKAGES="clang-16 libclang-rt-16-dev llvm-16"

# A desktop often updates itself just after it starts, so we wait this many seconds for it before giving up.
LOCK_WAIT=300

# CMake cannot build below a folder whose path holds one of these characters: a double quote or a semicolon in
# the path breaks its own checks of the compiler, and it refuses a # in the name of a file that a step makes. Says
# which one, before anything is installed or built, and stops. CMake takes the path as the shell names it, through
# any links, and the real path is looked at as well.
refuse_unbuildable_folder() {
    for path in "$(cd "$1" && pwd)" "$(cd "$1" && pwd -P)"; do
        case $path in
        *'"'*) character='a double quote (")' ;;
        *';'*) character='a semicolon (;)' ;;
        *'#'*) character='a hash sign (#)' ;;
        *) continue ;;
        esac
        printf 'Drovanta cannot be built in %s, as its path holds %s; move it to a folder without one.\n' \
            "$path" "$character" >&2
        exit 1
    done
}

is_installed() {
    dpkg-query --show --showformat='${db:Status-Status}\n' "$1" 2>/dev/null | grep -qx installed
}

# Whether some program holds a lock on the file. lslocks names locked files only to root, but shows
# anyone their device and inode.
is_locked() {
    file=$(stat -c '%Hd:%Ld %i' "$1" 2>/dev/null) &&
        lslocks --raw --noheadings --output MAJ:MIN,INODE | grep -qx "$file"
}

# apt can be told to wait for dpkg's lock, but it gives up at once on the lock of its package lists.
wait_for_lock() {
    is_locked "$1" || return 0
    echo "Another package manager is at work; waiting up to $((LOCK_WAIT / 60)) minutes for it to free $1."
    deadline=$(($(date +%s) + LOCK_WAIT))
    while is_locked "$1"; do
        [ "$(date +%s)" -lt $deadline ] || return 1
        sleep 2
    done
}

# Installs those of the named packages that are missing, through sudo unless we are root; a player who cannot
# become root is told what to ask for, and nothing else is tried. Without apt it lists them and lets the build
# try.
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

    as_root=
    if [ "$(id -u)" != 0 ]; then
        as_root=sudo
        # sudo asks for the password on the terminal; its own refusal would only be a second line.
        if ! command -v sudo >/dev/null || ! sudo -v 2>/dev/null; then
            echo "Drovanta needs these packages, which only root may install:$missing. As root, run:" \
                "apt-get install$missing" >&2
            exit 1
        fi
    fi
    echo "Installing with apt:$missing"
    wait_for_lock /var/lib/apt/lists/lock && $as_root apt-get update ||
        echo "The package lists could not be updated; trying with the old ones."
    $as_root env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=$LOCK_WAIT \
        install --yes --no-install-recommends $missing
}
