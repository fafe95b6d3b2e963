#!/usr/bin/env bash
# Builds the game and its benchmarks in Release, runs each benchmark briefly and times the game
# as a whole process, then prints one table: figure, goal, measured. Figures are medians of a few
# runs on this machine; a loaded machine shows in the spread, so compare against a baseline run
# on the same machine at the same time rather than against the goals alone.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/deps.sh
yokus_install_missing "${YOKUS_PACKAGES[@]}" time
jobs=$(yokus_jobs)
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build -j "$jobs" -- --no-print-directory -s

data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
rows=()
row() { rows+=("$(printf '%-52s %-12s %s' "$1" "$2" "$3")"); }

median() { sort -g | awk '{v[NR] = $1} END {print v[int((NR + 1) / 2)]}'; }

# A benchmark's median of one column ("real_time" or a counter), from its CSV output.
bench() {
    local program=$1 filter=$2 column=$3 reps=${4:-3}
    "build/$program" --benchmark_filter="$filter" --benchmark_repetitions="$reps" \
        --benchmark_format=csv 2>/dev/null |
        awk -F, -v col="$column" '
            NR == 1 { for (i = 1; i <= NF; ++i) { gsub(/"/, "", $i); if ($i == col) c = i }; next }
            $1 ~ /_median"$/ || (reps == 1 && c) { print $c }' reps="$reps" | tail -1
}

# Whole-process wall seconds and peak memory of the game, median of five runs.
process() {
    local out=$1
    shift
    for _ in 1 2 3 4 5; do
        rm -rf "$data/game"
        /usr/bin/time -f "%e %M" -o "$data/time" build/yokus --data-dir "$data/game" "$@" \
            >"$data/out" 2>/dev/null || true
        cat "$data/time"
    done >"$out"
}

process "$data/floor" --help
row "a process that loads the game and exits (s)" "-" "$(cut -d' ' -f1 "$data/floor" | median)"
process "$data/start" --headless --frames 2
row "start-up to the first menu frame (s)" "<= 0.15" "$(cut -d' ' -f1 "$data/start" | median)"
process "$data/level" --headless --play 0:24 --autopilot --exit-on-end
kib=$(cut -d' ' -f2 "$data/level" | median)
row "peak memory of a level run, world 0 level 24 (MiB)" "<= 64" "$((kib / 1024))"
process "$data/run" --headless --play 0:1 --autopilot --exit-on-end
seconds=$(sed -n 's/.*seconds=\([0-9.]*\).*/\1/p' "$data/out")
wall=$(cut -d' ' -f1 "$data/run" | median)
row "whole --play 0:1 --autopilot run (x real time)" ">= 300" \
    "$(awk -v g="$seconds" -v w="$wall" 'BEGIN {printf "%.0f", (w > 0 ? g / w : 0)}')"

row "BM_HeadlessLevelRun (x real time)" ">= 1000" \
    "$(bench run_bench BM_HeadlessLevelRun times_real_time | awk '{printf "%.0f", $1}')"
row "BM_SoftwareFrame720p (ms)" "<= 1.5" "$(bench render_bench '^BM_SoftwareFrame720p' real_time)"
row "BM_MenuFrame (ms)" "<= 1.5" "$(bench render_bench '^BM_MenuFrame' real_time)"
row "BM_BuildEveryLevel (ms)" "<= 8" "$(bench level_bench BM_BuildEveryLevel real_time)"
row "BM_DistancePiece (us)" "-" "$(bench distance_bench BM_DistancePiece real_time 1)"
"build/run_bench" --benchmark_filter=BM_FuelWorldHour --benchmark_format=csv 2>/dev/null |
    awk -F, 'NR == 1 { for (i = 1; i <= NF; ++i) { gsub(/"/, "", $i); c[$i] = i }; next }
             { print $c["last_over_first_2min"], $c["objects_at_end"], $c["bodies_at_end"] }' \
        >"$data/hour"
read -r ratio objects bodies <"$data/hour"
row "BM_FuelWorldHour: last 2 min over first 2 min" "<= 1.2" "$ratio"
row "BM_FuelWorldHour: objects / bodies after an hour" "bounded" "$objects / $bodies"

printf '%-52s %-12s %s\n' "figure" "goal" "measured"
printf '%s\n' "${rows[@]}"
