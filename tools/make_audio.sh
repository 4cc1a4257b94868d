#!/usr/bin/env bash
# Makes every sound clip of Pasta Kitchen: button clicks, sparkles, cheers,
# kitchen effects, the background music loop and the spoken prompts.
#
# Everything is synthesised with sox or spoken with espeak-ng, so the clips can
# be rebuilt from nothing. The results are committed; the game only loads them.
#
#   tools/make_audio.sh [OUTPUT_DIR]      (default: assets/audio)
#
# Output: mono 22050 Hz OGG Vorbis (quality 3). When this sox cannot write
# Vorbis the clips are written as 16-bit WAV instead, with a warning.
# The script is rerunnable: the clip set is rebuilt in a scratch folder and
# then replaces the previous clips. sox runs with -R (fixed random seed) and
# -D (no dither), so the same tools give the same files on every run.

set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
OUT="${1:-$ROOT/assets/audio}"
RATE=22050
# Parts are made at 44100 Hz (the pluck generator needs it) and resampled once,
# when each clip is written.
WORK_RATE=44100

# ---------------------------------------------------------------- tools

missing=0
need() { # need COMMAND DEBIAN_PACKAGE
    if ! command -v "$1" >/dev/null 2>&1; then
        echo "make_audio: '$1' not found; install it with: apt-get install -y $2" >&2
        missing=1
    fi
}
need sox sox
need soxi sox
need espeak-ng espeak-ng
need awk mawk
[ "$missing" = 0 ] || exit 1

if sox -h 2>/dev/null | grep -A1 'AUDIO FILE FORMATS' | grep -qw vorbis; then
    EXT=ogg
    ENC=(-C 3)
else
    echo "make_audio: this sox cannot write OGG Vorbis (apt-get install -y libsox-fmt-all);" >&2
    echo "make_audio: falling back to 16-bit mono WAV files." >&2
    EXT=wav
    ENC=(-b 16 -e signed-integer)
fi

if ! espeak-ng --voices=en 2>/dev/null | grep -q 'en-us'; then
    echo "make_audio: espeak-ng has no en-us voice; install it with: apt-get install -y espeak-ng-data" >&2
    exit 1
fi

# ---------------------------------------------------------------- helpers

T="$(mktemp -d)"          # scratch parts (.sox, 32-bit)
STAGE="$T/out"            # finished clips, moved into OUT at the end
mkdir -p "$STAGE"
# KEEP_TMP=1 keeps the scratch parts for a look afterwards.
trap '[ -n "${KEEP_TMP:-}" ] || rm -rf "$T"' EXIT

# -R: fixed seed for the noise generators; -D: no dither; -V1: errors only.
G=(-R -D -V1)
LIST="$T/clips.txt"       # name<TAB>description, in the order made
: >"$LIST"

# Frequency in Hz of a note name such as C5, F#4 or Bb3 (A4 = 440).
hz() {
    awk -v n="$1" 'BEGIN {
        split("C C# D D# E F F# G G# A A# B", names, " ")
        for (i = 1; i <= 12; i++) semi[names[i]] = i - 1
        semi["Db"] = 1; semi["Eb"] = 3; semi["Gb"] = 6; semi["Ab"] = 8; semi["Bb"] = 10
        letter = substr(n, 1, 1); rest = substr(n, 2)
        if (substr(rest, 1, 1) == "#" || substr(rest, 1, 1) == "b") {
            letter = letter substr(rest, 1, 1); rest = substr(rest, 2)
        }
        midi = 12 * (rest + 1) + semi[letter]
        printf "%.3f", 440 * 2 ^ ((midi - 69) / 12)
    }'
}

# Multiply a frequency.
times() { awk -v f="$1" -v k="$2" 'BEGIN { printf "%.3f", f * k }'; }

# syn PART synth-and-effect-args...   make a part from nothing
syn() {
    local part=$1
    shift
    sox "${G[@]}" -r "$WORK_RATE" -c 1 -n -b 32 "$T/$part.sox" "$@"
}

# fx OUT IN effects...                 run effects over a part
fx() {
    local out=$1 in=$2
    shift 2
    sox "${G[@]}" "$T/$in.sox" "$T/$out.sox" "$@"
}

# at OUT IN SECONDS                    delay a part so it starts later
at() { fx "$1" "$2" pad "$3" 0; }

# silence OUT SECONDS_OR_SAMPLES
silence() { syn "$1" trim 0 "$2"; }

# mixp OUT IN...                       mix parts (each scaled by 1/n)
mixp() {
    local out=$1
    shift
    if [ "$#" -eq 1 ]; then
        cp "$T/$1.sox" "$T/$out.sox"
        return
    fi
    local args=() p
    for p in "$@"; do args+=("$T/$p.sox"); done
    sox "${G[@]}" -m "${args[@]}" "$T/$out.sox"
}

# joinp OUT IN...                      play parts one after the other
joinp() {
    local out=$1
    shift
    local args=() p
    for p in "$@"; do args+=("$T/$p.sox"); done
    sox "${G[@]}" "${args[@]}" "$T/$out.sox"
}

