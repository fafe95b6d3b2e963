#!/usr/bin/env bash
# Installs what is missing, checks that every C++ file is formatted, then builds with warnings as
# errors and runs every test through CTest three times: a Release build with gcc, the same with
# clang, and a gcc build under AddressSanitizer and UndefinedBehaviorSanitizer.
# YOKUS_SKIP_FORMAT_CHECK=1 skips the format check (scripts/format.sh formats everything).
set -euo pipefail
cd "$(dirname "$0")"
source scripts/deps.sh
yokus_install_missing "${YOKUS_PACKAGES[@]}" "${YOKUS_TEST_PACKAGES[@]}"
jobs=$(yokus_jobs)

run_suite() {
    local dir=$1
    shift
    cmake -S . -B "$dir" -DYOKUS_WERROR=ON "$@" >/dev/null
    cmake --build "$dir" -j "$jobs" -- --no-print-directory -s
    ctest --test-dir "$dir" -j "$jobs" --output-on-failure --timeout 600
}

if [ "${YOKUS_SKIP_FORMAT_CHECK:-}" = 1 ]; then
    echo "== Format check skipped (YOKUS_SKIP_FORMAT_CHECK=1)"
else
    echo "== Format check"
    scripts/format.sh --check
fi
echo "== Release build and tests, gcc (build/)"
run_suite build -DCMAKE_BUILD_TYPE=Release
echo "== Release build and tests, clang (build-clang/)"
run_suite build-clang -DCMAKE_BUILD_TYPE=Release -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++
echo "== Sanitizer build and tests, gcc (build-asan/)"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
run_suite build-asan -DCMAKE_BUILD_TYPE=Debug -DYOKUS_SANITIZE=ON
