#!/usr/bin/env bash
# The real game in a real X window: Xvfb at 800x600x24 with openbox, driven by
# xdotool, in a scratch copy of the game's data with silent audio. One game is
# played (Enter, a Blue man steps, F9, Escape, Exit); others end by closing the
# window, by SIGTERM, and by a missing picture whose message box must show over
# the game and go away with Return. A signal while a message box is up must end
# the game with the status of the box's path, and no process the game started
# may outlive it. Checks read the screen and the game's own F9 capture and
# compare them with the pictures in Tex/.
#
#   x_window_test.sh GAME_BINARY DATA_DIR
#
# Skips (status 77) when Xvfb is not installed. Every process it starts is
# ended by its PID.
set -u

[ $# -eq 2 ] || { echo "usage: $0 GAME_BINARY DATA_DIR"; exit 2; }
bin=$(realpath "$1")
pictures=$(realpath "$2")
[ -x "$bin" ] && [ -d "$pictures/Tex" ] || { echo "FAIL: no game at $bin or no data at $pictures"; exit 1; }
tmp=$(mktemp -d /tmp/tarnello-x.XXXXXX)
source "$(dirname "$(realpath "$0")")/x_session.sh"

# A fresh copy of the data as the working directory, then the game in it, the
# old way.
start_game() {
  rm -rf "$tmp/work"
  mkdir -p "$tmp/work"
  cp -r "$pictures"/. "$tmp/work"/
  "$@"
  launch "$tmp/work" "$bin"
}

play_one_move() {
  start_game true
  play_to_exit "$tmp/work/GAME0.bmp"
}

close_window() {
  start_game true
  wait_until 60 menu_shown || { fail "the menu did not show"; return; }
  local window
  window=$(xdotool search --name '^Tarnello$' | head -n 1)
  xdotool windowfocus --sync "$window" key alt+F4
  expect_exit 0 "closing the window (openbox's Close)"
}

terminate() {
  start_game true
  wait_until 60 menu_shown || { fail "the menu did not show"; return; }
  kill -TERM "$game_pid"
  expect_exit 0 "SIGTERM"
}

# The message box's window, once it is mapped: SDL names it by its caption
# (DirectDraw unless another is given).
box_window() {
  local w caption=${1:-DirectDraw}
  for w in $(xprop -root _NET_CLIENT_LIST | sed 's/.*#//; s/,/ /g'); do
    if xprop -id "$w" _NET_WM_NAME 2>/dev/null | grep -qF "\"$caption\"" &&
      xwininfo -id "$w" | grep -q IsViewable; then
      echo "$w"
      return 0
    fi
  done
  return 1
}

# The box must be the top window, over the game's.
box_on_top() {
  local box=$1 top
  top=$(xprop -root _NET_CLIENT_LIST_STACKING | sed 's/.*#//; s/,/ /g' | awk '{print $NF}')
  [ "$((top))" = "$((box))" ]
}

# The processes the game started: SDL shows a message box from a child of the
# game's.
game_children() { ps -o pid= --ppid "$game_pid" | tr -d ' '; }

# Fails for each of these processes that is still there, and ends it.
none_left() {
  local pid
  for pid in "$@"; do
    wait_until 5 eval "! kill -0 $pid 2>/dev/null" && continue
    fail "process $pid, started by the game, outlived it"
    kill -9 "$pid" 2>/dev/null
  done
}

missing_picture() {
  start_game rm "$tmp/work/Tex/Help.Tex"
  local box children
  wait_until 60 box_window >/dev/null || { fail "no message box showed for a missing picture"; return; }
  box=$(box_window)
  children=$(game_children)
  wait_until 10 box_on_top "$box" || fail "the message box is not the top window"
  grep -q "Can't Load Tex.Help.Tex! Game is Exiting!!" "$tmp/game.err" || fail "the message is not on stderr"
  xdotool windowfocus --sync "$box" key Return
  expect_exit 255 "a missing picture, its message dismissed with Return"
  none_left $children
}

# A sound file with 0 channels, as the music.
zero_channel_wav() {
  printf 'RIFF\x28\0\0\0WAVEfmt \x10\0\0\0\x01\0\0\0\x40\x1f\0\0\x40\x1f\0\0\x01\0\x08\0data\x04\0\0\0\x80\x80\x80\x80' \
    >"$tmp/work/Sound/BkGnd.mus"
}

# A signal while a message box is up: the box goes, and the game ends with the
# status of the box's path, leaving no process behind.
#   signal_under_box SIGNAL CAPTION STATUS WHAT SETUP...
signal_under_box() {
  local signal=$1 caption=$2 want=$3 what=$4
  shift 4
  start_game "$@"
  wait_until 60 box_window "$caption" >/dev/null || { fail "$what: no message box showed"; return; }
  local children
  children=$(game_children)
  [ -n "$children" ] && log "the box's process: $children"
  local sent=$(date +%s%N)
  kill "-$signal" "$game_pid"
  expect_exit "$want" "$what, SIG$signal while its message is up"
  log "ended $((($(date +%s%N) - sent) / 1000000)) ms after the signal"
  none_left $children
}

broken_music_terminated() { signal_under_box TERM "BkGnd Music" 2 "a music file of 0 channels" zero_channel_wav; }

missing_picture_interrupted() {
  signal_under_box INT DirectDraw 255 "a missing picture" rm "$tmp/work/Tex/Help.Tex"
}

# The game killed outright under its box: the box's process goes with it.
killed_under_box() {
  start_game rm "$tmp/work/Sound/Button.aud"
  wait_until 60 box_window Game >/dev/null || { fail "no message box showed for a missing click sound"; return; }
  local children
  children=$(game_children)
  kill -KILL "$game_pid"
  expect_exit 137 "a missing click sound, SIGKILL while its message is up"
  none_left $children
}

start_display
for scenario in ${X_WINDOW_SCENARIOS:-play_one_move close_window terminate missing_picture broken_music_terminated \
  missing_picture_interrupted killed_under_box}; do
  echo "-- $scenario"
  $scenario
  stop_game
done
finish "X window"
