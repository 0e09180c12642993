#!/usr/bin/env bash
# Start-up to the main window's first paint, Solvara against a bare Qt dialog with as
# many widgets, side by side in one run; then the peak memory of each.
# Needs a display: run it as `xvfb-run -a bench/startup.sh [build-dir]`.
set -euo pipefail
build="${1:-build}"
solvara="$build/bench/startup_probe"
bare="$build/bench/bare_dialog_probe"

hyperfine --warmup 5 --runs 40 -N --export-markdown /dev/stdout "$bare" "$solvara"

peak() { # median peak RSS in KiB over 11 runs
    for _ in $(seq 11); do "$1" 2>&1 >/dev/null | sed -n 's/^peak_rss_kib=//p'; done | sort -n | sed -n 6p
}
echo
echo "| program | median peak RSS (KiB) |"
echo "|---|---|"
echo "| bare dialog | $(peak "$bare") |"
echo "| Solvara | $(peak "$solvara") |"
