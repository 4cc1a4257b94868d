#!/usr/bin/env bash
# Builds what the web version links against: SDL2, SDL2_image, SDL2_ttf, SDL2_mixer and freetype,
# from Debian's own sources, with emscripten, as static libraries in one folder under build/.
# Built once; later runs find the folder complete and reuse it.
#   tools/web_deps.sh            builds build/web-deps/prefix when it is missing
#   tools/web_deps.sh --check    exits 0 when the tools are there (prints the line to install them if not)
# Sourced by tools/web.sh (pk_web_tools, pk_web_deps).
set -euo pipefail

PK_ROOT="${PK_ROOT:-$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)}"
PK_WEB_DEPS_DIR="${PK_WEB_DEPS_DIR:-$PK_ROOT/build/web-deps}"
PK_WEB_PREFIX="$PK_WEB_DEPS_DIR/prefix"

# Debian packages the web build and its browser tests need.
PK_WEB_PACKAGES=(emscripten dpkg-dev fonts-comfortaa nlohmann-json3-dev chromium)
# Debian source packages built into the prefix, in order (freetype before SDL2_ttf).
PK_WEB_SOURCES=(libsdl2 freetype libsdl2-image libsdl2-ttf libsdl2-mixer)
PK_DEB_SRC_LIST=/etc/apt/sources.list.d/pasta-kitchen-src.sources

pk_web_missing() {
  local missing=()
  # The browser tests run on Node with npm (any Node of 18 or later; Debian's when there is none).
  command -v node >/dev/null || missing+=(nodejs)
  command -v npm >/dev/null || missing+=(npm)
  for p in "${PK_WEB_PACKAGES[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
      missing+=("$p")
    fi
  done
  echo "${missing[@]:-}"
}

# The deb-src entry apt-get source needs: Debian's own entries again, as source lists.
pk_web_deb_src() {
  if grep -rqs '^Types:.*deb-src' /etc/apt/sources.list.d/ ||
    grep -qs '^deb-src ' /etc/apt/sources.list; then
    return 0
  fi
  [ -f /etc/apt/sources.list.d/debian.sources ] || return 0
  sed 's/^Types:.*/Types: deb-src/' /etc/apt/sources.list.d/debian.sources >"$PK_DEB_SRC_LIST"
  PK_WEB_APT_UPDATED=0
}

pk_web_sources_ready() {
  grep -rqs '^Types:.*deb-src' /etc/apt/sources.list.d/ || grep -qs '^deb-src ' /etc/apt/sources.list
}

# Installs the tools as root; as a normal user prints the one line to run and returns 1.
pk_web_tools() {
  local missing
  missing=$(pk_web_missing)
  # The source list is wanted only while the SDL family is not built yet.
  if [ -z "$missing" ] && { [ -f "$PK_WEB_PREFIX/.complete" ] || pk_web_sources_ready; }; then
    return 0
  fi
  if [ "$(id -u)" -ne 0 ]; then
    echo "The web version needs (once, as root): sudo tools/web_deps.sh (it installs ${missing:-nothing new} and adds Debian's source list)"
    return 1
  fi
  pk_web_deb_src
  echo "Installing (web version): ${missing:-none; adding the Debian source list}"
  DEBIAN_FRONTEND=noninteractive apt-get update -q
  if [ -n "$missing" ]; then
    # shellcheck disable=SC2086
    DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends $missing
  fi
}

pk_web_env() {
  # Emscripten's optimiser wants Debian's acorn, which a node from elsewhere does not see.
  export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"
  export EM_CACHE="${EM_CACHE:-$PK_WEB_DEPS_DIR/em-cache}"
  if [ ! -d "$EM_CACHE" ]; then
    mkdir -p "$(dirname "$EM_CACHE")"
    # The system cache is read-only for a normal user; a private copy is writable.
    cp -a /usr/share/emscripten/cache "$EM_CACHE" 2>/dev/null || mkdir -p "$EM_CACHE"
  fi
}

