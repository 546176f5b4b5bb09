#!/usr/bin/env bash
# Installs the Debian packages the game needs, only those that are missing.
# Sourced by run.sh and test.sh.
set -euo pipefail

AIRPORT_PACKAGES=(
  cmake ninja-build g++ pkg-config
  libsdl2-dev libsdl2-ttf-dev libsdl2-mixer-dev libsdl2-image-dev
  nlohmann-json3-dev libcurl4-openssl-dev libssl-dev
  libwebsocketpp-dev libasio-dev zlib1g-dev
  libgtest-dev libgmock-dev libbenchmark-dev libcpp-httplib-dev libboost-graph-dev
  fonts-dejavu-core
)

airport_missing_packages() {
  local missing=()
  for pkg in "${AIRPORT_PACKAGES[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
      missing+=("$pkg")
    fi
  done
  echo "${missing[@]:-}"
}

airport_install_packages() {
  local missing
  missing=$(airport_missing_packages)
  [ -z "$missing" ] && return 0
  if [ "$(id -u)" -eq 0 ]; then
    echo "Installing missing packages: $missing"
    apt-get update -qq
    # shellcheck disable=SC2086
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq $missing
  else
    echo "Some packages are missing. Run this once, then try again:"
    echo "  sudo apt-get install -y $missing"
    exit 1
  fi
}

# airport_build PRESET: configure (once) and build the preset.
airport_build() {
  local preset=$1
  if [ ! -f "build/$preset/build.ninja" ]; then
    cmake --preset "$preset" >/dev/null
  fi
  cmake --build --preset "$preset" -- -j "$(nproc)"
}
