#!/usr/bin/env bash
# The resident memory of the real game: after start-up, and after a number of
# focus losses and regains (alt-tab), each of which releases and loads again
# the display, the 18 pictures and the sounds. Runs the game in a scratch copy
# of its data on Xvfb with openbox; a second window (xmessage) takes the focus
# and gives it back. A regain is seen by the bytes the game reads: every one
# reads all its pictures again.
#
#   bench/focus_memory.sh BINARY DATA_DIR [CYCLES]   (CYCLES: 100)
#
# Needs xvfb, openbox, xdotool and xmessage (x11-utils).
set -u
[ $# -ge 2 ] || { sed -n '2,11p' "$0"; exit 2; }
for tool in Xvfb openbox xdotool xmessage xdpyinfo; do
  command -v "$tool" >/dev/null || { echo "focus_memory: needs $tool"; exit 2; }
done
bin=$(realpath "$1")
data=$(realpath "$2")
cycles=${3:-100}
tmp=$(mktemp -d /tmp/focus-memory.XXXXXX)
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null; done
  for p in "${pids[@]}"; do wait "$p" 2>/dev/null; done
  rm -rf "$tmp"
}
trap cleanup EXIT

d=90
while [ -e "/tmp/.X11-unix/X$d" ] || [ -e "/tmp/.X$d-lock" ]; do d=$((d + 1)); done
Xvfb ":$d" -screen 0 800x600x24 -nolisten tcp >/dev/null 2>&1 &
pids+=($!)
export DISPLAY=":$d"
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
openbox >/dev/null 2>&1 &
pids+=($!)
sleep 1

cp -r "$data"/. "$tmp/game"
(cd "$tmp/game" && SDL_AUDIODRIVER=dummy exec "$bin") >"$tmp/out" 2>"$tmp/err" &
game=$!
pids=("$game" "${pids[@]}")

field() { awk -v f="$1" '$1 == f {print $2}' "/proc/$game/$2"; }
# Waits until the game has read `bytes` more than `from`; false after 20 s.
read_past() {
  local end=$((SECONDS + 20))
  while [ "$(field rchar: io)" -lt $(($1 + $2)) ]; do
    [ $SECONDS -ge $end ] && return 1
    sleep 0.05
  done
}
settle() { sleep 0.5; }

# Waits for a window; false after 20 s.
find_window() {
  local end=$((SECONDS + 20)) found=""
  until found=$(xdotool search "$@" 2>/dev/null | tail -1) && [ -n "$found" ]; do
    [ $SECONDS -ge $end ] && return 1
    sleep 0.1
  done
  echo "$found"
}

# Start-up: all the pictures read once (the music may be streamed).
loaded=$(du -sb --apparent-size "$data/Tex" | awk '{print $1}')
read_past 0 "$loaded" || { echo "focus_memory: the game did not start"; cat "$tmp/err"; exit 1; }
window=$(find_window --pid "$game") || { echo "focus_memory: no game window"; exit 1; }
xmessage -geometry +0+0 "focus" 2>/dev/null &
pids+=($!)
other=$(find_window --class xmessage) || { echo "focus_memory: no second window"; exit 1; }
xdotool windowactivate --sync "$window" 2>/dev/null
settle
startup_rss=$(field VmRSS: status)

regains=0
for _ in $(seq "$cycles"); do
  before=$(field rchar: io)
  xdotool windowactivate --sync "$other" 2>/dev/null
  xdotool windowactivate --sync "$window" 2>/dev/null
  read_past "$before" "$loaded" && regains=$((regains + 1))
done
settle
after_rss=$(field VmRSS: status)
peak=$(field VmHWM: status)

printf 'resident memory of the game: after start-up %.1f MiB, after %d focus cycles %.1f MiB (%+.1f MiB); peak %.1f MiB\n' \
  "$(echo "$startup_rss / 1024" | bc -l)" "$cycles" "$(echo "$after_rss / 1024" | bc -l)" \
  "$(echo "($after_rss - $startup_rss) / 1024" | bc -l)" "$(echo "$peak / 1024" | bc -l)"
echo "regains that loaded the pictures again: $regains of $cycles"
[ "$regains" -eq "$cycles" ]
