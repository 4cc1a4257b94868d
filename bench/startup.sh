#!/usr/bin/env bash
# Whole-process start-up of the windowed game at 1280x720: the time from starting the program
# to the first presented frame of the first scene, and the peak resident memory of the run.
# Goals: first frame within 200 ms, peak memory under 120 MB.
#
#   bench/startup.sh                 10 runs of the first scene, 3 s of game time each
#   RUNS=20 SECONDS_PER_RUN=5 bench/startup.sh --scene Engine_Test_Scene
#
# Extra arguments go to the game. Without a display it runs itself under xvfb-run.
set -euo pipefail
cd "$(dirname "$0")/.."

runs="${RUNS:-10}"
seconds="${SECONDS_PER_RUN:-3}"
exe="${PK_EXE:-build/release/app/pasta-kitchen}"

if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1280x720x24" "$0" "$@"
fi
if [ ! -x "$exe" ]; then
  cmake --preset release >/dev/null
  cmake --build --preset release --target pasta-kitchen
fi

tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT

inner=() outer=() rss=()
for ((i = 1; i <= runs; i++)); do
  rm -f "$tmp/prefs.json"
  start_ns=$(date +%s%N)
  first_ns=""
  in_ms=""
  # The line arrives as soon as the first frame is on screen; the game then plays on.
  while IFS= read -r line; do
    case "$line" in
      startup-ms\ *)
        first_ns=$(date +%s%N)
        in_ms="${line#startup-ms }"
        ;;
    esac
  done < <(SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}" /usr/bin/time -f "%M" -o "$tmp/rss" \
             "$exe" --size 1280x720 --max-seconds "$seconds" --report-startup --prefs "$tmp/prefs.json" "$@" \
             2>"$tmp/stderr" || true)
  wait
  if [ -z "$first_ns" ]; then
    echo "run $i: no first frame; the game said:" >&2
    cat "$tmp/stderr" >&2
    exit 1
  fi
  inner+=("$in_ms")
  outer+=($(( (first_ns - start_ns) / 1000000 )))
  rss+=($(( $(tail -n 1 "$tmp/rss") / 1024 )))
  printf 'run %2d: first frame %4d ms (in the game %4d ms), peak memory %4d MB\n' \
    "$i" "${outer[-1]}" "$in_ms" "${rss[-1]}"
done

stats() {
  sort -n | awk '{ v[NR] = $1 } END { printf "median %d, min %d, max %d", v[int((NR + 1) / 2)], v[1], v[NR] }'
}
echo
echo "first frame, from start (ms):     $(printf '%s\n' "${outer[@]}" | stats)   goal: within 200"
echo "first frame, from main() (ms):    $(printf '%s\n' "${inner[@]}" | stats)"
echo "peak resident memory (MB):        $(printf '%s\n' "${rss[@]}" | stats)   goal: under 120"