# emit NAME PART PEAK_DB "description" [extra effects...]
# Writes the finished clip, peak-normalised to PEAK_DB dBFS. The extra
# effects run after the resampling, at the final rate.
emit() {
    local name=$1 part=$2 peak=$3 desc=$4
    shift 4
    sox "${G[@]}" "$T/$part.sox" -c 1 "${ENC[@]}" "$STAGE/$name.$EXT" rate -v "$RATE" "$@" gain -n "$peak"
    printf '%s\t%s\n' "$name" "$desc" >>"$LIST"
}

# bell PART NOTE SECONDS               a soft glockenspiel-like note
bell() {
    local part=$1 f d=$3
    f=$(hz "$2")
    syn "${part}_a" synth "$d" sine "$f" fade h 0.004 fade l 0 "$d" "$d"
    syn "${part}_b" synth "$d" sine "$(times "$f" 2)" fade h 0.003 fade l 0 "$d" "$d" vol 0.45
    syn "${part}_c" synth "$d" sine "$(times "$f" 3.01)" fade h 0.002 fade l 0 "$(awk -v d="$d" 'BEGIN{print d*0.5}')" "$(awk -v d="$d" 'BEGIN{print d*0.5}')" vol 0.2
    mixp "$part" "${part}_a" "${part}_b" "${part}_c"
}

# pluckn PART NOTE SECONDS             a plucked-string note, mellowed
pluckn() {
    syn "$1" synth "$3" pluck "$(hz "$2")" lowpass 3500 fade t 0.002 "$3" 0.03
}

# ---------------------------------------------------------------- buttons

# Three friendly pops for menu and selection buttons.
syn c1 synth 0.07 sine 1400-700 fade q 0.002 0.07 0.05
emit click_1 c1 -6 "button pop, falling blip"

syn c2a synth 0.05 triangle 900 fade h 0.001 0.05 0.045 lowpass 4000
syn c2b synth 0.012 pinknoise highpass 2000 fade h 0 0.012 0.01 vol 0.5
mixp c2 c2a c2b
emit click_2 c2 -5 "button click, soft wooden tap"

syn c3 synth 0.09 sine 600-1500 fade q 0.003 0.09 0.06
emit click_3 c3 -6 "button pop, rising bloop"

syn tk synth 0.03 square 2500 fade h 0 0.03 0.028 highpass 1500 lowpass 6000
emit tick tk -6 "timer tick"

# ---------------------------------------------------------------- sparkles

# Sparkly whooshes for particle bursts: an airy swell with twinkling pips.
syn p_air synth 0.55 pinknoise highpass 2500 fade q 0.2 0.55 0.3 vol 0.5
i=0
parts=()
for n in C7 E7 G7 A7 C8; do
    syn "p1n$i" synth 0.15 sine "$(hz "$n")" fade h 0.002 fade l 0 0.15 0.14
    at "p1d$i" "p1n$i" "$(awk -v i=$i 'BEGIN{print 0.05 + i * 0.07}')"
    parts+=("p1d$i")
    i=$((i + 1))
done
mixp p1 p_air "${parts[@]}"
emit particle_1 p1 -4 "sparkle whoosh, rising twinkles"

syn p_air2 synth 0.5 pinknoise highpass 2000 bend 0,700,0.25 fade q 0.1 0.5 0.35 vol 0.5
i=0
parts=()
for n in G7 E7 D7 C7 A6 G6; do
    syn "p2n$i" synth 0.14 sine "$(hz "$n")" fade h 0.002 fade l 0 0.14 0.13
    at "p2d$i" "p2n$i" "$(awk -v i=$i 'BEGIN{print 0.02 + i * 0.06}')"
    parts+=("p2d$i")
    i=$((i + 1))
done
mixp p2 p_air2 "${parts[@]}"
emit particle_2 p2 -4 "sparkle whoosh, falling twinkles"

# ---------------------------------------------------------------- cheers

# celebration_1: C major arpeggio on bells ending on a ringing chord.
i=0
parts=()
for n in C5 E5 G5 C6; do
    bell "ce1n$i" "$n" 0.5
    at "ce1d$i" "ce1n$i" "$(awk -v i=$i 'BEGIN{print i * 0.12}')"
    parts+=("ce1d$i")
    i=$((i + 1))
done
for n in E6 G6 C7; do
    bell "ce1c$i" "$n" 0.9
    at "ce1d$i" "ce1c$i" 0.5
    parts+=("ce1d$i")
    i=$((i + 1))
done
mixp ce1 "${parts[@]}"
emit celebration_1 ce1 -2 "bell arpeggio up C major with a ringing chord"

