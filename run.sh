#!/usr/bin/env bash
# Builds the game and starts it in a window. Extra arguments go to the game.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/setup.sh
airport_install_packages
airport_build release
exec build/release/app/airport "$@"
