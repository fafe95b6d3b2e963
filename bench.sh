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

# A benchmark's median of one column ("real_time" or a counter), from its CSV output: the first
# benchmark the filter matches, in the order the program lists them.
bench() {
    local program=$1 filter=$2 column=$3 reps=${4:-3}
    "build/$program" --benchmark_filter="$filter" --benchmark_repetitions="$reps" \
        --benchmark_format=csv 2>/dev/null |
        awk -F, -v col="$column" -v reps="$reps" '
            NR == 1 { for (i = 1; i <= NF; ++i) { gsub(/"/, "", $i); if ($i == col) c = i }; next }
            c && ($1 ~ /_median"$/ || reps == 1) { print $c; exit }'
}

# The benchmarks bench/README.md gives a figure goal: "program<TAB>benchmark<TAB>goal<TAB>unit",
# one a line, in the README's order. A row's benchmark is the first name of its figure cell, its
# program the word before the colon in its "where" cell; a goal is "<= N ms", "<= N us" or
# ">= N x real time". Rows with other goals (or none) are the special rows below, or not timed.
readme_goals() {
    awk -F'|' '
        /^\| `BM_/ {
            if (!match($2, /`[^`]+`/)) next
            name = substr($2, RSTART + 1, RLENGTH - 2)
            where = $3; sub(/^ +/, "", where)
            if (!match(where, /^[a-z_]+:/)) next
            program = substr(where, 1, RLENGTH - 1)
            goal = $4; gsub(/^ +| +$/, "", goal); gsub(/,/, "", goal)
            gsub(/≤/, "<=", goal); gsub(/≥/, ">=", goal); gsub(/µs/, "us", goal); gsub(/×/, "x", goal)
            if (match(goal, /^(<=|>=) [0-9.]+ (ms|us)/)) unit = substr(goal, RLENGTH - 1, 2)
            else if (match(goal, /^>= [0-9.]+x real time/)) {
                unit = "x real time"
                sub(/x/, " x", goal)
            }
            else next
            split(goal, part, " ")
            print program "\t" name "\t" part[1] " " part[2] "\t" unit
        }' bench/README.md
}

# A benchmark's figure in the unit of its goal.
goal_figure() {
    local program=$1 name=$2 unit=$3 filter="^${2}(/|\$)"
    if [[ $unit == "x real time" ]]; then
        bench "$program" "$filter" times_real_time | awk '{printf "%.0f", $1}'
        return
    fi
    "build/$program" --benchmark_filter="$filter" --benchmark_repetitions=3 \
        --benchmark_format=csv 2>/dev/null |
        awk -F, -v want="$unit" '
            NR == 1 { for (i = 1; i <= NF; ++i) { gsub(/"/, "", $i); c[$i] = i }; next }
            $1 ~ /_median"$/ {
                v = $c["real_time"]; u = $c["time_unit"]; gsub(/"/, "", u)
                scale["ns"] = 1e-6; scale["us"] = 1e-3; scale["ms"] = 1; scale["s"] = 1e3
                v *= scale[u] / scale[want]
                printf (v < 10 ? "%.2f" : "%.1f"), v
                exit
            }'
}

# Whole-process wall seconds, peak memory and CPU seconds (user and system) of the game, one run
# a line, five runs.
process() {
    local out=$1
    shift
    for _ in 1 2 3 4 5; do
        rm -rf "$data/game"
        /usr/bin/time -f "%e %M %U %S" -o "$data/time" build/yokus --data-dir "$data/game" "$@" \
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
cpu=$(awk '{print $3 + $4}' "$data/run" | median)
times() { awk -v g="$seconds" -v w="$1" 'BEGIN {printf "%.0f", (w > 0 ? g / w : 0)}'; }
row "whole --play 0:1 --autopilot run (x real time)" ">= 300" "$(times "$wall")"
# The same over the process's CPU time, which a loaded machine does not inflate.
row "the same over its CPU time (x real time)" "-" "$(times "$cpu")"

while IFS=$'\t' read -r program name goal unit; do
    row "$name ($unit)" "$goal" "$(goal_figure "$program" "$name" "$unit")"
done < <(readme_goals)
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