# celebration_2: a little "ta-da" fanfare, pluck and bell doubled.
i=0
parts=()
for entry in G4:0 C5:0.13 E5:0.26 G5:0.39; do
    n=${entry%%:*}
    t=${entry##*:}
    pluckn "ce2p$i" "$n" 0.3
    at "ce2d$i" "ce2p$i" "$t"
    parts+=("ce2d$i")
    i=$((i + 1))
done
for n in C5 E5 G5 C6; do
    pluckn "ce2q$i" "$n" 0.8
    bell "ce2b$i" "$n" 0.9
    mixp "ce2m$i" "ce2q$i" "ce2b$i"
    at "ce2d$i" "ce2m$i" 0.55
    parts+=("ce2d$i")
    i=$((i + 1))
done
mixp ce2 "${parts[@]}"
emit celebration_2 ce2 -2 "ta-da fanfare: quick run up, then a big C major chord"

# celebration_3: a quick pentatonic run in D with a shimmering top.
i=0
parts=()
for n in D5 E5 F#5 A5 B5 D6 F#6; do
    bell "ce3n$i" "$n" 0.45
    at "ce3d$i" "ce3n$i" "$(awk -v i=$i 'BEGIN{print i * 0.08}')"
    parts+=("ce3d$i")
    i=$((i + 1))
done
bell ce3t A6 0.8
at ce3tt ce3t 0.56
pluckn ce3r D5 0.9
at ce3rr ce3r 0.56
syn ce3s synth 0.7 pinknoise highpass 5000 fade q 0.05 0.7 0.6 vol 0.25
at ce3ss ce3s 0.56
mixp ce3 "${parts[@]}" ce3tt ce3rr ce3ss
emit celebration_3 ce3 -2 "quick bell run up D major with a shimmer"

# Applause for the earned-coins pop-up: a small crowd clapping, swelling in and dying away.
# Each clap is a short crack of band-passed noise; the claps fall at fixed pseudo-random times.
parts=()
i=0
while read -r start level centre; do
    syn "clap_n$i" synth 0.035 pinknoise sinc 600-"$centre" fade h 0 0.035 0.032 vol "$level"
    at "clap_d$i" "clap_n$i" "$start"
    parts+=("clap_d$i")
    i=$((i + 1))
done < <(awk 'BEGIN {
    srand(11)
    for (k = 0; k < 46; k++) {
        t = rand() * 1.5
        # Louder in the middle of the burst, softer at its edges.
        edge = (t < 0.2) ? t / 0.2 : (t > 1.1 ? (1.5 - t) / 0.4 : 1)
        printf "%.3f %.2f %d\n", t, 0.35 + 0.65 * edge * (0.6 + 0.4 * rand()), 2200 + int(rand() * 2200)
    }
}')
mixp clap_mix "${parts[@]}"
# A little room around the claps; the tail fades in its own pass, once its length is known.
fx clap_room clap_mix pad 0 0.3 reverb 25 50 40
fx clap clap_room fade q 0.02 0 0.3
emit clapping clap -2 "applause, a small crowd clapping"

# ---------------------------------------------------------------- lights

syn lon1 synth 0.12 sine "$(hz C6)"-"$(hz E6)" fade h 0.003 0.12 0.04
syn lon2 synth 0.3 sine "$(hz G6)" fade h 0.003 fade l 0 0.3 0.28
at lon2d lon2 0.1
syn lonk synth 0.015 pinknoise highpass 1500 fade h 0 0.015 0.014 vol 0.4
mixp lon lon1 lon2d lonk
emit light_on lon -4 "light switched on, rising two-note bling"

syn loff1 synth 0.12 sine "$(hz G5)"-"$(hz E5)" fade h 0.003 0.12 0.04
syn loff2 synth 0.3 sine "$(hz C5)" fade h 0.003 fade l 0 0.3 0.28
at loff2d loff2 0.1
mixp loff loff1 loff2d lonk
emit light_off loff -4 "light switched off, falling two-note blip"

# ---------------------------------------------------------------- kitchen

# Water or milk pouring: a gurgling band of noise with little bubbles.
syn pl_n synth 1.5 pinknoise band 900 500 tremolo 7 50 fade q 0.12 1.5 0.35
i=0
parts=()
for t in 0.15 0.32 0.51 0.66 0.85 1.02 1.18; do
    syn "plb$i" synth 0.05 sine "$((300 + i * 37))"-"$((800 + i * 53))" fade q 0.004 0.05 0.03 vol 0.6
    at "pld$i" "plb$i" "$t"
    parts+=("pld$i")
    i=$((i + 1))
done
mixp pl pl_n "${parts[@]}"
emit pour_liquid pl -4 "water or milk pouring into the bowl"

# Flour or sugar shaken out: a dry hiss that rises and falls with the shakes.
syn pp synth 1.2 whitenoise highpass 2500 lowpass 9000 tremolo 11 70 fade q 0.06 1.2 0.3
emit pour_powder pp -6 "flour or sugar shaking out, dry hiss"

# Egg crack: a hollow tok, a few shell crackles, then a soft splat.
syn ec_tok synth 0.05 sine 420-220 fade h 0.001 fade l 0 0.05 0.045
i=0
parts=()
for entry in 0.0:1 0.035:0.7 0.06:0.9 0.1:0.5 0.14:0.6; do
    t=${entry%%:*}
    v=${entry##*:}
    syn "ecc$i" synth 0.018 whitenoise highpass 1800 fade h 0 0.018 0.016 vol "$v"
    at "ecd$i" "ecc$i" "$t"
    parts+=("ecd$i")
    i=$((i + 1))
done
syn ec_sp synth 0.14 brownnoise lowpass 900 fade q 0.01 0.14 0.1
at ec_spd ec_sp 0.24
mixp ec ec_tok "${parts[@]}" ec_spd
emit egg_crack ec -3 "egg cracking on the bowl rim, then a splat"

# Butter dropping into the bowl.
syn bp_a synth 0.2 sine 260-80 fade h 0.003 fade l 0 0.2 0.18 lowpass 1200
syn bp_b synth 0.07 brownnoise lowpass 700 fade q 0.005 0.07 0.05
mixp bp bp_a bp_b
emit butter_plop bp -3 "butter plopping into the bowl"

# Electric beater: a buzzing motor with a whisk rattle. Every cycle fits the
# 2 s window exactly and the filters have settled, so the loop has no seam.
syn bt_a synth 3 sawtooth 110 lowpass 1400
syn bt_b synth 3 square 220 lowpass 900 vol 0.4
syn bt_c synth 3 pinknoise bandpass 2200 800 vol 0.35
mixp bt_m bt_a bt_b bt_c
fx bt bt_m tremolo 10 25
emit beater_loop bt -10 "electric beater humming, seamless 2 s loop" trim 0.5 2

# Blender whirring the mixture: like the beater, brighter and choppier.
syn bl_a synth 3 sawtooth 180 lowpass 2000
syn bl_b synth 3 pinknoise bandpass 1500 900 vol 0.6
mixp bl_m bl_a bl_b
fx bl bl_m tremolo 16 40
emit blender_loop bl -9 "blender whirring the mixture, seamless 2 s loop" trim 0.5 2

# Peanuts rattling out of the bottle.
i=0
parts=()
for entry in 0.0:1 0.05:0.8 0.09:0.9 0.16:0.7 0.21:0.8 0.3:0.6 0.38:0.5 0.5:0.4; do
    t=${entry%%:*}
    v=${entry##*:}
    syn "pnc$i" synth 0.03 triangle "$((1600 + (i * 173) % 900))" fade h 0.001 fade l 0 0.03 0.028 vol "$v"
    at "pnd$i" "pnc$i" "$t"
    parts+=("pnd$i")
    i=$((i + 1))
done
mixp pn "${parts[@]}"
emit peanut_drop pn -2 "peanuts rattling into the bowl"

syn bb synth 0.09 sine 350-1100 fade q 0.002 0.09 0.05
emit bubble_pop bb -6 "bubble popping, quick bloop"

# Whoosh: three bands of air that swell one after the other, low to high and
# back down, like something rushing past.
syn wh_lo synth 0.6 pinknoise band 500 250 fade q 0.2 0.6 0.35
syn wh_mid synth 0.4 pinknoise band 1100 500 fade q 0.18 0.4 0.22
at wh_midd wh_mid 0.1
syn wh_hi synth 0.25 pinknoise band 2400 1000 fade q 0.12 0.25 0.13 vol 0.7
at wh_hid wh_hi 0.2
mixp wh wh_lo wh_midd wh_hid
emit whoosh wh -4 "whoosh of something flying by"

syn po_a synth 0.012 whitenoise band 1500 800 fade h 0 0.012 0.011
syn po_b synth 0.09 sine 900-250 fade h 0.001 fade l 0 0.09 0.085
mixp po po_a po_b
emit pop po -3 "cork-like pop"

syn co1 synth 0.07 square "$(hz B5)" lowpass 5000 fade h 0.002 0.07 0.01
syn co2 synth 0.38 square "$(hz E6)" lowpass 5000 fade h 0.002 fade l 0 0.38 0.36
joinp co co1 co2
emit coin co -6 "coin collected, two-note ding"

# Grocery item set on the wooden shelf.
syn sh_a synth 0.22 sine 170-110 fade h 0.002 fade l 0 0.22 0.2
syn sh_b synth 0.06 triangle 720 fade h 0.001 fade l 0 0.06 0.055 vol 0.5
syn sh_c synth 0.01 whitenoise band 2500 1200 fade h 0 0.01 0.009 vol 0.5
mixp sh sh_a sh_b sh_c
emit shelf_place sh -3 "item set down on the wooden shelf, soft thunk"

# A gentle "uh-oh" for a wrong choice: two soft falling notes, never harsh.
syn wr1 synth 0.16 sine "$(hz G4)"-"$(hz A4)" fade q 0.01 0.16 0.05
syn wr1b synth 0.16 triangle "$(hz G4)"-"$(hz A4)" fade q 0.01 0.16 0.05 vol 0.3
mixp wr1m wr1 wr1b
silence wrgap 0.05
syn wr2 synth 0.4 sine "$(hz E4)"-"$(hz C4)" fade q 0.01 0.4 0.25
syn wr2b synth 0.4 triangle "$(hz E4)"-"$(hz C4)" fade q 0.01 0.4 0.25 vol 0.3
mixp wr2m wr2 wr2b
joinp wr wr1m wrgap wr2m
emit wrong wr -8 "soft uh-oh for a wrong try" lowpass 2000

# ---------------------------------------------------------------- dough and cutting

# Rolling pin on the dough: a soft floury rumble that swells back and forth
# twice a second. The swell fits the 2 s window exactly (four rolls) and the
# filters have settled, so the loop has no seam.
syn rl_a synth 3 brownnoise lowpass 500
syn rl_b synth 3 pinknoise band 1200 600 vol 0.25
mixp rl_m rl_a rl_b
fx rl rl_m tremolo 2 60
emit roll_loop rl -8 "rolling pin rolling over the dough, soft rumble, seamless 2 s loop" trim 0.5 2

# Pasta cutter pressed into the dough: a soft low thunk with a tiny squish.
syn mp_a synth 0.22 sine 190-70 fade h 0.002 fade l 0 0.22 0.2
syn mp_b synth 0.02 pinknoise band 1800 900 fade h 0 0.02 0.018 vol 0.5
syn mp_c synth 0.12 brownnoise lowpass 1000 fade q 0.01 0.12 0.09 vol 0.6
at mp_cd mp_c 0.03
mixp mp mp_a mp_b mp_cd
emit mold_press mp -3 "pasta cutter pressed into the dough, soft thunk"

# Knife chop: a crisp slice through the vegetable, then a tap of the blade on the board.
syn kc_a synth 0.06 whitenoise highpass 2500 fade h 0.003 0.06 0.05 vol 0.7
syn kc_b synth 0.09 sine 240-130 fade h 0.001 fade l 0 0.09 0.085
syn kc_c synth 0.015 pinknoise band 1400 700 fade h 0 0.015 0.013 vol 0.6
mixp kc_bc kc_b kc_c
at kc_bcd kc_bc 0.045
mixp kc kc_a kc_bcd
emit knife_chop kc -3 "knife chopping through a vegetable onto the board"

# Sizzling pan: crackling hiss of meat frying, a seamless 2 s loop (noise only, so any cut is seamless).
syn sz_a synth 3 whitenoise highpass 3000 vol 0.5
syn sz_b synth 3 pinknoise bandpass 5000 2000 tremolo 23 60 vol 0.5
mixp sz sz_a sz_b
emit sizzle_loop sz -14 "frying pan sizzling, seamless 2 s loop" trim 0.5 2

# A slice tipping over onto the board: a small wet plop.
syn sp_a synth 0.11 sine 420-150 fade h 0.003 fade l 0 0.11 0.1
syn sp_b synth 0.04 brownnoise lowpass 1500 fade q 0.004 0.04 0.03 vol 0.6
mixp sp sp_a sp_b
emit slice_plop sp -4 "a slice falling over onto the board, small plop"

# Noodle machine crank: a ratchet ticking eight times a second over a low
# gear hum. Every tick and hum cycle fits the 2 s window exactly, so the loop
# has no seam.
syn cr_t synth 0.012 square 1900 highpass 1200 fade h 0 0.012 0.011 vol 0.7
silence cr_tg 0.113
joinp cr_unit cr_t cr_tg
fx cr_ticks cr_unit repeat 23
syn cr_h synth 3 sawtooth 64 lowpass 500 vol 0.5
syn cr_r synth 3 pinknoise band 600 300 vol 0.2
mixp cr_hr cr_h cr_r
fx cr_hum cr_hr tremolo 1 30
fx cr_tk cr_ticks trim 0 3
mixp cr cr_tk cr_hum
emit crank_loop cr -9 "noodle machine crank turning, ratchet ticks over a gear hum, seamless 2 s loop" trim 0.5 2

# Noodles sliding out of the machine: a soft squishy slither with a gentle wobble.
syn no_a synth 0.9 pinknoise band 700 400 fade q 0.08 0.9 0.3 tremolo 9 40
syn no_b synth 0.9 sine 330-180 fade q 0.05 0.9 0.4 tremolo 6 50 vol 0.5
mixp no no_a no_b
emit noodles_out no -5 "noodles sliding out of the machine, soft squishy slither"

# ---------------------------------------------------------------- music

# A gentle tune in C over twelve bars (C G Am F, C G Am F, C G F G) with a
# plucked melody, a soft bass and a quiet chord pad. Every note fills whole
# eighth-note slots of 0.24 s (10584 samples here, 5292 in the clip) so the
# bars line up exactly, and the last bar leads straight back into the first
# when looped.
E8=10584
slot() { echo "$(($1 * E8))s"; }

MELODY="C5:1 E5:1 G5:2 E5:1 G5:1 C6:2
B5:1 A5:1 G5:2 D5:2 G5:2
A5:1 G5:1 E5:2 C5:1 E5:1 A5:2
F5:1 E5:1 D5:1 C5:1 D5:2 R:2
E5:2 G5:2 C6:1 B5:1 C6:2
D6:2 B5:2 G5:2 B5:2
C6:2 A5:2 E5:2 A5:2
F5:2 A5:2 G5:2 R:2
C5:1 E5:1 G5:2 E5:1 G5:1 C6:2
B5:1 A5:1 G5:2 D5:2 G5:2
A5:1 C6:1 A5:1 F5:1 G5:2 A5:2
B5:2 G5:2 D5:2 B4:2"

CHORDS="C G Am F C G Am F C G F G"

# Melody: a pluck doubled by a soft sine, one note per slot run.
i=0
mel_p=()
mel_s=()
for tok in $MELODY; do
    n=${tok%%:*}
    len=$(slot "${tok##*:}")
    if [ "$n" = R ]; then
        silence "mp$i" "$len"
        silence "ms$i" "$len"
    else
        f=$(hz "$n")
        syn "mp$i" synth "$len" pluck "$f" lowpass 3000 fade t 0.003 "$len" 0.04
        syn "ms$i" synth "$len" sine "$f" fade l 0.01 "$len" 0.2
    fi
    mel_p+=("mp$i")
    mel_s+=("ms$i")
    i=$((i + 1))
done
joinp mel_pluck "${mel_p[@]}"
joinp mel_sine "${mel_s[@]}"

# Bass and pad, bar by bar.
chord_notes() { # root, third, fifth of a chord, bass octave root and fifth
    case $1 in
        C) echo "C4 E4 G4 C3 G2" ;;
        G) echo "G3 B3 D4 G2 D3" ;;
        Am) echo "A3 C4 E4 A2 E3" ;;
        F) echo "F3 A3 C4 F2 C3" ;;
    esac
}
i=0
bass=()
pad=()
for c in $CHORDS; do
    read -r r t f br bf <<<"$(chord_notes "$c")"
    # Bass: root, fifth, octave root, fifth, each a quarter note.
    k=0
    for bn in "$br" "$bf" "$(echo "$br" | awk '{ print substr($0, 1, length($0) - 1) (substr($0, length($0)) + 1) }')" "$bf"; do
        syn "bs${i}_$k" synth "$(slot 2)" triangle "$(hz "$bn")" lowpass 900 fade h 0.005 fade l 0 "$(slot 2)" "$(slot 2)"
        bass+=("bs${i}_$k")
        k=$((k + 1))
    done
    # Pad: the triad held for the bar, swelling gently.
    syn "pd$i" synth "$(slot 8)" sine "$(hz "$r")" sine mix "$(hz "$t")" sine mix "$(hz "$f")" \
        fade h 0.3 "$(slot 8)" 0.5
    pad+=("pd$i")
    i=$((i + 1))
