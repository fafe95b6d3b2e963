#!/usr/bin/env bash
# Installs what is missing, builds, runs every test through CTest, then builds and runs the
# same suite again under AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/deps.sh
yokus_install_missing "${YOKUS_PACKAGES[@]}" "${YOKUS_TEST_PACKAGES[@]}"
jobs=$(yokus_jobs)

run_suite() {
    local dir=$1
    shift
    cmake -S . -B "$dir" "$@" >/dev/null
    cmake --build "$dir" -j "$jobs" -- --no-print-directory -s
    ctest --test-dir "$dir" -j "$jobs" --output-on-failure --timeout 600
}

echo "== Release build and tests (build/)"
run_suite build -DCMAKE_BUILD_TYPE=Release
echo "== Sanitizer build and tests (build-asan/)"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
run_suite build-asan -DCMAKE_BUILD_TYPE=Debug -DYOKUS_SANITIZE=ON
