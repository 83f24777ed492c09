#!/usr/bin/env bash
# Builds the libFuzzer targets with clang in build-fuzz/ and runs each one for
# a bounded time over its seeds in tests/fuzz/corpus/<name>/. New inputs the
# fuzzer finds go to build-fuzz/corpus/<name>/, so the checked-in seeds stay
# as they are; a crash leaves its input in build-fuzz/crashes/ and fails the run.
#   scripts/fuzz.sh              every target, 20 s each
#   FUZZ_SECONDS=60 scripts/fuzz.sh plist sqlite
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
seconds=${FUZZ_SECONDS:-20}
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  targets=(plist preferences sqlite atlas skeleton puzzle_layout
           racing_level sprite_sheet layout_document washing_spots physics_shapes game_config
           sound_length)
fi

# The activities' targets read the theme of the normal build when there is one.
resources=${PELMO_FUZZ_RESOURCES:-$root/build/resources}
launcher=()
if command -v ccache >/dev/null; then
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
fi
CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DPELMO_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DPELMO_BENCHMARKS=OFF -DPELMO_WITH_THEMEGEN=OFF -DPELMO_GENERATE_THEME=OFF \
  -DPELMO_FUZZ_RESOURCES="$resources" "${launcher[@]}" >/dev/null
cmake --build build-fuzz --parallel "${JOBS:-$(nproc)}" --target "${targets[@]/#/fuzz_}"

export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
mkdir -p build-fuzz/crashes
status=0
for t in "${targets[@]}"; do
  work=build-fuzz/corpus/$t
  mkdir -p "$work"
  echo "fuzz: $t for ${seconds}s"
  if ! build-fuzz/tests/fuzz/fuzz_"$t" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
      -print_final_stats=1 -artifact_prefix="$root/build-fuzz/crashes/$t-" \
      "$work" "tests/fuzz/corpus/$t" 2>"build-fuzz/fuzz-$t.log"; then
    echo "fuzz: $t FAILED, see build-fuzz/fuzz-$t.log and build-fuzz/crashes/" >&2
    tail -n 40 "build-fuzz/fuzz-$t.log" >&2
    status=1
  else
    grep -E '^stat::number_of_executed_units|^stat::peak_rss_mb' "build-fuzz/fuzz-$t.log" | sed "s/^/fuzz: $t /"
  fi
done
exit $status