done
joinp bass_line "${bass[@]}"
joinp pad_line "${pad[@]}"

fx mel_pluck_v mel_pluck vol 1.0
fx mel_sine_v mel_sine vol 0.45
fx bass_v bass_line vol 0.7
fx pad_v pad_line vol 0.35
mixp music_raw mel_pluck_v mel_sine_v bass_v pad_v

# Quiet background level: about -18 dBFS RMS, never louder than -3 dBFS peak.
fx music_n music_raw gain -n -3
rms=$(sox "$T/music_n.sox" -n stats 2>&1 | awk '/^RMS lev dB/ { print $4 }')
adj=$(awk -v r="$rms" 'BEGIN { a = -18 - r; if (a > 0) a = 0; printf "%.2f", a }')
sox "${G[@]}" "$T/music_n.sox" -c 1 "${ENC[@]}" "$STAGE/music_bg.$EXT" rate -v "$RATE" gain "$adj"
printf '%s\t%s\n' music_bg "background tune in C, plucked melody over soft bass and pad, seamless loop, about -18 dBFS" >>"$LIST"

# ---------------------------------------------------------------- voices

# Spoken prompts: a bright friendly voice, trimmed and evened out.
VOICE=(-v en-us+f3 -s 140 -p 60)

say() { # say NAME "Text to speak" "description"
    local name=$1 text=$2 desc=$3
    espeak-ng "${VOICE[@]}" -w "$T/$name.raw.wav" "$text"
    sox "${G[@]}" "$T/$name.raw.wav" -r "$RATE" -c 1 -b 32 "$T/$name.trim.sox" \
        highpass 90 \
        silence 1 0.01 0.5% reverse silence 1 0.01 0.5% reverse
    # The trimmed length is only known now, so the edge fades come second.
    fx "$name" "$name.trim" fade q 0.01 0 0.03 pad 0.03 0.05
    emit "$name" "$name" -1 "$desc"
}

