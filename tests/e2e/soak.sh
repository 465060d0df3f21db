#!/usr/bin/env bash
# A soak of the real game in an X window (Xvfb and openbox, driven by xdotool),
# in a scratch copy of the game's data with silent audio: random clicks anywhere
# but on the Exit button, key presses (Return, Escape, F9, Space, letters) and
# focus changes (the window minimised and raised again) for DURATION seconds.
# The game's resident memory is sampled every 5 s; after the warm-up (the first
# minute, or the first third of a shorter run) every sample must stay within 5%
# of the first one after it. At the end the game must still be running, and it
# must leave by its Exit button with status 1 (a leak report makes it 23).
# Captures are deleted as they come.
#
#   soak.sh GAME_BINARY DATA_DIR [DURATION_SECONDS [SEED]]
#
# Every process it starts is ended by its PID.
set -u

[ $# -ge 2 ] || { echo "usage: $0 GAME_BINARY DATA_DIR [DURATION_SECONDS [SEED]]"; exit 2; }
bin=$(realpath "$1")
data=$(realpath "$2")
pictures=$data
duration=${3:-600}
RANDOM=${4:-11}
warmup=$((duration / 3 < 60 ? duration / 3 : 60))
tmp=$(mktemp -d /tmp/tarnello-soak.XXXXXX)
source "$(dirname "$(realpath "$0")")/x_session.sh"

rss_kb() { awk '/^VmRSS:/ { print $2 }' "/proc/$game_pid/status" 2>/dev/null; }
game_window() { xdotool search --name '^Tarnello$' 2>/dev/null | head -n 1; }

# A click anywhere but on the Exit button (304..496 x 485..521) and a margin.
random_click() {
  local x y
  while :; do
    x=$((RANDOM % 800)) y=$((RANDOM % 600))
    [ $x -ge 290 ] && [ $x -le 510 ] && [ $y -ge 475 ] && [ $y -le 535 ] && continue
    break
  done
  xdotool mousemove "$x" "$y"
  sleep 0.05
  xdotool click 1
}

# Held for a tenth of a second, so that one of the game's frames sees it.
random_key() {
  local keys=(Return Escape F9 space a z Left Up)
  local key=${keys[RANDOM % ${#keys[@]}]}
  xdotool keydown "$key"
  sleep 0.1
  xdotool keyup "$key"
}

focus_change() {
  local window
  window=$(game_window)
  [ -n "$window" ] || return 0
  xdotool windowminimize --sync "$window" 2>/dev/null
  sleep 0.5
  xdotool windowactivate --sync "$window" 2>/dev/null
}

start_display
mkdir -p "$tmp/work"
cp -r "$data"/. "$tmp/work"/
# AddressSanitizer keeps up to 256 MB of freed memory in quarantine, which
# would grow the resident memory for minutes; a small quarantine shows the
# game's own. A leak at the end makes the status 23.
export ASAN_OPTIONS="quarantine_size_mb=2${ASAN_OPTIONS:+:$ASAN_OPTIONS}"
export LSAN_OPTIONS="exitcode=23${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
launch "$tmp/work" "$bin"
wait_until 60 game_window >/dev/null || { echo "FAIL: the game window did not show"; tail -n 20 "$tmp/game.err"; exit 1; }

start=$SECONDS
next_sample=$start
samples=()
clicks=0 keys=0 focus=0
while [ $((SECONDS - start)) -lt "$duration" ]; do
  if game_ended; then
    fail "the game ended after $((SECONDS - start)) s"
    tail -n 30 "$tmp/game.err"
    exit 1
  fi
  if [ $SECONDS -ge $next_sample ]; then
    samples+=("$((SECONDS - start)):$(rss_kb)")
    next_sample=$((next_sample + 5))
    rm -f "$tmp/work"/GAME*.bmp
  fi
  action=$((RANDOM % 20))
  if [ $action -lt 12 ]; then
    random_click; clicks=$((clicks + 1))
  elif [ $action -lt 19 ]; then
    random_key; keys=$((keys + 1))
  else
    focus_change; focus=$((focus + 1))
  fi
  sleep 0.1
done
samples+=("$((SECONDS - start)):$(rss_kb)")

echo "soak: $duration s, $clicks clicks, $keys keys, $focus focus changes"
echo "resident memory (s:kB): ${samples[*]}"
base=""
for sample in "${samples[@]}"; do
  t=${sample%%:*} kb=${sample##*:}
  [ "$t" -ge "$warmup" ] || continue
  [ -n "$kb" ] || { fail "no memory sample at $t s"; continue; }
  [ -n "$base" ] || { base=$kb; continue; }
  if [ $((kb * 100)) -gt $((base * 105)) ] || [ $((kb * 100)) -lt $((base * 95)) ]; then
    fail "$kb kB at $t s is more than 5% away from $base kB at the end of the warm-up"
  fi
done

# Back to the menu with the window in front, then Exit.
window=$(game_window)
[ -n "$window" ] && xdotool windowactivate --sync "$window" 2>/dev/null
hold_key_until Escape menu_shown || fail "Escape did not show the menu"
click 400 503
expect_exit 1 "Exit after $duration s"
finish soak
