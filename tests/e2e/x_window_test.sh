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
# Skips (status 77) when Xvfb is not installed: scripts/install-deps --test
# installs it and the other tools. Every process it starts is ended by its PID.
set -u

if ! command -v Xvfb >/dev/null; then
  echo "SKIP: Xvfb is not installed; scripts/install-deps --test installs it"
  exit 77
fi
for tool in xdotool xdpyinfo xprop xwininfo import convert compare openbox; do
  command -v "$tool" >/dev/null || { echo "FAIL: $tool is missing; scripts/install-deps --test installs it"; exit 1; }
done
[ $# -eq 2 ] || { echo "usage: $0 GAME_BINARY DATA_DIR"; exit 2; }
bin=$(realpath "$1")
here=$(dirname "$(realpath "$0")")
data=$(realpath "$2")
[ -x "$bin" ] && [ -d "$data/Tex" ] || { echo "FAIL: no game at $bin or no data at $data"; exit 1; }

tmp=$(mktemp -d /tmp/tarnello-x.XXXXXX)
xvfb_pid=""
wm_pid=""
game_pid=""
failures=0

cleanup() {
  for pid in $game_pid $wm_pid $xvfb_pid; do kill "$pid" 2>/dev/null; done
  for pid in $game_pid $wm_pid $xvfb_pid; do wait "$pid" 2>/dev/null; done
  rm -rf "$tmp"
}
trap cleanup EXIT

log() { echo "  [$SECONDS s] $*"; }

fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

source "$here/x_session.sh"

# A fresh working directory, then the game in it.
start_game() {
  rm -rf "$tmp/work"
  mkdir -p "$tmp/work"
  cp -r "$data"/. "$tmp/work"/
  "$@"
  # Away from the buttons, so that the menu shows them all in their normal image.
  xdotool mousemove 790 590
  (cd "$tmp/work" && SDL_AUDIODRIVER=dummy LSAN_OPTIONS="suppressions=$here/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}" \
    exec "$bin") >"$tmp/game.out" 2>"$tmp/game.err" &
  game_pid=$!
}

# Waits for the game to end and checks its status.
expect_exit() {
  local want=$1 what=$2
  if ! wait_until 60 game_ended; then
    fail "$what: the game did not end"
    kill -9 "$game_pid" 2>/dev/null
  fi
  wait "$game_pid"
  local status=$?
  game_pid=""
  if [ "$status" -ne "$want" ]; then
    fail "$what: exit status $status, expected $want"
    tail -n 20 "$tmp/game.err"
  else
    echo "ok: $what: exit status $status"
  fi
}

game_ended() { ! kill -0 "$game_pid" 2>/dev/null; }

# After a scenario that failed half-way: the game must not linger.
stop_game() {
  [ -n "$game_pid" ] || return 0
  kill -9 "$game_pid" 2>/dev/null
  wait "$game_pid" 2>/dev/null
  game_pid=""
}

screenshot() { import -window root "$tmp/screen.png" 2>/dev/null; }

# Whether IMAGE shows the W x H part at (TX, TY) of the picture file TEXTURE at
# (X, Y), leaving out the picture's pure-green (transparent) pixels. The
# display's 16-bit colours differ a little from the file's.
shows() {
  local image=$1 x=$2 y=$3 w=$4 h=$5 texture=$6 tx=$7 ty=$8
  convert "bmp:$tmp/work/$texture" -crop "${w}x${h}+${tx}+${ty}" +repage "$tmp/part.png" || return 1
  convert "$tmp/part.png" -fill white +opaque '#00FF00' -fill black -opaque '#00FF00' "$tmp/mask.png"
  convert "$tmp/part.png" "$tmp/mask.png" -compose multiply -composite "$tmp/want.png"
  convert "$image" -crop "${w}x${h}+${x}+${y}" +repage "$tmp/mask.png" -compose multiply -composite "$tmp/got.png"
  local differ
  differ=$(compare -metric AE -fuzz 4% "$tmp/got.png" "$tmp/want.png" null: 2>&1)
  [ "${differ%%.*}" = 0 ]
}

screen_shows() { screenshot && shows "$tmp/screen.png" "$@"; }

# The main menu is up: the Exit button in its normal image.
menu_shown() { screen_shows 304 485 192 36 Tex/Menu/Exit.Tex 0 0; }

# A man's picture (Tex/Button.Tex: Blue 0,0; Blue selected 0,40) on a cell.
man_at() { screen_shows $((117 + 75 * $2)) $((17 + 75 * $1)) 40 40 Tex/Button.Tex 0 "$3"; }

green_label_shown() { screen_shows 665 550 135 45 Tex/GreenWins.Tex 0 0; }

# Holds a key down until the condition holds: the game reads the keyboard's
# state once per frame, so a short press could fall between two reads.
hold_key_until() {
  local key=$1
  shift
  xdotool keydown "$key"
  wait_until 30 "$@"
  local ok=$?
  xdotool keyup "$key"
  return $ok
}

# The game follows the pointer from motion events: move, nudge, then click.
click() {
  xdotool mousemove "$1" "$2"
  xdotool mousemove_relative 1 0
  xdotool mousemove_relative -- -1 0
  sleep 0.3
  xdotool click 1
}

# The first Blue man of the level with an empty square diagonally forward.
find_step() {
  local r c rows=()
  mapfile -t rows <"$tmp/work/Level/Level.dat"
  local -a cell
  for r in 0 1 2 3 4 5 6; do
    read -r -a cell <<<"${rows[r]}"
    local -a next
    read -r -a next <<<"${rows[r + 1]}"
    for c in 0 1 2 3 4 5 6 7; do
      [ "${cell[c]}" = 1 ] || continue
      if [ $c -lt 7 ] && [ "${next[c + 1]}" = 0 ]; then echo "$r $c $((r + 1)) $((c + 1))"; return 0; fi
      if [ $c -gt 0 ] && [ "${next[c - 1]}" = 0 ]; then echo "$r $c $((r + 1)) $((c - 1))"; return 0; fi
    done
  done
  return 1
}

play_one_move() {
  start_game true
  wait_until 60 menu_shown || { fail "the menu did not show"; return; }
  log menu
  hold_key_until Return screen_shows 685 1 12 14 Tex/Background.Tex 590 1 || { fail "Enter did not start a game"; return; }
  local from_r from_c to_r to_c
  read -r from_r from_c to_r to_c <<<"$(find_step)" || { fail "no Blue man can step in Level.dat"; return; }
  # Clicked near a cell's bottom-right corner, the pointer leaves the man visible.
  log board
  click $((100 + 75 * from_c + 68)) $((75 * from_r + 68))
  wait_until 30 man_at "$from_r" "$from_c" 40 || { fail "the Blue man was not selected"; return; }
  log selected
  click $((100 + 75 * to_c + 68)) $((75 * to_r + 68))
  wait_until 30 man_at "$to_r" "$to_c" 0 || { fail "the Blue man did not move"; return; }
  log moved
  hold_key_until F9 test -s "$tmp/work/GAME0.bmp" || { fail "F9 wrote no GAME0.bmp"; return; }
  sleep 0.5
  local capture="$tmp/work/GAME0.bmp"
  [ "$(stat -c %s "$capture")" = 1440054 ] || fail "GAME0.bmp is $(stat -c %s "$capture") bytes"
  shows "$capture" $((117 + 75 * to_c)) $((17 + 75 * to_r)) 40 40 Tex/Button.Tex 0 0 ||
    fail "GAME0.bmp does not show the Blue man on its new square"
  shows "$capture" $((117 + 75 * from_c)) $((17 + 75 * from_r)) 40 40 Tex/Background.Tex $((22 + 75 * from_c)) $((17 + 75 * from_r)) ||
    fail "GAME0.bmp still shows a man on the square the Blue man left"
  shows "$capture" 665 550 135 45 Tex/GreenWins.Tex 0 0 || fail "GAME0.bmp does not show Green's turn label at (665, 550)"
  shows "$capture" 0 5 121 36 Tex/BlueWins.Tex 0 0 && fail "GAME0.bmp still shows Blue's turn label"
  echo "ok: a Blue man stepped from ($from_r, $from_c) to ($to_r, $to_c); GAME0.bmp shows it and Green's label"
  hold_key_until Escape menu_shown || { fail "Escape did not show the menu"; return; }
  click 400 503
  expect_exit 1 "Exit after Escape"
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

if [ $failures -ne 0 ]; then
  echo "$failures check(s) failed"
  exit 1
fi
echo "all X window checks passed"