# One-clip voice cues of the cue player.
say vo_blowr "Use the blower!" "voice: \"Use the blower!\""
say vo_boom "Boom!" "voice: \"Boom!\""
say vo_dust_remover "Remove the dust!" "voice: \"Remove the dust!\""
say vo_paintbrush "Use the paintbrush!" "voice: \"Use the paintbrush!\""
say vo_shower "Shower time!" "voice: \"Shower time!\""
say vo_spider_boom "Boom, bye bye spider!" "voice: \"Boom, bye bye spider!\""
say vo_spounge "Use the sponge!" "voice: \"Use the sponge!\""
say vo_viper "Use the wiper!" "voice: \"Use the wiper!\""
say vo_pluck_leaves "Pluck the leaves!" "voice: \"Pluck the leaves!\""
say vo_put_strawberry "Put the strawberry!" "voice: \"Put the strawberry!\""

# Ingredient steps of the mixing bowl.
while IFS='|' read -r name text; do
    [ -n "$name" ] || continue
    say "$name" "$text" "voice: \"$text\""
done <<'EOF'
vo_add_milk|Add milk!
vo_add_sugar|Add sugar!
vo_add_flour|Add flour!
vo_add_baking_soda|Add baking soda!
vo_add_grain_flour|Add grain flour!
vo_add_peanuts|Add peanuts!
vo_add_butter|Add butter!
vo_add_salt|Add salt!
vo_add_oil|Add oil!
vo_add_egg|Add the eggs!
vo_crack_the_eggs|Crack the eggs!
vo_add_water|Add water!
vo_mix_it|Mix it!
vo_tilt_to_pour|Tilt to pour!
vo_tap_to_pour|Tap to pour!
vo_well_done|Well done!
vo_great_job|Great job!
vo_yummy|Yummy!
vo_lets_cook_pasta|Let's cook pasta!
vo_choose_a_mode|Choose a mode!
vo_choose_your_pasta|Choose your pasta!
vo_pick_a_recipe|Pick a recipe!
vo_put_the_groceries_on_the_shelf|Put the groceries on the shelf!
vo_tap_to_continue|Tap to continue!
EOF

