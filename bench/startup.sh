#!/usr/bin/env bash
# Start-up to the main window's first paint: Solvara's start-up probe against a bare Qt
# dialog with as many widgets, side by side in one run. The two alternate, in pairs whose
# order changes every time, so that a busy machine slows both alike. Prints each program's
# median wall time, CPU time (user and system, as the process itself counts it) and peak
# memory, then Solvara's ratio to the bare dialog for each. Only prints: a timing never
# decides anything.
# Needs a display: `xvfb-run -a bench/startup.sh [build-dir]`. A Windows build folder
# (with startup_probe.exe) is run through Wine: see bench/startup-windows.sh.
#   SOLVARA_BENCH_RUNS    pairs measured (default 40)
#   SOLVARA_BENCH_WARMUP  pairs run first and not counted (default 5)
set -euo pipefail
build="${1:-build}"
runs="${SOLVARA_BENCH_RUNS:-40}"
warmup="${SOLVARA_BENCH_WARMUP:-5}"

runner=()
suffix=""
if [ -f "$build/bench/startup_probe.exe" ]; then
    runner=(wine)
    suffix=".exe"
fi
solvara="$build/bench/startup_probe$suffix"
bare="$build/bench/bare_dialog_probe$suffix"

# measure PROGRAM: one start, as "wall-ms cpu-ms peak-KiB".
measure() {
    local start end report
    start=$(date +%s%N)
    # A program that never paints would hold the run: a generous limit ends it.
    report=$(timeout 120 "${runner[@]}" "$1" 2>&1 >/dev/null) || { echo "$1 failed: $report" >&2; return 1; }
    end=$(date +%s%N)
    local cpu peak
    cpu=$(sed -n 's/^cpu_ms=\([0-9.]*\).*/\1/p' <<<"$report")
    peak=$(sed -n 's/^peak_rss_kib=\([0-9]*\).*/\1/p' <<<"$report")
    [ -n "$cpu" ] && [ -n "$peak" ] || { echo "$1 reported no usage: $report" >&2; return 1; }
    echo "$(((end - start) / 1000))e-3 $cpu $peak"
}

samples=$(mktemp)
trap 'rm -f "$samples"' EXIT
for i in $(seq $((warmup + runs))); do
    if [ $((i % 2)) -eq 0 ]; then order=(bare solvara); else order=(solvara bare); fi
    for which in "${order[@]}"; do
        if [ "$which" = bare ]; then program=$bare; else program=$solvara; fi
        result=$(measure "$program")
        [ "$i" -gt $warmup ] && echo "$which $result" >>"$samples"
    done
done

echo "Start-up to first paint, $runs pairs ($solvara against $bare):"
echo
awk '
    function median(name, column,    n, i, j, t, v) {
        n = 0
        for (i = 1; i <= rows; ++i) if (who[i] == name) v[++n] = value[i, column]
        for (i = 2; i <= n; ++i) for (j = i; j > 1 && v[j - 1] > v[j]; --j) { t = v[j]; v[j] = v[j - 1]; v[j - 1] = t }
        return n % 2 ? v[(n + 1) / 2] : (v[n / 2] + v[n / 2 + 1]) / 2
    }
    { ++rows; who[rows] = $1; value[rows, 1] = $2 + 0; value[rows, 2] = $3 + 0; value[rows, 3] = $4 + 0 }
    END {
        print "| program | median wall time | median CPU time | median peak memory |"
        print "|---|---:|---:|---:|"
        for (c = 1; c <= 3; ++c) { b[c] = median("bare", c); s[c] = median("solvara", c) }
        printf "| bare dialog | %.1f ms | %.1f ms | %d KiB |\n", b[1], b[2], b[3]
        printf "| Solvara | %.1f ms | %.1f ms | %d KiB |\n", s[1], s[2], s[3]
        printf "| Solvara / bare dialog | %.3fx | %.3fx | %.3fx |\n", s[1] / b[1], s[2] / b[2], s[3] / b[3]
        printf "\nstartup_ratio wall=%.3f cpu=%.3f peak_memory=%.3f\n", s[1] / b[1], s[2] / b[2], s[3] / b[3]
    }
' "$samples"
