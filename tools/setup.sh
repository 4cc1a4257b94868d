#!/usr/bin/env bash
# Installs what building, testing and playing Pasta Kitchen need on Debian, when it is missing.
# Sourced by ./play and ./test.
set -euo pipefail

PK_PACKAGES=(
  cmake ninja-build g++ pkg-config
  libgtest-dev libgmock-dev libbenchmark-dev
  nlohmann-json3-dev libcurl4-openssl-dev libcpp-httplib-dev
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev fonts-comfortaa
  xvfb xauth
)

# Wanted, not needed: ./test makes short fuzzing runs with them (tools/fuzz.sh), and skips those
# with a notice without them. libclang-rt-dev is libFuzzer's runtime for the default clang.
PK_OPTIONAL_PACKAGES=(clang libclang-rt-dev)

pk_missing_packages() {
  local missing=()
  for p in "$@"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
      missing+=("$p")
    fi
  done
  echo "${missing[@]:-}"
}

# As root, installs the optional packages when they are missing (./test does; ./play does not
# need them); a failure only means the fuzzing runs are skipped.
pk_setup_optional() {
  local optional
  optional=$(pk_missing_packages "${PK_OPTIONAL_PACKAGES[@]}")
  if [ -z "$optional" ] || [ "$(id -u)" -ne 0 ]; then
    return 0
  fi
  echo "Installing (optional, for fuzzing): $optional"
  # shellcheck disable=SC2086
  if ! { DEBIAN_FRONTEND=noninteractive apt-get update -q &&
    DEBIAN_FRONTEND=noninteractive apt-get install -y -q $optional; }; then
    echo "Could not install $optional; the fuzzing runs will be skipped"
  fi
}

pk_setup() {
  local missing
  missing=$(pk_missing_packages "${PK_PACKAGES[@]}")
  if [ -z "$missing" ]; then
    return 0
  fi
  if [ "$(id -u)" -ne 0 ]; then
    echo "Pasta Kitchen needs these Debian packages: $missing"
    echo "Install them with:"
    echo "  sudo apt-get update && sudo apt-get install -y $missing"
    exit 1
  fi
  echo "Installing: $missing"
  DEBIAN_FRONTEND=noninteractive apt-get update -q
  # shellcheck disable=SC2086
  DEBIAN_FRONTEND=noninteractive apt-get install -y -q $missing
}

pk_jobs() {
  local n
  n=$(nproc 2>/dev/null || echo 2)
  echo "$n"
}