# Rolling, cutting and shaping the dough, the noodle machine and the vegetables.
while IFS='|' read -r name text; do
    [ -n "$name" ] || continue
    say "$name" "$text" "voice: \"$text\""
done <<'EOF'
vo_roll_the_dough|Roll the dough!
vo_press_the_mold|Press the mold!
vo_tap_the_arrow|Tap the arrow!
vo_slide_it_into_shape|Slide it into shape!
vo_hold_the_button|Hold the button!
vo_swipe_to_cut|Swipe to cut!
vo_cut_along_the_line|Cut along the line!
vo_feed_the_dough|Feed the dough!
vo_press_the_button|Press the button!
vo_turn_the_handle|Turn the handle!
vo_cut_the_onion|Cut the onion!
vo_cut_the_tomato|Cut the tomato!
vo_peel_the_onion|Peel the onion!
vo_pull_off_the_stalk|Pull off the stalk!
vo_roll_it_up|Roll it up!
vo_pick_a_topping|Pick a topping!
vo_put_it_on_the_pasta|Put it on the pasta!
vo_flip_it|Flip it!
EOF

# The stove of the boiling and sauce kitchens: its knob's click and the gas catching. The sauce
# kitchen: oil sizzling in the pan, and the spoken prompts of the stove, the plates, the soy
# sauce and the spoon.
syn hc_a synth 0.04 square 1800 fade h 0 0.04 0.035 highpass 1200 lowpass 6000
syn hc_b synth 0.06 sine 420-300 fade q 0.002 0.06 0.05 vol 0.7
at hc_bd hc_b 0.05
mixp hc hc_a hc_bd
emit hob_click hc -5 "stove knob clicking round"

