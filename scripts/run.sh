#!/usr/bin/env bash
# Sets everything up, builds and starts the app in a window. Options go to the
# launcher (see README.md), for example: scripts/run.sh --size 1024x768
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/build.sh normal >/dev/null
exec build/desktop/pelmo "$@"
