#!/usr/bin/env bash
# Installs what is missing, builds the game in Release and starts it.
# Extra arguments go to the game, e.g. ./run.sh --seed 7
set -euo pipefail
cd "$(dirname "$0")"
source scripts/deps.sh
yokus_install_missing "${YOKUS_PACKAGES[@]}"

cmake -S . -B build -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build -j "$(yokus_jobs)" -- --no-print-directory -s

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [[ " $* " != *" --headless "* ]]; then
    echo "No display found: running the headless demo (600 frames) instead."
    exec build/yokus --headless --frames 600 "$@"
fi
exec build/yokus "$@"