syn hf_n synth 1.2 brownnoise lowpass 1400 fade q 0.08 1.2 0.7
syn hf_w synth 1.2 pinknoise band 600 400 fade t 0.3 1.2 0.6 vol 0.6
mixp hf hf_n hf_w
emit hob_fire hf -6 "gas flame catching with a soft whoosh"

syn ps_n synth 2 whitenoise highpass 3000 lowpass 9000 tremolo 17 40
i=0
parts=(ps_n)
for t in 0.1 0.35 0.52 0.8 1.05 1.3 1.48 1.75; do
    syn "psc$i" synth 0.02 whitenoise highpass 2000 fade h 0 0.02 0.018 vol 0.9
    at "psd$i" "psc$i" "$t"
    parts+=("psd$i")
    i=$((i + 1))
done
mixp ps "${parts[@]}"
emit pan_sizzle ps -9 "oil sizzling in the hot pan, seamless 2 s loop"

# The boiling pot: the boiling water, and the steps' prompts.
syn bl_n synth 2 pinknoise band 350 250 tremolo 9 60 vol 0.5
i=0
parts=()
for t in 0.1 0.37 0.6 0.92 1.2 1.45 1.73; do
    syn "blb$i" synth 0.04 sine "$((220 + i * 31))"-"$((520 + i * 41))" fade q 0.004 0.04 0.03 vol 0.7
    at "bld$i" "blb$i" "$t"
    parts+=("bld$i")
    i=$((i + 1))
done
mixp bl bl_n "${parts[@]}"
emit boil_loop bl -10 "water boiling in the pot, bubbling and popping, 2 s loop" trim 0 2
while IFS='|' read -r name text; do
    [ -n "$name" ] || continue
    say "$name" "$text" "voice: \"$text\""
done <<'EOF2'
vo_turn_on_the_stove|Turn on the stove!
vo_add_the_onion|Add the onion!
vo_add_the_tomato|Add the tomato!
vo_add_soy_sauce|Add soy sauce!
vo_stir_it|Stir it!
vo_add_the_pasta|Add the pasta!
vo_choose_an_ingredient|Choose an ingredient!
vo_put_it_in_the_pot|Put it in the pot!
EOF2
# Sauce on the pasta.
while IFS='|' read -r name text; do
    [ -n "$name" ] || continue
    say "$name" "$text" "voice: \"$text\""
done <<'EOF'
vo_pour_the_sauce|Pour the sauce into the bowl!
vo_sauce_on_pasta|Put the sauce on the pasta!
EOF

# ---------------------------------------------------------------- mini-games

# Balloon pop: a rubbery snap with a burst of air.
syn bp_a synth 0.02 whitenoise highpass 1200 fade h 0 0.02 0.018
syn bp_b synth 0.14 sine 1400-180 fade h 0.001 fade l 0 0.14 0.13 vol 0.8
syn bp_c synth 0.2 pinknoise band 900 700 fade h 0.002 0.2 0.18 vol 0.4
mixp bp bp_a bp_b bp_c
emit balloon_pop bp -3 "balloon popping, rubbery snap and a puff"

# One bell note per balloon colour, climbing the scale from red to the second yellow.
i=1
for n in C5 D5 E5 F5 G5 A5 C6; do
    bell "bn$i" "$n" 0.6
    emit "balloon_note_$i" "bn$i" -5 "balloon colour $i note, bell $n"
    i=$((i + 1))
done

