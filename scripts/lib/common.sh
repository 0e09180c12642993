# Sourced by the scripts: the shared Qt for Windows, building, marking stages, and waiting
# for what a started program shows. Waits are generous: a busy machine may be slow, never
# wrong.

# The cross-built Qt 6 for Windows (the build made for size), beside the repository unless
# told otherwise. Its unpacked copy is keyed by the archive's name, so switching archives
# never reuses another one's copy.
solvara_root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
solvara_qt_archive="${SOLVARA_QT_MINGW_ARCHIVE:-$solvara_root/../shared/toolchains/qt6.8.2-mingw64-posix-lean.tar.xz}"
solvara_cache="${SOLVARA_CACHE_DIR:-${XDG_CACHE_HOME:-$HOME/.cache}/solvara}"
solvara_qt="$solvara_cache/$(basename "$solvara_qt_archive" .tar.xz)"

# A virtual screen for the checks. Without -noreset the X server resets each time its last
# client leaves, and a program connecting during the reset may be turned away.
solvara_xvfb_args="-screen 0 1280x800x24 -noreset -nolisten tcp"

# wait_until SECONDS COMMAND...: true once COMMAND succeeds, tried four times a second.
wait_until() {
    local deadline=$((SECONDS + $1))
    shift
    until "$@"; do
        [ $SECONDS -ge $deadline ] && return 1
        sleep 0.25
    done
}

# wait_for_file PATH SECONDS: true once PATH exists.
wait_for_file() { wait_until "$2" test -e "$1"; }

# wait_for_nonempty_file PATH SECONDS: true once PATH holds something.
wait_for_nonempty_file() { wait_until "$2" test -s "$1"; }

# x_window_shown DISPLAY TITLE-PATTERN: a visible window whose title matches is mapped.
x_window_shown() { DISPLAY=$1 xdotool search --onlyvisible --name "$2" >/dev/null 2>&1; }

# wait_for_x_window DISPLAY TITLE-PATTERN SECONDS: true once x_window_shown.
wait_for_x_window() { wait_until "$3" x_window_shown "$1" "$2"; }

# on_wine_screen COMMAND [ARGUMENT...]: runs COMMAND on a virtual screen of its own, with one
# wineserver kept for the whole command and Wine's background programs (services, the
# desktop) started before it, then ends that server; COMMAND's status is returned. A
# wineserver left running (say, by a command without a display) is ended first: it could
# show no window. One server throughout, because a program started while the server ends (a
# few seconds after its last program, by default) fails at once; the background programs
# first, because started by the command's first program they would keep its output open.
on_wine_screen() {
    wineserver -k 2>/dev/null || true
    xvfb-run -a -s "$solvara_xvfb_args" bash -c '
        wineserver -p
        wineboot >/dev/null 2>&1
        status=0
        "$@" || status=$?
        wineserver -k
        exit $status
    ' _ "$@"
}

# end_process PID: ends a program the script started and waits until it has gone.
end_process() { kill "$1" 2>/dev/null || true; wait "$1" 2>/dev/null || true; }

# stage TITLE: marks, with the time, where a step of a long script starts.
stage() { echo; echo "=== $1 ($(date +%T))"; }

# configure_and_build DIR TARGET [CMAKE-ARGS...]: configures the source tree into DIR with
# the arguments, then SOLVARA_CMAKE_ARGS, and builds TARGET ("all" for everything) on
# every core.
configure_and_build() {
    local dir=$1 target=$2
    shift 2
    # shellcheck disable=SC2086 # SOLVARA_CMAKE_ARGS holds several arguments
    cmake -S "$solvara_root" -B "$dir" "$@" ${SOLVARA_CMAKE_ARGS:-}
    cmake --build "$dir" -j"$(nproc)" --target "$target"
}

# solvara_source_tree DIR: a clean copy of the source tree in DIR, as a packager unpacks
# it: the files git tracks, as they are in the work tree (a new file counts once it is
# added); without git, everything but the build folders.
solvara_source_tree() {
    mkdir -p "$1"
    if git -C "$solvara_root" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
        git -C "$solvara_root" ls-files -z |
            tar -C "$solvara_root" --null -T - --ignore-failed-read -cf -
    else
        tar -C "$solvara_root" --exclude='./build*' -cf - .
    fi | tar -C "$1" -xf -
}

# The time of the commit being built (else of its newest file), for builds that must give the
# same bytes every time: the strip and the link of the Windows binaries, the resource
# compiler, the files packed into the zip and the Debian package.
solvara_source_date_epoch() {
    git -C "$solvara_root" log -1 --format=%ct 2>/dev/null ||
        find "$solvara_root" -path "$solvara_root/build*" -prune -o -type f -printf '%T@\n' |
        sort -n | tail -n 1 | cut -d. -f1
}

# check_signature FILE-OR-FOLDER...: every Windows binary named, or in a folder named, is
# signed (scripts/lib/check-signatures says how it checks).
check_signature() { "$solvara_root/scripts/lib/check-signatures" "$@"; }
