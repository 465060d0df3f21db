# What the tests that play the real game in an X window share: Xvfb at
# 800x600x24 with openbox, the game started and ended by its PID, waits that
# watch the screen, pictures compared with the game's own, and one game played
# to its Exit. Sourced, not run. The sourcing test sets:
#   tmp       its scratch folder (removed at the end)
#   pictures  a folder holding the game's Tex/ and Level/, to compare against
# Skips (status 77) when Xvfb is not installed: scripts/install-deps --test
# installs it and the other tools.

if ! command -v Xvfb >/dev/null; then
  echo "SKIP: Xvfb is not installed; scripts/install-deps --test installs it"
  exit 77
fi
for tool in xdotool xdpyinfo xprop xwininfo import convert compare openbox; do
  command -v "$tool" >/dev/null || { echo "FAIL: $tool is missing; scripts/install-deps --test installs it"; exit 1; }
done

e2e_dir=$(dirname "$(realpath "${BASH_SOURCE[0]}")")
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

# The end of a test: its status from the checks that failed.
finish() {
  if [ $failures -ne 0 ]; then
    echo "$failures check(s) failed"
    exit 1
  fi
  echo "all $1 checks passed"
  exit 0
}

# The sanitizers make the game slow to start and to draw; everything waits by
# watching the screen, with generous limits.
wait_until() {
  local seconds=$1
  shift
  local end=$((SECONDS + seconds))
  until "$@"; do
    [ $SECONDS -ge $end ] && return 1
    sleep 0.2
  done
}

start_display() {
  local d=90
  while [ -e "/tmp/.X11-unix/X$d" ] || [ -e "/tmp/.X$d-lock" ]; do d=$((d + 1)); done
  Xvfb ":$d" -screen 0 800x600x24 -nolisten tcp >"$tmp/xvfb.log" 2>&1 &
  xvfb_pid=$!
  export DISPLAY=":$d"
  wait_until 10 xdpyinfo >/dev/null 2>&1 || { echo "FAIL: Xvfb did not start"; exit 1; }
  openbox >"$tmp/openbox.log" 2>&1 &
  wm_pid=$!
  sleep 1
}

# Starts a game in folder DIR: launch DIR [NAME=VALUE...] BINARY. Silent audio;
# its output goes to $tmp/game.out and $tmp/game.err.
launch() {
  local dir=$1
  shift
  # Away from the buttons, so that the menu shows them all in their normal image.
  xdotool mousemove 790 590
  (cd "$dir" && exec env SDL_AUDIODRIVER=dummy \
    LSAN_OPTIONS="suppressions=$e2e_dir/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}" "$@") \
    >"$tmp/game.out" 2>"$tmp/game.err" &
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
  convert "bmp:$pictures/$texture" -crop "${w}x${h}+${tx}+${ty}" +repage "$tmp/part.png" || return 1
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
  mapfile -t rows <"$pictures/Level/Level.dat"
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

# One game in the game just launched: Enter, a Blue man steps, F9 writes
# CAPTURE (checked against the screen it shows), Escape, Exit (status 1).
play_to_exit() {
  local capture=$1
  wait_until 60 menu_shown || { fail "the menu did not show"; return; }
  log menu
  # A tap: pressed and released at once, most likely between two of the game's
  # reads of the keyboard, which must not lose it.
  xdotool key Return
  wait_until 30 screen_shows 685 1 12 14 Tex/Background.Tex 590 1 || { fail "a tap of Enter did not start a game"; return; }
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
  hold_key_until F9 test -s "$capture" || { fail "F9 wrote no $capture"; return; }
  sleep 0.5
  local name
  name=$(basename "$capture")
  [ "$(stat -c %s "$capture")" = 1440054 ] || fail "$name is $(stat -c %s "$capture") bytes"
  shows "$capture" $((117 + 75 * to_c)) $((17 + 75 * to_r)) 40 40 Tex/Button.Tex 0 0 ||
    fail "$name does not show the Blue man on its new square"
  shows "$capture" $((117 + 75 * from_c)) $((17 + 75 * from_r)) 40 40 Tex/Background.Tex $((22 + 75 * from_c)) $((17 + 75 * from_r)) ||
    fail "$name still shows a man on the square the Blue man left"
  shows "$capture" 665 550 135 45 Tex/GreenWins.Tex 0 0 || fail "$name does not show Green's turn label at (665, 550)"
  shows "$capture" 0 5 121 36 Tex/BlueWins.Tex 0 0 && fail "$name still shows Blue's turn label"
  echo "ok: a Blue man stepped from ($from_r, $from_c) to ($to_r, $to_c); $name shows it and Green's label"
  xdotool key Escape
  wait_until 30 menu_shown || { fail "a tap of Escape did not show the menu"; return; }
  click 400 503
  expect_exit 1 "Exit after Escape"
}
