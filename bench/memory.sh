#!/usr/bin/env bash
# Memory and first frame of the windowed game at 1280x720, beside a bare SDL2 program
# (bench/yardstick.c: a window with the software renderer, one SVG sprite, one line of text).
#
#   bench/memory.sh            everything below
#   PARTS="first scenes" bench/memory.sh      only some of: first scenes order rewarded
#
# first     launch to the first presented frame, RUNS (15) runs of each in turn, and the ratio
#           of the medians; the yardstick's peak memory
# scenes    the peak memory of each scene started alone (--scene NAME --max-seconds 4);
#           SCENES="A B" names them, the default is every scene the order route passes
# order     the order route played in the window (--autoplay order), resident memory sampled
#           every 0.25 s: the peak in each scene and over the whole dish
# rewarded  the book route buying the book mode with the coin shop's videos: the peak while a
#           video plays beside the peak of the scene under it
#
# Goals: a scene alone at most 40 MiB, a whole order dish at most 48 MiB, a rewarded video at
# most the scene under it + 8 MiB, the first frame at most 1.3 times the yardstick's.
# Without a display it runs itself under xvfb-run. PK_EXE names another build of the game.
set -euo pipefail
cd "$(dirname "$0")/.."
root="$PWD"

if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1280x720x24" "$0" "$@"
fi

parts="${PARTS:-first scenes order rewarded}"
runs="${RUNS:-15}"
exe="${PK_EXE:-build/release/app/pasta-kitchen}"
export SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"

if [ -z "${PK_EXE:-}" ]; then
  cmake --preset release >/dev/null
  cmake --build --preset release --target pasta-kitchen >/dev/null
fi

tmp="$(mktemp -d)"
# KEEP=DIR keeps the stamped lines and samples of the routes there.
trap '[ -n "${KEEP:-}" ] && mkdir -p "$KEEP" && cp "$tmp"/*.lines "$tmp"/*.err "$tmp"/*.rss "$KEEP"/ 2>/dev/null; rm -rf "$tmp"' EXIT

font=""
for f in assets/fonts/Comfortaa-Bold.ttf /usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf; do
  if [ -f "$f" ]; then font="$f"; break; fi
done
yardstick="$tmp/yardstick"
# shellcheck disable=SC2046
cc -O2 -o "$yardstick" bench/yardstick.c $(pkg-config --cflags --libs sdl2 SDL2_image SDL2_ttf)
sprite="assets/sprites/splash_bg.svg"

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
mib() { awk -v kb="$1" 'BEGIN { printf "%.1f", kb / 1024 }'; }

# Milliseconds from starting a command to its "startup-ms" line; the command's peak-rss-kb
# line goes to $tmp/peak.
first_frame() {
  local start now line
  : >"$tmp/peak"
  start=$EPOCHREALTIME
  now=""
  while IFS= read -r line; do
    case "$line" in
      startup-ms\ *) [ -n "$now" ] || now=$EPOCHREALTIME ;;
      peak-rss-kb\ *) echo "${line#peak-rss-kb }" >"$tmp/peak" ;;
    esac
  done < <("$@" 2>/dev/null || true)
  [ -n "$now" ] || { echo "no first frame from: $*" >&2; exit 1; }
  awk -v a="$start" -v b="$now" 'BEGIN { printf "%d\n", (b - a) * 1000 }'
}

# Runs the game with its standard output and error stamped line by line into $1.lines, and
# its resident memory (kB) stamped every 0.25 s into $1.rss.
sampled() {
  local out="$1"
  shift
  "$exe" "$@" > >(while IFS= read -r l; do printf '%s %s\n' "$EPOCHREALTIME" "$l"; done >"$out.lines") \
    2> >(while IFS= read -r l; do printf '%s %s\n' "$EPOCHREALTIME" "$l"; done >"$out.err") &
  local pid=$!
  : >"$out.rss"
  while kill -0 "$pid" 2>/dev/null; do
    awk -v t="$EPOCHREALTIME" '/^VmRSS:/ { print t, $2 }' "/proc/$pid/status" >>"$out.rss" 2>/dev/null || true
    sleep 0.25
  done
  wait "$pid" || true
  sleep 0.2
}

