#!/usr/bin/env bash
# The web version of Pasta Kitchen.
#   tools/web.sh build          builds the site into build/web/site/ (index.html at its root, the
#                               game's .js, .wasm and packed .data beside it): a folder any static
#                               host serves as it is
#   tools/web.sh serve [PORT]   serves build/web/site/ on 127.0.0.1 (PORT 8000 by default)
# The SDL family is built from Debian's sources once, into build/web-deps/ (tools/web_deps.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
PK_ROOT=$(pwd)
source tools/web_deps.sh
SITE="$PK_ROOT/build/web/site"
SHELL_DIR="$PK_ROOT/platform/web/shell"

web_build() {
  pk_web_tools || exit 1
  PK_JOBS="${PK_JOBS:-$(nproc 2>/dev/null || echo 2)}"
  pk_web_deps
  pk_web_env
  cmake --preset web >/dev/null
  cmake --build --preset web -j "$PK_JOBS"
  rm -rf "$SITE"
  mkdir -p "$SITE"
  cp build/web/app/pasta-kitchen.js build/web/app/pasta-kitchen.wasm build/web/app/pasta-kitchen.data "$SITE/"
  cp "$SHELL_DIR"/index.html "$SHELL_DIR"/loader.js "$SHELL_DIR"/manifest.webmanifest "$SHELL_DIR"/icon*.svg "$SHELL_DIR"/icon*.png "$SITE/"
  # The sizes the loading bar counts towards, and the service worker's list of files and version.
  node - "$SITE" "$SHELL_DIR/sw.js" <<'NODE'
const fs = require('fs'), path = require('path'), crypto = require('crypto');
const [site, swSource] = process.argv.slice(2);
const names = fs.readdirSync(site).filter((n) => fs.statSync(path.join(site, n)).isFile()).sort();
const sizes = {}, hash = crypto.createHash('sha256');
for (const n of names) {
  const bytes = fs.readFileSync(path.join(site, n));
  sizes[n] = bytes.length;
  hash.update(n).update(bytes);
}
fs.writeFileSync(path.join(site, 'files.json'), JSON.stringify(sizes) + '\n');
const files = ['./', 'files.json', ...names];
const sw = fs.readFileSync(swSource, 'utf8').replace('@VERSION@', hash.digest('hex').slice(0, 16))
  .replace('@FILES@', JSON.stringify(files));
fs.writeFileSync(path.join(site, 'sw.js'), sw);
NODE
  echo "The site is in $SITE"
}

web_serve() {
  local port="${1:-8000}"
  [ -f "$SITE/index.html" ] || { echo "No site yet: run tools/web.sh build first"; exit 1; }
  if command -v node >/dev/null; then
    exec node tools/web_serve.js "$SITE" "$port"
  fi
  echo "Pasta Kitchen is served at http://127.0.0.1:$port/"
  exec python3 -m http.server "$port" --bind 127.0.0.1 --directory "$SITE"
}

case "${1:-}" in
  build) web_build ;;
  serve) shift; web_serve "$@" ;;
  *) echo "usage: tools/web.sh build | serve [PORT]"; exit 2 ;;
esac
