#!/usr/bin/env bash
# Formats every C++ file of the game, its tests, benchmarks, tools and fuzz targets with the
# repository's .clang-format.
#   scripts/format.sh          rewrites the files in place
#   scripts/format.sh --check  changes nothing; lists the files off format and fails if any is
set -euo pipefail
cd "$(dirname "$0")/.."

mode=${1:-}
if [ -n "$mode" ] && [ "$mode" != --check ]; then
    echo "usage: scripts/format.sh [--check]" >&2
    exit 2
fi
if ! command -v clang-format >/dev/null 2>&1; then
    echo "clang-format is missing (scripts/deps.sh installs it)" >&2
    exit 1
fi

files=()
while IFS= read -r -d '' f; do files+=("$f"); done < <(
    find src tests bench tools fuzz -type f \
        \( -name '*.cpp' -o -name '*.cc' -o -name '*.h' -o -name '*.hpp' -o -name '*.inl' \) \
        -print0 | sort -z)

jobs=$(nproc 2>/dev/null || echo 2)
if [ "$mode" != --check ]; then
    printf '%s\0' "${files[@]}" | xargs -0 -n 50 -P "$jobs" clang-format -i
    echo "Formatted ${#files[@]} files."
    exit 0
fi

# Each file on its own, so the list names exactly the files off format.
mapfile -t off < <(printf '%s\0' "${files[@]}" |
    xargs -0 -n 1 -P "$jobs" sh -c 'clang-format --dry-run --Werror "$1" >/dev/null 2>&1 || echo "$1"' sh |
    sort)
if [ ${#off[@]} -gt 0 ]; then
    echo "Off format (scripts/format.sh rewrites them; $(clang-format --version)):" >&2
    printf '    %s\n' "${off[@]}" >&2
    exit 1
fi
echo "All ${#files[@]} C++ files are formatted."
