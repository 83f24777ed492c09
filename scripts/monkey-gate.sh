#!/usr/bin/env bash
# 100 seeded monkey runs (twenty simulated minutes each) over the parents'
# area and the more-apps screen, spread over JOBS processes (8 by default);
# prints each run's links, mails and ratings (all must be 0).
#   scripts/monkey-gate.sh [RUNS]     (after a build in ./build)
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-100}
jobs=${JOBS:-8}
per=$(((runs + jobs - 1) / jobs))
status=0
pids=()
for ((j = 0; j < jobs; j++)); do
  first=$((1 + j * per))
  count=$((runs - j * per < per ? runs - j * per : per))
  [ "$count" -gt 0 ] || break
  PELMO_MONKEY_SEEDS="$first:$count" build/tests/app/test_app --gtest_filter='MonkeyGate.*' \
    >"build/monkey-gate-$j.log" 2>&1 &
  pids+=($!)
done
for p in "${pids[@]}"; do wait "$p" || status=1; done
cat build/monkey-gate-*.log | grep -E '^seed ' | sort -n -k2
grep -hE '^\[  (PASSED|FAILED)' build/monkey-gate-*.log
exit $status
