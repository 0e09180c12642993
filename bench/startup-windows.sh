#!/usr/bin/env bash
# Start-up to first paint of the Windows build under Wine: Solvara's start-up probe against
# the bare dialog, both cross-built by scripts/build-windows, side by side in one run on a
# virtual screen, with bench/startup.sh's pairs and ratios. Wine's own start-up is in both
# programs' wall times alike; their CPU times are what each process counts for itself. Runs
# under Debian 13's Wine 10, as scripts/test-windows does.
#   bench/startup-windows.sh [build-windows-dir]
#   SOLVARA_BENCH_RUNS, SOLVARA_BENCH_WARMUP  as for bench/startup.sh (each start takes
#                       seconds under Wine)
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib/common.sh
source scripts/lib/windows-root.sh
run_on_debian_13 bench/startup-windows.sh "$@"
build="${1:-${SOLVARA_WINDOWS_BUILD_DIR:-build-windows}}"
[ -f "$build/bench/startup_probe.exe" ] || { echo "no $build/bench/startup_probe.exe: run scripts/build-windows" >&2; exit 1; }

work=$(mktemp -d)
export WINEPREFIX="$work/wineprefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
trap 'wineserver -k 2>/dev/null || true; rm -rf "$work"' EXIT
winpath() { echo "Z:${1//\//\\}"; }
export WINEPATH="$(winpath "$solvara_qt/bin");$(winpath "$solvara_qt/mingw-runtime")"

# The prefix is made without a display, and that wineserver left to end: one started without a
# display cannot show windows later. Then one wineserver for the whole run, with Wine's own
# background programs started before the first measured start, and the same pairs as on Linux.
wineboot -i >/dev/null 2>&1
wineserver -w
xvfb-run -a -s "$solvara_xvfb_args" bash -c '
    wineserver -p
    wineboot >/dev/null 2>&1
    status=0
    bench/startup.sh "$1" || status=$?
    wineserver -k
    exit $status
' _ "$build"
