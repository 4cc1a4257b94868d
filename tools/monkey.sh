#!/usr/bin/env bash
# Long monkey soaks: the random player on many seeds, headless, in parallel over the cores.
#
#   tools/monkey.sh SEEDS SECONDS [PRESET] [GAME OPTIONS...]
#
#   SEEDS    how many seeds (1 to SEEDS), or a range FIRST-LAST
#   SECONDS  game time each seed plays (--max-seconds)
#   PRESET   the build to play with: asan (default), release or dev; it is brought up to date first
#   GAME OPTIONS  passed on to the game, e.g. --autoplay free --shape 3 (the monkey then acts
#            between the route's steps)
#
# Prints one line per seed as it ends (seed, actions, scenes entered, how it ended, exit code)
# and a last line with the totals. Exits 1 when a seed ended in a fault or a crash; the logs of
# those seeds are kept and their folder is named.
#
# PK_GAME=path/to/pasta-kitchen plays that build as it is, without building (the ctest entries
# do); PK_JOBS=N runs N seeds at a time (default: one per core).
set -euo pipefail
cd "$(dirname "$0")/.."

usage() {
  sed -n '3,11p' "$0" | sed 's/^# \{0,1\}//'
  exit 2
}

[ $# -ge 2 ] || usage
seeds="$1"
seconds="$2"
shift 2
preset=asan
if [ $# -gt 0 ] && [[ "$1" != -* ]]; then
  preset="$1"
  shift
fi

if [[ "$seeds" =~ ^([0-9]+)-([0-9]+)$ ]]; then
  first="${BASH_REMATCH[1]}"
  last="${BASH_REMATCH[2]}"
elif [[ "$seeds" =~ ^[0-9]+$ ]] && [ "$seeds" -ge 1 ]; then
  first=1
  last="$seeds"
else
  echo "monkey.sh: SEEDS is a count or a range FIRST-LAST, not '$seeds'" >&2
  exit 2
fi
[[ "$seconds" =~ ^[0-9]+([.][0-9]+)?$ ]] || { echo "monkey.sh: SECONDS is a number, not '$seconds'" >&2; exit 2; }

game="${PK_GAME:-}"
if [ -z "$game" ]; then
  case "$preset" in
    asan | release | dev) ;;
    *) echo "monkey.sh: PRESET is asan, release or dev, not '$preset'" >&2; exit 2 ;;
  esac
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" --target pasta-kitchen >/dev/null
  game="build/$preset/app/pasta-kitchen"
fi
[ -x "$game" ] || { echo "monkey.sh: no game at $game" >&2; exit 2; }

logs=$(mktemp -d "${TMPDIR:-/tmp}/pk_monkey_XXXXXX")
export PK_MONKEY_GAME="$game" PK_MONKEY_LOGS="$logs" PK_MONKEY_SECONDS="$seconds"
# A sanitizer report ends the run with its own exit code, apart from the game's 0 to 4.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}exitcode=86"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:+$UBSAN_OPTIONS:}print_stacktrace=1:exitcode=86"

# One seed: plays it, then prints its line. Its logs stay only when it went wrong.
play_seed() {
  local seed="$1"
  shift
  local out="$PK_MONKEY_LOGS/$seed.trace" err="$PK_MONKEY_LOGS/$seed.err" code=0
  "$PK_MONKEY_GAME" --headless --trace --monkey "$seed" --prefs "$PK_MONKEY_LOGS/$seed.prefs.json" \
    --max-seconds "$PK_MONKEY_SECONDS" "$@" >"$out" 2>"$err" || code=$?
  local actions scenes ended bad=0
  actions=$(grep -c '^monkey ' "$out" || true)
  scenes=$(grep -c '^scene ' "$out" || true)
  if grep -qE 'Sanitizer|runtime error:' "$err"; then
    ended="CRASH: $(grep -m1 -E 'Sanitizer|runtime error:' "$err")"
    bad=1
  else
    case "$code" in
      0) if grep -q '^autoplay done' "$out"; then ended="route done"; else ended="the game quit"; fi ;;
      1) ended="$(grep -m1 '^autoplay stuck' "$out" || echo 'route stuck')" ;;
      3) ended="time up" ;;
      4) ended="FAULT: $(grep -m1 '^monkey fault: ' "$err" | sed 's/^monkey fault: //')"; bad=1 ;;
      *) ended="CRASH: exit $code, $(tail -n1 "$err")"; bad=1 ;;
    esac
  fi
  echo "seed $seed: $actions actions, $scenes scenes entered, $ended, exit $code"
  if [ "$bad" -eq 0 ]; then
    rm -f "$out" "$err" "$PK_MONKEY_LOGS/$seed.prefs.json"*
  else
    touch "$PK_MONKEY_LOGS/$seed.bad"
  fi
}
export -f play_seed

jobs="${PK_JOBS:-$(nproc 2>/dev/null || echo 2)}"
started=$(date +%s)
seq "$first" "$last" | xargs -P "$jobs" -I{} bash -c 'play_seed "$@"' _ {} "$@"
elapsed=$(($(date +%s) - started))

bad=$(find "$logs" -name '*.bad' | wc -l)
count=$((last - first + 1))
if [ "$bad" -gt 0 ]; then
  echo "monkey: $bad of $count seeds went wrong ($seconds s each, ${elapsed} s of wall time); logs in $logs"
  exit 1
fi
rm -rf "$logs"
echo "monkey: $count seeds, no fault ($seconds s each, ${elapsed} s of wall time)"
