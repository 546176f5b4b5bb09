#!/usr/bin/env bash
# Builds the fuzz targets with clang and replays their corpora with a fixed seed, then
# builds everything with sanitizers and runs every test.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/setup.sh
airport_install_packages
airport_fuzz_replay
airport_build dev
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
ctest --preset dev "$@"
