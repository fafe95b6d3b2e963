#!/usr/bin/env bash
# Installs the Debian packages the game needs to build, run and test, but only those that are
# missing. Quiet when everything is there. Sourced by run.sh and test.sh.

YOKUS_PACKAGES=(
    build-essential cmake pkg-config
    libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libpng-dev
    libbox2d-dev libsqlite3-dev libpugixml-dev nlohmann-json3-dev
    libcairo2-dev fonts-dejavu-core
    libgtest-dev libgmock-dev libbenchmark-dev
)
# ./test.sh builds the suite with clang too and checks the format with clang-format; the window
# test runs the game in Xvfb and presses its keys with xdotool.
YOKUS_TEST_PACKAGES=(clang clang-format xvfb xdotool)
# ./fuzz.sh: clang with its libFuzzer runtime.
YOKUS_FUZZ_PACKAGES=(clang libclang-rt-14-dev lld cmake)

yokus_install_missing() {
    local missing=()
    local pkg
    for pkg in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed'; then
            missing+=("$pkg")
        fi
    done
    [ ${#missing[@]} -eq 0 ] && return 0

    local sudo=()
    if [ "$(id -u)" -ne 0 ]; then
        if command -v sudo >/dev/null 2>&1; then
            sudo=(sudo)
        else
            echo "Missing packages: ${missing[*]}; run as root or install sudo." >&2
            return 1
        fi
    fi
    echo "Installing missing packages: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    "${sudo[@]}" apt-get update -qq || return 1
    "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null || return 1
}

yokus_jobs() {
    nproc 2>/dev/null || echo 2
}
