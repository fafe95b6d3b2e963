#!/usr/bin/env bash
# Fuzzes every reader of outside input for SECONDS seconds (default 60) each with clang's
# libFuzzer, at most FUZZ_JOBS targets at a time (default 4), each starting from the real files
# it reads (the committed resources, the road descriptions in fuzz/corpus/, recorded runs) and the
# hostile cases in fuzz/seeds/ and fuzz/regressions/.
# Prints the executions and findings of each target. New inputs go to build-fuzz/corpus/TARGET/;
# a crash, a hang over one second of processor time or a sanitizer report is kept in
# build-fuzz/findings/TARGET/ and makes the script fail.
set -euo pipefail
cd "$(dirname "$0")"
seconds=${1:-60}
source scripts/deps.sh
yokus_install_missing "${YOKUS_FUZZ_PACKAGES[@]}"
cmake -S fuzz -B build-fuzz -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build-fuzz -j "$(yokus_jobs)" -- --no-print-directory -s

R=Resources
# target, longest input, then its seed files and folders
declare -A seeds=(
    [road_reader_fuzz]="fuzz/corpus fuzz/regressions"
    [lang_fuzz]="$R/CokluDil/DilDosyasi/lang.xml fuzz/seeds/lang"
    [vehicle_records_fuzz]="$R/VehicleData $R/Data/garage.json fuzz/seeds/vehicle_records"
    [vehicle_templates_fuzz]="$R/VehicleTemplates fuzz/seeds/vehicle_templates"
    [distance_roads_fuzz]="$R/Roads fuzz/seeds/distance_roads"
    [editor_records_fuzz]="fuzz/seeds/editor_records fuzz/corpus"
    [replay_files_fuzz]="fuzz/seeds/replay_files"
)
declare -A maxlen=([road_reader_fuzz]=4096 [lang_fuzz]=32768 [vehicle_records_fuzz]=8192
    [vehicle_templates_fuzz]=8192 [distance_roads_fuzz]=16384 [editor_records_fuzz]=8192
    [replay_files_fuzz]=65536)
declare -A dict=([road_reader_fuzz]="-dict=fuzz/road.dict" [editor_records_fuzz]="-dict=fuzz/road.dict")

# A hang is a unit over one second of processor time, which the targets measure themselves;
# libFuzzer's limit is wall time, which a busy machine passes while a unit waits for a core, so it
# only catches a unit stuck for half a minute.
fuzz_target() {
    local t=$1
    build-fuzz/"$t" -max_total_time="$seconds" -max_len="${maxlen[$t]}" ${dict[$t]:-} \
        -timeout=30 -rss_limit_mb=2048 -print_final_stats=1 \
        -artifact_prefix=build-fuzz/findings/"$t"/ build-fuzz/corpus/"$t" build-fuzz/seeds/"$t" \
        >build-fuzz/"$t".log 2>&1
}

slots=${FUZZ_JOBS:-4}
for t in "${!seeds[@]}"; do
    while [ "$(jobs -rp | wc -l)" -ge "$slots" ]; do wait -n || true; done
    s=build-fuzz/seeds/$t
    rm -rf "$s" build-fuzz/findings/"$t"
    mkdir -p "$s" build-fuzz/corpus/"$t" build-fuzz/findings/"$t"
    for src in ${seeds[$t]}; do
        if [ -d "$src" ]; then cp "$src"/* "$s"/; else cp "$src" "$s"/; fi
    done
    fuzz_target "$t" &
done
wait || true

status=0
total=0
printf '%-24s %14s %9s\n' target executions findings
for t in $(printf '%s\n' "${!seeds[@]}" | sort); do
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' build-fuzz/"$t".log | tail -1)
    found=$(find build-fuzz/findings/"$t" -type f | wc -l)
    printf '%-24s %14s %9s\n' "$t" "${runs:-?}" "$found"
    total=$((total + ${runs:-0}))
    [ "$found" -eq 0 ] && [ -n "$runs" ] || status=1
done
printf '%-24s %14s\n' total "$total"
[ "$status" -eq 0 ] || echo "findings or a target that did not finish: see build-fuzz/*.log"
exit "$status"
