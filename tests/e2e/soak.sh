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

for tool in Xvfb xdotool xdpyinfo openbox; do
  command -v "$tool" >/dev/null || { echo "FAIL: $tool is missing; scripts/install-deps --test installs it"; exit 1; }
done
[ $# -ge 2 ] || { echo "usage: $0 GAME_BINARY DATA_DIR [DURATION_SECONDS [SEED]]"; exit 2; }
bin=$(realpath "$1")
data=$(realpath "$2")
duration=${3:-600}
RANDOM=${4:-11}
here=$(dirname "$(realpath "$0")")
warmup=$((duration / 3 < 60 ? duration / 3 : 60))

tmp=$(mktemp -d /tmp/tarnello-soak.XXXXXX)
xvfb_pid=""
wm_pid=""
game_pid=""
cleanup() {
  for pid in $game_pid $wm_pid $xvfb_pid; do kill "$pid" 2>/dev/null; done
  for pid in $game_pid $wm_pid $xvfb_pid; do wait "$pid" 2>/dev/null; done
  rm -rf "$tmp"
}
trap cleanup EXIT

source "$here/x_session.sh"

game_running() { kill -0 "$game_pid" 2>/dev/null; }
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
xdotool mousemove 790 590
# AddressSanitizer keeps up to 256 MB of freed memory in quarantine, which
# would grow the resident memory for minutes; a small quarantine shows the
# game's own. A leak at the end makes the status 23.
(cd "$tmp/work" && SDL_AUDIODRIVER=dummy ASAN_OPTIONS="quarantine_size_mb=2${ASAN_OPTIONS:+:$ASAN_OPTIONS}" \
  LSAN_OPTIONS="exitcode=23:suppressions=$here/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}" \
  exec "$bin") >"$tmp/game.out" 2>"$tmp/game.err" &
game_pid=$!
wait_until 60 game_window >/dev/null || { echo "FAIL: the game window did not show"; tail -n 20 "$tmp/game.err"; exit 1; }

start=$SECONDS
next_sample=$start
samples=()
clicks=0 keys=0 focus=0
while [ $((SECONDS - start)) -lt "$duration" ]; do
  game_running || { echo "FAIL: the game ended after $((SECONDS - start)) s"; tail -n 30 "$tmp/game.err"; exit 1; }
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
failures=0
base=""
for sample in "${samples[@]}"; do
  t=${sample%%:*} kb=${sample##*:}
  [ "$t" -ge "$warmup" ] || continue
  [ -n "$kb" ] || { echo "FAIL: no memory sample at $t s"; failures=$((failures + 1)); continue; }
  [ -n "$base" ] || { base=$kb; continue; }
  if [ $((kb * 100)) -gt $((base * 105)) ] || [ $((kb * 100)) -lt $((base * 95)) ]; then
    echo "FAIL: $kb kB at $t s is more than 5% away from $base kB at the end of the warm-up"
    failures=$((failures + 1))
  fi
done

# Back to the menu, then Exit: the window gets the focus, Escape is held for a
# few frames, and the pointer rests on Exit for a frame before the click.
window=$(game_window)
[ -n "$window" ] && xdotool windowactivate --sync "$window" 2>/dev/null
xdotool keydown Escape
sleep 0.5
xdotool keyup Escape
xdotool mousemove 400 503
sleep 0.3
xdotool mousemove_relative 1 0
sleep 0.3
xdotool click 1
if ! wait_until 60 eval '! game_running'; then
  echo "FAIL: Exit did not end the game"
  tail -n 20 "$tmp/game.err"
  import -window root "${SOAK_SCREEN:-/dev/null}" 2>/dev/null
  exit 1
fi
wait "$game_pid"
status=$?
game_pid=""
if [ "$status" -ne 1 ]; then
  echo "FAIL: the game ended with status $status, expected 1"
  tail -n 40 "$tmp/game.err"
  failures=$((failures + 1))
fi
[ $failures -eq 0 ] || exit 1
echo "soak passed: memory within 5% after $warmup s"