# Builds one Debian source package with emcmake into the prefix.
pk_web_build_one() {
  local name="$1" src build
  shift
  # apt-get source unpacks NAME-VERSION (libsdl2-2.26.5+dfsg beside libsdl2-image-2.6.3+dfsg).
  src=$(find "$PK_WEB_DEPS_DIR/src" -maxdepth 1 -mindepth 1 -type d -name "${name}-[0-9]*" | head -1)
  if [ -z "$src" ]; then
    echo "web deps: no source folder for $name" >&2
    return 1
  fi
  build="$PK_WEB_DEPS_DIR/build/$name"
  rm -rf "$build"
  mkdir -p "$build"
  emcmake cmake -S "$src" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$PK_WEB_PREFIX" -DCMAKE_PREFIX_PATH="$PK_WEB_PREFIX" \
    -DCMAKE_FIND_ROOT_PATH="$PK_WEB_PREFIX" -DBUILD_SHARED_LIBS=OFF \
    -DSDL2_DIR="$PK_WEB_PREFIX/lib/cmake/SDL2" -Dfreetype_DIR="$PK_WEB_PREFIX/lib/cmake/freetype" \
    "$@" >"$build/configure.log" 2>&1 || { tail -30 "$build/configure.log"; return 1; }
  cmake --build "$build" -j "${PK_JOBS:-2}" >"$build/build.log" 2>&1 || { tail -30 "$build/build.log"; return 1; }
  cmake --install "$build" >"$build/install.log" 2>&1 || { tail -30 "$build/install.log"; return 1; }
}

# nlohmann-json is headers only: a copy beside the SDL family keeps /usr/include out of emcc's way.
pk_web_json_headers() {
  if [ ! -f "$PK_WEB_PREFIX/include/nlohmann/json.hpp" ]; then
    mkdir -p "$PK_WEB_PREFIX/include"
    cp -r /usr/include/nlohmann "$PK_WEB_PREFIX/include/"
  fi
}

pk_web_deps() {
  if [ -f "$PK_WEB_PREFIX/.complete" ]; then
    pk_web_json_headers
    return 0
  fi
  pk_web_env
  echo "Building the SDL family and freetype for the browser into $PK_WEB_PREFIX (once)"
  mkdir -p "$PK_WEB_DEPS_DIR/src"
  rm -rf "$PK_WEB_PREFIX"
  (
    cd "$PK_WEB_DEPS_DIR/src"
    for s in "${PK_WEB_SOURCES[@]}"; do
      if [ -z "$(find . -maxdepth 1 -type d -name "${s}-[0-9]*")" ]; then
        # The upstream tree with Debian's patches applied (dpkg-source does that).
        apt-get source -q "$s" >"../source-$s.log" 2>&1 || { tail -20 "../source-$s.log"; exit 1; }
      fi
    done
  )
  pk_web_build_one libsdl2 -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF
  pk_web_build_one freetype -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
    -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
  pk_web_build_one libsdl2-image -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_SAMPLES=OFF \
    -DSDL2IMAGE_SVG=ON -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_BACKEND_STB=ON \
    -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_BMP=OFF -DSDL2IMAGE_GIF=OFF -DSDL2IMAGE_JPG=OFF \
    -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_LBM=OFF -DSDL2IMAGE_PCX=OFF -DSDL2IMAGE_PNM=OFF \
    -DSDL2IMAGE_QOI=OFF -DSDL2IMAGE_TGA=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF \
    -DSDL2IMAGE_XCF=OFF -DSDL2IMAGE_XPM=OFF -DSDL2IMAGE_XV=OFF
  pk_web_build_one libsdl2-ttf -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF -DSDL2TTF_SAMPLES=OFF
  pk_web_build_one libsdl2-mixer -DSDL2MIXER_VORBIS=STB -DSDL2MIXER_SAMPLES=OFF \
    -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MP3=OFF -DSDL2MIXER_MIDI=OFF \
    -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_WAVE=ON -DSDL2MIXER_CMD=OFF
  pk_web_json_headers
  touch "$PK_WEB_PREFIX/.complete"
}

if [ "${BASH_SOURCE[0]}" = "$0" ]; then
  if [ "${1:-}" = "--check" ]; then
    [ -z "$(pk_web_missing)" ] || { pk_web_tools; exit $?; }
    exit 0
  fi
  pk_web_tools
  pk_web_deps
fi
