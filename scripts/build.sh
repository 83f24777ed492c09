#!/usr/bin/env bash
# Configures and builds one build folder.
#   scripts/build.sh          the normal build in build/ (with the generated theme)
#   scripts/build.sh asan     the sanitizer build in build-asan/, reading the theme of build/
set -euo pipefail
cd "$(dirname "$0")/.."
mode=${1:-normal}
case "$mode" in
  normal)
    dir=build
    flags=(-DCMAKE_BUILD_TYPE=RelWithDebInfo)
    ;;
  asan)
    # The theme is the same bytes in every build: make it once, in build/.
    bash "$0" normal >/dev/null
    dir=build-asan
    flags=(-DCMAKE_BUILD_TYPE=Debug -DPELMO_SANITIZE=ON -DPELMO_BENCHMARKS=OFF
           -DPELMO_GENERATE_THEME=OFF -DPELMO_RESOURCES="$PWD/build/resources")
    ;;
  *)
    echo "usage: scripts/build.sh [normal|asan]" >&2
    exit 2
    ;;
esac
cmake -S . -B "$dir" -G Ninja "${flags[@]}" >&2
cmake --build "$dir" --parallel "$(nproc)" >&2
echo "$dir"
