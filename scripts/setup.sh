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
  libbullet-dev libmimalloc-dev
  fonts-dejavu-core
)
# Clang with its sanitizer and libFuzzer runtimes, for the fuzz build that ./test.sh
# checks (tools/fuzz); the game itself does not need them.
AIRPORT_FUZZ_PACKAGES=(clang libclang-rt-dev)

# airport_missing_packages [PACKAGE...]: those of the packages (default: the game's)
# that are not installed.
airport_missing_packages() {
  local missing=()
  local wanted=("$@")
  [ ${#wanted[@]} -eq 0 ] && wanted=("${AIRPORT_PACKAGES[@]}")
  for pkg in "${wanted[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
      missing+=("$pkg")
    fi
  done
  echo "${missing[@]:-}"
}

# airport_install_packages [PACKAGE...]: installs the missing ones (default: the game's).
airport_install_packages() {
  local missing
  missing=$(airport_missing_packages "$@")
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

# airport_fuzz_build: configures (once) and builds the fuzz targets with clang in
# build/fuzz: only the targets and the libraries they link. Optimised with assertions
# kept, so a broken invariant in the readers stops the fuzzer too.
airport_fuzz_build() {
  if [ ! -f build/fuzz/build.ninja ]; then
    CC=clang CXX=clang++ cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g" -DAIRPORT_FUZZ=ON -DAIRPORT_TESTS=OFF >/dev/null
  fi
  cmake --build build/fuzz --target fuzz_targets -- -j "$(nproc)"
}

# airport_fuzz_replay: when clang is there (test.sh installs it as root), builds the
# fuzz targets and replays each one's checked-in corpus plus a fixed number of runs
# from a fixed seed (the replay tests of tools/fuzz/CMakeLists.txt).
airport_fuzz_replay() {
  local missing
  missing=$(airport_missing_packages "${AIRPORT_FUZZ_PACKAGES[@]}")
  if [ -n "$missing" ]; then
    if [ "$(id -u)" -eq 0 ]; then
      airport_install_packages "${AIRPORT_FUZZ_PACKAGES[@]}"
    else
      echo "Fuzz replay skipped: clang is missing. To run it: sudo apt-get install -y $missing"
      return 0
    fi
  fi
  airport_fuzz_build
  ctest --test-dir build/fuzz --output-on-failure -j 4
}