# Fruit catch: seven springy boings at different pitches, one picked per catch.
i=1
for n in G4 A4 C5 D5 E5 G5 A5; do
    f=$(hz "$n")
    syn "fc${i}a" synth 0.22 sine "$f"-"$(times "$f" 1.5)" fade h 0.002 fade l 0 0.22 0.2
    syn "fc${i}b" synth 0.22 triangle "$(times "$f" 2)"-"$(times "$f" 3)" fade h 0.002 fade l 0 0.22 0.2 vol 0.3
    mixp "fc$i" "fc${i}a" "fc${i}b"
    emit "fruit_catch_$i" "fc$i" -5 "fruit caught in the basket, springy boing $n"
    i=$((i + 1))
done

syn fp_a synth 0.12 sine 260-120 fade h 0.002 fade l 0 0.12 0.11
syn fp_b synth 0.03 pinknoise band 800 500 fade h 0 0.03 0.028 vol 0.5
mixp fp fp_a fp_b
emit fruit_plop fp -4 "fruit landing in the basket, soft plop"

syn bo_a synth 0.9 brownnoise lowpass 400 fade h 0.005 0.9 0.8
syn bo_b synth 0.5 sine 110-40 fade h 0.002 fade l 0 0.5 0.45
syn bo_c synth 0.06 whitenoise band 1800 900 fade h 0 0.06 0.05 vol 0.6
mixp bo bo_a bo_b bo_c
emit bomb_boom bo -3 "cartoon bomb going off, a soft low boom"

while IFS='|' read -r name text; do
    [ -n "$name" ] || continue
    say "$name" "$text" "voice: \"$text\""
done <<'EOF3'
vo_pop_the_balloons|Pop the balloons!
vo_catch_the_fruit|Catch the fruit! Not the bombs!
vo_oh_no|Oh no!
vo_you_did_it|You did it!
EOF3

# Order mode: the customer's telephone ringing until it is answered, the pencil writing the
# order on the board, the prompts of the call, the decorations and the judges, and the judges'
# three verdicts.
syn ph_a synth 0.4 sine 1020 sine 1270 tremolo 20 90 fade q 0.01 0.4 0.02 vol 0.6
silence ph_gap 0.2
silence ph_rest 0.7
joinp ph ph_a ph_gap ph_a ph_rest
emit phone_ring ph -4 "old telephone ringing twice, brring brring, 1.7 s loop"

i=0
parts=()
for t in 0 0.28 0.5 0.8 1.02 1.3; do
    syn "psr$i" synth 0.2 pinknoise band "$((2600 + i * 170))" 1200 tremolo 31 70 fade q 0.02 0.2 0.06 vol 0.8
    at "psrd$i" "psr$i" "$t"
    parts+=("psrd$i")
    i=$((i + 1))
done
silence psr_len 1.6
mixp psr psr_len "${parts[@]}"
emit pencil_scratch psr -8 "pencil scratching quick strokes on paper, 1.6 s loop" trim 0 1.6

while IFS='|' read -r name text; do
    [ -n "$name" ] || continue
    say "$name" "$text" "voice: \"$text\""
done <<'EOF_ORDER'
vo_answer_the_phone|Answer the phone!
vo_decorate_your_pasta|Decorate your pasta!
vo_scroll_for_more|Scroll for more!
vo_tap_the_star|Tap the star!
vo_good|Good try!
vo_better|Very good!
vo_best|The best! Well done!
EOF_ORDER

# Locked toppings and decorations: the padlock springing open, and what the pop-up says.
syn lk_click synth 0.04 square 1800 fade h 0 0.04 0.035 highpass 1200 lowpass 5000
syn lk_clack synth 0.06 triangle 500 fade h 0.001 0.06 0.05 lowpass 3000
at lk_clackd lk_clack 0.07
bell lk_b1 E6 0.35
bell lk_b2 B6 0.5
at lk_b1d lk_b1 0.14
at lk_b2d lk_b2 0.24
mixp lk lk_click lk_clackd lk_b1d lk_b2d
emit padlock_open lk -3 "padlock clicking open, then a bright two-bell sparkle"

while IFS='|' read -r name text; do
    [ -n "$name" ] || continue
    say "$name" "$text" "voice: \"$text\""
done <<'EOF_LOCKS'
vo_watch_a_video_to_open_it|Watch a video to open it!
vo_open_it_with_coins|Open it with coins!
vo_you_need_more_coins|You need more coins!
vo_watch_a_video_to_fill_the_bar|Oops! Watch a video to fill the bar again!
EOF_LOCKS

# ---------------------------------------------------------------- install

mkdir -p "$OUT"
# Replace the previous clip set as a whole, so a renamed clip leaves no stale file.
rm -f "$OUT"/*.ogg "$OUT"/*.wav
mv "$STAGE"/*."$EXT" "$OUT"/

{
    echo "# Sound clips"
    echo
    echo "Made by tools/make_audio.sh (sox and espeak-ng); rerun it to rebuild. Mono, $RATE Hz, $EXT."
    echo
    while IFS="$(printf '\t')" read -r name desc; do
        len=$(soxi -D "$OUT/$name.$EXT")
        printf -- '- %s — %s, %.2f s\n' "$name" "$desc" "$len"
    done <"$LIST"
} >"$OUT/CLIPS.md"

count=$(wc -l <"$LIST")
size=$(du -sh "$OUT" | cut -f1)
echo "make_audio: wrote $count clips ($EXT) to $OUT, $size in all"