yard_peak_kb=""
if [[ " $parts " == *" first "* ]]; then
  game_ms=() yard_ms=() yard_kb=()
  for ((i = 1; i <= runs; i++)); do
    rm -f "$tmp/prefs.json"
    game_ms+=("$(first_frame "$exe" --size 1280x720 --max-seconds 1 --report-startup --prefs "$tmp/prefs.json")")
    yard_ms+=("$(first_frame "$yardstick" "$sprite" "$font" 1)")
    yard_kb+=("$(cat "$tmp/peak")")
  done
  gm=$(printf '%s\n' "${game_ms[@]}" | median)
  ym=$(printf '%s\n' "${yard_ms[@]}" | median)
  yard_peak_kb=$(printf '%s\n' "${yard_kb[@]}" | median)
  echo "first frame (median of $runs): game $gm ms, yardstick $ym ms, ratio $(awk -v a="$gm" -v b="$ym" 'BEGIN { printf "%.2f", a / b }')   goal: at most 1.30"
  echo "yardstick peak memory: $(mib "$yard_peak_kb") MiB"
fi

if [[ " $parts " == *" scenes "* ]]; then
  scenes="${SCENES:-0_Splash_Scene 0_0_Main_Scene 0_Mode_Selection_Scene Order_Generate_Pasta 1_Pasta_Selection 2_Pasta_Making_Ingrediants 4c_Pasta_making_Shape6 5_Pasta_Boiling 6_Vegetable_Cutting 7_Sauce_Making 8_Sauce_On_Pasta 9_Pasta_Toppings 11_Decoration_Scene_KX}"
  worst=0
  echo "scene started alone (peak MiB, goal: at most 40):"
  for s in $scenes; do
    rm -f "$tmp/prefs.json"
    kb=$("$exe" --size 1280x720 --scene "$s" --max-seconds 4 --report-startup --prefs "$tmp/prefs.json" 2>/dev/null |
      awk '/^peak-rss-kb/ { print $2 }' || true)
    printf '  %-28s %6s\n' "$s" "$(mib "${kb:-0}")"
    [ "${kb:-0}" -gt "$worst" ] && worst=${kb:-0}
  done
  echo "  worst                        $(mib "$worst")"
fi

# Peak per scene from a sampled run: each sample counts for the scene last entered before it.
per_scene() {
  awk '
    FNR == NR { if ($2 == "scene") { n++; at[n] = $1; name[n] = $3 } next }
    {
      while (k < n && at[k + 1] <= $1) k++
      s = k ? name[k] : "(start)"
      if (!(s in peak)) order[++m] = s
      if ($2 > peak[s]) peak[s] = $2
      if ($2 > all) all = $2
    }
    END {
      for (i = 1; i <= m; i++) printf "  %-28s %6.1f\n", order[i], peak[order[i]] / 1024
      printf "  %-28s %6.1f\n", "whole run", all / 1024
    }' "$1.lines" "$1.rss"
}

if [[ " $parts " == *" order "* ]]; then
  rm -f "$tmp/prefs.json"
  sampled "$tmp/order" --size 1280x720 --autoplay order --trace --prefs "$tmp/prefs.json"
  echo "order route in the window (peak MiB per scene; whole dish goal: at most 48):"
  per_scene "$tmp/order"
  [ -n "$yard_peak_kb" ] && echo "  yardstick                    $(mib "$yard_peak_kb")"
fi

if [[ " $parts " == *" rewarded "* ]]; then
  rm -f "$tmp/prefs.json"
  sampled "$tmp/book" --size 1280x720 --autoplay book --trace --prefs "$tmp/prefs.json"
  echo "book route with the coin shop's videos (peak MiB; goal: video at most the scene under it + 8):"
  per_scene "$tmp/book"
  # The video windows come from the house network's log lines.
  awk '
    FILENAME ~ /lines$/ { if ($2 == "scene") { n++; at[n] = $1; name[n] = $3 } next }
    FILENAME ~ /err$/ {
      if ($0 ~ /house ads: showing the rewarded video/) { v++; from[v] = $1; to[v] = 1e18 }
      else if ($0 ~ /house ads: the rewarded video was closed/ && v) to[v] = $1
      next
    }
    {
      while (k < n && at[k + 1] <= $1) k++
      s = k ? name[k] : "(start)"
      inv = 0
      for (i = 1; i <= v; i++) if ($1 >= from[i] && $1 <= to[i]) inv = 1
      if (inv) { if ($2 > vpeak) { vpeak = $2; vscene = s } }
      else if ($2 > under[s]) under[s] = $2
    }
    END {
      if (!v) { print "  no rewarded video was shown"; exit }
      d = (vpeak - under[vscene]) / 1024
      printf "  %d videos; peak while one plays %.1f MiB in %s, that scene without a video %.1f MiB (%s%.1f)\n",
        v, vpeak / 1024, vscene, under[vscene] / 1024, d < 0 ? "-" : "+", d < 0 ? -d : d
    }' "$tmp/book.lines" "$tmp/book.err" "$tmp/book.rss"
fi
