# Sourced by the scripts that build, test and time the Windows program, after common.sh. The
# Qt for Windows is Debian 13's qtbase cross-built with Debian 13's MinGW-w64: its runtime
# DLLs and the host tools it is used with (moc, rcc and uic of the same Qt) are Debian 13's,
# and its tests need Debian 13's Wine 10 (Wine 8 has no UI Automation notification). On
# Debian 13 a script runs as it is; elsewhere run_on_debian_13 starts it again in a Debian 13
# root, with that root's MinGW-w64, NSIS, osslsigncode and Wine.
#   SOLVARA_WINDOWS_ROOT  the root (default: build-windows-root in the repository), made by
#                         the first script that needs it and used by every later one

# run_on_debian_13 SCRIPT [ARGUMENT...]: returns on Debian 13; elsewhere runs SCRIPT (a path
# in the repository) with the ARGUMENTs in the Debian 13 root, making the root first if there
# is none, and ends with SCRIPT's status. Inside, the repository, the cache of the unpacked
# Qt, the archive's folder and each folder a SOLVARA_ variable names are where they are here;
# the SOLVARA_ variables and SOURCE_DATE_EPOCH are passed on, nothing else. The mounts live
# in a mount namespace of the run's own (with_mounts), so none is left behind. Needs root
# (through sudo when run as a user) and, to make the root, Debian's mirror.
run_on_debian_13() {
    local script=$1
    shift
    [ "$(. /etc/os-release && echo "${VERSION_ID:-}")" != 13 ] || return 0
    [ "$(id -u)" -eq 0 ] || exec sudo --preserve-env "$solvara_root/$script" "$@"
    source "$solvara_root/scripts/lib/debian-root.sh"
    local root start=$SECONDS
    root=$(realpath -m "${SOLVARA_WINDOWS_ROOT:-$solvara_root/build-windows-root}")
    export SOURCE_DATE_EPOCH="${SOURCE_DATE_EPOCH:-$(solvara_source_date_epoch)}"
    mkdir -p "$solvara_cache"
    local binds=(--bind "$solvara_root" --bind "$solvara_cache"
                 --bind "$(dirname "$solvara_qt_archive")") name value folder
    for name in $(compgen -e | grep '^SOLVARA_'); do
        value=${!name}
        [[ $value == /* ]] || continue
        folder=$value
        [ -d "$folder" ] || folder=$(dirname "$folder")
        [ -d "$folder" ] && [ "$folder" != / ] && binds+=(--bind "$(realpath "$folder")")
    done
    # in_windows_root COMMAND...: COMMAND in the root, in the repository, with no variable of
    # this environment but the SOLVARA_ ones and SOURCE_DATE_EPOCH. They are inherited, never
    # put on a command line, where every user could read a password.
    in_windows_root() (
        for name in $(compgen -e); do
            case $name in SOLVARA_* | SOURCE_DATE_EPOCH) ;; *) unset "$name" ;; esac
        done
        export PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8 \
            DEBIAN_FRONTEND=noninteractive
        with_mounts "$root" "${binds[@]}" chroot "$root" \
            /bin/sh -c 'cd "$1" && shift && exec "$@"' _ "$solvara_root" "$@"
    )

    # The root is made once, with what scripts/install-deps installs for Windows; each script
    # then adds only what a newer tree needs.
    local log=$root/var/log/solvara-windows-tools.log
    if [ ! -f "$root/.made" ]; then
        remove_debian_root "$root"
        make_debian_root "$root" 13 >"$root.log" 2>&1 || {
            tail -n 30 "$root.log" >&2
            echo "run_on_debian_13: no Debian 13 root (log: $root.log)" >&2
            exit 1
        }
        rm -f "$root.log"
        touch "$root/.made"
    fi
    in_windows_root scripts/install-deps windows >>"$log" 2>&1 || {
        tail -n 30 "$log" >&2
        echo "run_on_debian_13: the root's tools were not installed (log: $log)" >&2
        exit 1
    }
    [ $((SECONDS - start)) -lt 5 ] ||
        echo "The Debian 13 root at $root is ready ($((SECONDS - start)) s)"
    in_windows_root "$script" "$@"
    exit $?
}
