#!/usr/bin/env bash
# Fuzzes the readers of the files the game takes from outside, with libFuzzer (clang):
#   prefs     the saved settings file (engine/prefs.cpp)
#   settings  assets/settings.json (game/core/settings.cpp)
#   sprites   a sprite SVG through the sprite loader (platform/sdl/sprites.cpp)
#   descriptor the cross-promotion descriptor and its icons (game/ads/cross_promo_descriptor.cpp)
#
#   tools/fuzz.sh [TARGET] [RUNS]   TARGET: prefs, settings, sprites, descriptor or all (default all);
#                                   RUNS inputs each (default 1000000)
#   tools/fuzz.sh --smoke           a short run of each, from the committed seeds only (./test)
#
# Long runs keep what they learn in build/fuzz/corpus/TARGET; the seeds in tests/fuzz/TARGET are
# only read. A failing input is saved as build/fuzz/artifacts/TARGET-*; run the target on that
# file to see it again. Without clang or libFuzzer's runtime this prints one line and succeeds.
set -euo pipefail
cd "$(dirname "$0")/.."

targets=(prefs settings sprites descriptor)
smoke=0
target="${1:-all}"
runs="${2:-1000000}"
if [ "$target" = "--smoke" ]; then
  smoke=1
  target=all
  # A few seconds for each target on a laptop.
  runs=6000
fi
if [ "$target" != "all" ]; then
  case " ${targets[*]} " in
    *" $target "*) targets=("$target") ;;
    *) echo "tools/fuzz.sh: no fuzz target named '$target' (prefs, settings, sprites, descriptor or all)" >&2; exit 2 ;;
  esac
fi
if ! [[ "$runs" =~ ^[0-9]+$ ]]; then
  echo "tools/fuzz.sh: RUNS must be a number, not '$runs'" >&2
  exit 2
fi

# clang and libFuzzer's runtime (libclang-rt-dev on Debian) are optional for the game.
probe_dir=$(mktemp -d)
trap 'rm -rf "$probe_dir"' EXIT
echo 'extern "C" int LLVMFuzzerTestOneInput(const unsigned char*, unsigned long) { return 0; }' >"$probe_dir/probe.cpp"
if ! command -v clang++ >/dev/null || ! clang++ -fsanitize=fuzzer "$probe_dir/probe.cpp" -o "$probe_dir/probe" 2>/dev/null; then
  echo "fuzz: skipped (needs clang++ and libFuzzer's runtime: apt-get install clang libclang-rt-dev)"
  exit 0
fi

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$(nproc 2>/dev/null || echo 2)"

mkdir -p build/fuzz/artifacts
for t in "${targets[@]}"; do
  if [ "$smoke" = 1 ]; then
    corpus="$probe_dir/corpus-$t"
  else
    corpus="build/fuzz/corpus/$t"
  fi
  mkdir -p "$corpus"
  log="build/fuzz/$t.log"
  [ "$smoke" = 1 ] && log="build/fuzz/$t-smoke.log"
  echo "fuzz: $t, $runs inputs"
  # tests/fuzz/lsan.supp names the one leak of a system library that a broken SVG sets off.
  unwind=1
  [ "$t" = sprites ] && unwind=0
  # Inputs up to 256 KB: room for a value nested tens of thousands deep, as the deep-nesting
  # seeds are (libFuzzer otherwise stays near the size of the largest seed).
  # A fixed seed makes a short run the same run every time.
  LSAN_OPTIONS="suppressions=tests/fuzz/lsan.supp:print_suppressions=0" \
    ASAN_OPTIONS="fast_unwind_on_malloc=$unwind:${ASAN_OPTIONS:-}" \
    build/fuzz/tests/fuzz/pk_fuzz_"$t" "$corpus" "tests/fuzz/$t" -dict="tests/fuzz/$t.dict" -runs="$runs" \
    -max_len=262144 \
    -seed=1 -print_final_stats=1 -artifact_prefix="build/fuzz/artifacts/$t-" 2>"$log" || {
    tail -n 40 "$log" >&2
    echo "fuzz: $t found a failing input (log: $log)" >&2
    exit 1
  }
  grep -aE '^(Done|stat::peak_rss_mb)|^#[0-9]+[[:space:]]+DONE' "$log" || true
done
