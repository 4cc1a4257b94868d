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

pk_missing_packages() {
  local missing=()
  for p in "${PK_PACKAGES[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
      missing+=("$p")
    fi
  done
  echo "${missing[@]:-}"
}

pk_setup() {
  local missing
  missing=$(pk_missing_packages)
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
