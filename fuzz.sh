#!/usr/bin/env bash
# Fuzzes the road description reader for SECONDS seconds (default 60) with clang's libFuzzer,
# starting from the real descriptions in fuzz/corpus/ and the hostile ones in fuzz/regressions/. New inputs it finds go to
# build-fuzz/corpus/; a crashing input is written to build-fuzz/ and makes the script fail.
set -euo pipefail
cd "$(dirname "$0")"
seconds=${1:-60}
source scripts/deps.sh
yokus_install_missing "${YOKUS_FUZZ_PACKAGES[@]}"
cmake -S fuzz -B build-fuzz -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build-fuzz -j "$(yokus_jobs)" -- --no-print-directory -s
mkdir -p build-fuzz/corpus
cd build-fuzz
./road_reader_fuzz -max_total_time="$seconds" -dict=../fuzz/road.dict -max_len=4096 \
    -timeout=5 -rss_limit_mb=1024 -print_final_stats=1 corpus ../fuzz/corpus ../fuzz/regressions
