# Sourced by the scripts that build, test or cross-build in a clean Debian root
# (scripts/check-clean-build, scripts/check-autopkgtest, and those run on Debian 13). They run
# as root.

solvara_debian_mirror="${SOLVARA_DEBIAN_MIRROR:-http://deb.debian.org/debian}"

# debian_suite RELEASE: the suite name of a Debian release number (12, 13).
debian_suite() {
    case "$1" in
    12) echo bookworm ;;
    13) echo trixie ;;
    *) echo "debian_suite: no suite known for Debian $1" >&2; return 1 ;;
    esac
}

# clean_build_dir RELEASE: the folder scripts/check-clean-build RELEASE builds in, which the
# checks of its packages read: SOLVARA_CLEAN_BUILD_DIR, else build-clean for Debian 12 and
# build-clean-RELEASE for a later one.
clean_build_dir() {
    local default=build-clean
    [ "$1" = 12 ] || default=build-clean-$1
    echo "${SOLVARA_CLEAN_BUILD_DIR:-$default}"
}

# make_debian_root ROOT [RELEASE]: a clean root of Debian RELEASE (default 12) from the
# mirror, with the buildd variant of debootstrap: the essential packages, apt and
# build-essential, nothing else. With SOLVARA_DEBIAN_ROOT_CACHE naming a folder (CI sets one
# for its run), the first root of each release is also packed there and later ones are
# unpacked from it, so that one run fetches each release once.
make_debian_root() {
    local root=$1 suite
    suite=$(debian_suite "${2:-12}") || return 1
    local cache=${SOLVARA_DEBIAN_ROOT_CACHE:+$SOLVARA_DEBIAN_ROOT_CACHE/$suite.tar}
    mkdir -p "$root"
    if [ -n "$cache" ] && [ -f "$cache" ]; then
        tar -C "$root" -xpf "$cache"
    else
        debootstrap --variant=buildd "$suite" "$root" "$solvara_debian_mirror"
        if [ -n "$cache" ]; then
            mkdir -p "$(dirname "$cache")"
            tar -C "$root" -cpf "$cache.part" . && mv "$cache.part" "$cache"
        fi
    fi
    cp /etc/resolv.conf "$root/etc/resolv.conf"
}

# remove_debian_root ROOT: removes ROOT without crossing into anything mounted in it.
remove_debian_root() { [ ! -e "$1" ] || rm -rf --one-file-system "$1"; }

# with_mounts ROOT [--bind FOLDER]... COMMAND...: runs COMMAND with /proc, /dev/pts and
# /dev/shm mounted in ROOT, and each FOLDER of this machine at the same path in ROOT, in a
# mount namespace of its own, so that the mounts end with the command.
with_mounts() {
    unshare --mount --propagation private --fork /bin/sh -ec '
        root=$1
        shift
        mount -t proc proc "$root/proc"
        mount -t devpts -o newinstance,ptmxmode=0666 devpts "$root/dev/pts"
        mount -t tmpfs tmpfs "$root/dev/shm"
        while [ "$1" = --bind ]; do
            mkdir -p "$root$2"
            mount --bind "$2" "$root$2"
            shift 2
        done
        exec "$@"
    ' _ "$@"
}

# in_root ROOT COMMAND...: runs COMMAND in ROOT as root, in a plain environment.
in_root() {
    with_mounts "$1" chroot "$1" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin \
        HOME=/root LANG=C.UTF-8 DEBIAN_FRONTEND=noninteractive "${@:2}"
}

# logged_step LOG TITLE COMMAND...: runs COMMAND with its output appended to LOG, and says
# how long it took; on a failure, shows the end of LOG and fails.
logged_step() {
    local log=$1 title=$2 start=$SECONDS
    shift 2
    echo "=== $title" >>"$log"
    "$@" >>"$log" 2>&1 || {
        tail -n 60 "$log" >&2
        echo "$title failed (log: $log)" >&2
        exit 1
    }
    echo "$title: $((SECONDS - start)) s"
}
