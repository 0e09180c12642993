# Sourced by the scripts that build or test the Debian package in a clean Debian 12 root
# (scripts/check-clean-build, scripts/check-autopkgtest). They run as root.

solvara_debian_mirror="${SOLVARA_DEBIAN_MIRROR:-http://deb.debian.org/debian}"

# make_debian_root ROOT: a clean Debian 12 root from the mirror, with the buildd variant of
# debootstrap: the essential packages, apt and build-essential, nothing else.
make_debian_root() {
    debootstrap --variant=buildd bookworm "$1" "$solvara_debian_mirror"
    cp /etc/resolv.conf "$1/etc/resolv.conf"
}

# remove_debian_root ROOT: removes ROOT without crossing into anything mounted in it.
remove_debian_root() { [ ! -e "$1" ] || rm -rf --one-file-system "$1"; }

# with_mounts ROOT COMMAND...: runs COMMAND with /proc, /dev/pts and /dev/shm mounted in ROOT,
# in a mount namespace of its own, so that the mounts end with the command.
with_mounts() {
    unshare --mount --propagation private --fork /bin/sh -ec '
        mount -t proc proc "$1/proc"
        mount -t devpts -o newinstance,ptmxmode=0666 devpts "$1/dev/pts"
        mount -t tmpfs tmpfs "$1/dev/shm"
        shift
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
