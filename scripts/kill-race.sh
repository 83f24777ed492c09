#!/usr/bin/env bash
# Kills races of the pelmo binary at random moments, 50 times by default, and
# prints the coin totals the preference file held after each kill.
#   scripts/kill-race.sh [RUNS]     (after a build in ./build)
set -euo pipefail
cd "$(dirname "$0")/.."
PELMO_KILLS=${1:-50} build/tests/engine/storage/test_killed_race --gtest_filter='KilledRace.*'
