#!/usr/bin/env bash
# Prints every include in src/ that reaches a folder above its own in the layer order of
# src/CMakeLists.txt, then the allowed upward edges no include needs any more and the lower
# folders that a folder's headers include without exposing them. Exits 1 when any is found.
set -euo pipefail
cd "$(dirname "$0")/../src"

# The words of a multi-line `set(NAME ...)` of src/CMakeLists.txt.
cmake_list() {
    awk -v name="$1" '
        $0 ~ "^set\\(" name "( |$)" { on = 1; sub("^set\\(" name, "") }
        on { line = $0; sub(/#.*/, "", line); gsub(/[()"]/, " ", line); printf "%s ", line }
        on && /\)/ { exit }' CMakeLists.txt
}

read -ra layers <<<"$(cmake_list YOKUS_LAYERS)"
declare -A rank
for i in "${!layers[@]}"; do rank[${layers[$i]}]=$i; done
allowed=" $(cmake_list YOKUS_UPWARD_EDGES | sed -E 's/ +-> +/->/g') "

found=0
declare -A used
echo "upward includes:"
while IFS=: read -r file _ text; do
    from=${file%%/*}
    to=$(sed -E 's/^#include "([a-z_]+)\/.*/\1/' <<<"$text")
    [[ -n ${rank[$from]:-} && -n ${rank[$to]:-} ]] || continue
    if ((rank[$to] > rank[$from])); then
        used["$from->$to"]=1
        echo "  src/$file: $text ($from -> $to)"
        found=1
    fi
done < <(grep -rn --include='*.h' --include='*.cpp' -E '^#include "[a-z_]+/' . | sed 's|^\./||')

echo "allowed upward edges no include uses:"
for edge in $allowed; do
    if [[ -z ${used[$edge]:-} ]]; then
        echo "  $edge"
        found=1
    fi
done

echo "headers including a lower folder they do not expose:"
for from in "${layers[@]}"; do
    [[ -d $from ]] || continue
    exposed=" platform core $(cmake_list "YOKUS_EXPOSES_$from") "
    for to in $(grep -ho -E '^#include "[a-z_]+/' "$from"/*.h 2>/dev/null |
        sed -E 's/#include "//; s/\///' | sort -u); do
        [[ $to == "$from" || -z ${rank[$to]:-} ]] && continue
        if ((rank[$to] < rank[$from])) && [[ $exposed != *" $to "* ]]; then
            echo "  $from -> $to"
            found=1
        fi
    done
done
exit $found
