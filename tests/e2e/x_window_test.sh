#!/usr/bin/env bash
# The real game in a real X window: Xvfb at 800x600x24 with openbox, driven by
# xdotool, in a scratch copy of the game's data with silent audio. One game is
# played (Enter, a Blue man steps, F9, Escape, Exit); others end by closing the
# window, by SIGTERM, and by a missing picture whose message box must show over
# the game and go away with Return. Checks read the screen and the game's own
# F9 capture and compare them with the pictures in Tex/.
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

# The message box's window, once it is mapped: SDL names it by its caption.
box_window() {
  local w
  for w in $(xprop -root _NET_CLIENT_LIST | sed 's/.*#//; s/,/ /g'); do
    if xprop -id "$w" _NET_WM_NAME 2>/dev/null | grep -q '"DirectDraw"' &&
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

missing_picture() {
  start_game rm "$tmp/work/Tex/Help.Tex"
  local box
  wait_until 60 box_window >/dev/null || { fail "no message box showed for a missing picture"; return; }
  box=$(box_window)
  wait_until 10 box_on_top "$box" || fail "the message box is not the top window"
  grep -q "Can't Load Tex.Help.Tex! Game is Exiting!!" "$tmp/game.err" || fail "the message is not on stderr"
  xdotool windowfocus --sync "$box" key Return
  expect_exit 255 "a missing picture, its message dismissed with Return"
}

start_display
for scenario in ${X_WINDOW_SCENARIOS:-play_one_move close_window terminate missing_picture}; do
  echo "-- $scenario"
  $scenario
  stop_game
done
finish "X window"
