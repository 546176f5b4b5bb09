#!/usr/bin/env bash
# Builds everything with sanitizers and runs every test, then builds the fuzz targets
# with clang and replays their corpora with a fixed seed.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/setup.sh
airport_install_packages
airport_build dev
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
ctest --preset dev "$@"
airport_fuzz_replay
