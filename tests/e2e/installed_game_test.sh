#!/usr/bin/env bash
# The installed game, end to end: the build installed with DESTDIR into a
# scratch root, under a prefix of its own (/opt/tarnello, so that no path of
# the build's configuration can be relied on), then started from an unrelated
# folder with a scratch HOME and XDG_CONFIG_HOME, in an X window under Xvfb
# and openbox: Enter, a Blue man steps, F9, Escape, Exit. The capture must be
# ~/Pictures/Tarnello/GAME0.bmp, the status 1, and nothing may be written into
# the install or the working directory.
#
#   installed_game_test.sh BUILD_DIR [GAMEDIR]
#
# GAMEDIR is where the game goes under the prefix ("games" unless configured
# otherwise). CI runs it after the tests (.ci/run). Skips (status 77) when Xvfb
# is not installed. Every process it starts is ended by its PID.
set -u

[ $# -ge 1 ] && [ $# -le 2 ] || { echo "usage: $0 BUILD_DIR [GAMEDIR]"; exit 2; }
build=$(realpath "$1")
gamedir=${2:-games}
tmp=$(mktemp -d /tmp/tarnello-installed.XXXXXX)
source "$(dirname "$(realpath "$0")")/x_session.sh"

root="$tmp/root"
prefix=/opt/tarnello
DESTDIR="$root" cmake --install "$build" --prefix "$prefix" >"$tmp/install.log" 2>&1 ||
  { cat "$tmp/install.log"; echo "FAIL: cmake --install"; exit 1; }
game="$root$prefix/$gamedir/tarnello"
pictures="$root$prefix/share/games/tarnello"
[ -x "$game" ] && [ -f "$pictures/Level/Level.dat" ] || { echo "FAIL: no game at $game or no data at $pictures"; exit 1; }

# Every file of the install with its size, mode, time and checksum.
install_state() { (cd "$root" && find . -printf '%p %s %m %T@\n' | sort && find . -type f -exec md5sum {} + | sort); }
install_state >"$tmp/before"

"$game" --version >"$tmp/version" 2>&1 && grep -qx "tarnello [0-9.]*" "$tmp/version" ||
  fail "--version: $(cat "$tmp/version")"
"$game" --help >"$tmp/help" 2>&1 && grep -q "^Usage: tarnello" "$tmp/help" || fail "--help: $(head -n 1 "$tmp/help")"

home="$tmp/home"
mkdir -p "$home" "$tmp/config" "$tmp/somewhere"
start_display
echo "-- one game of the installed game"
launch "$tmp/somewhere" HOME="$home" XDG_CONFIG_HOME="$tmp/config" "$game"
play_to_exit "$home/Pictures/Tarnello/GAME0.bmp"
stop_game

want="tarnello: data from $pictures; captures to $home/Pictures/Tarnello"
grep -qxF "$want" "$tmp/game.err" || fail "the start-up line is not '$want': $(head -n 1 "$tmp/game.err")"
# F9 is held until the first capture shows, so a few may follow it; nothing
# else may be left, no temporary file either.
others=$(ls -A "$home/Pictures/Tarnello" | grep -vx 'GAME[0-9]*\.bmp')
[ -z "$others" ] || fail "the pictures folder also holds: $others"
[ -z "$(ls -A "$tmp/somewhere")" ] || fail "written into the working directory: $(ls -A "$tmp/somewhere")"
install_state >"$tmp/after"
diff "$tmp/before" "$tmp/after" >"$tmp/install.diff" || fail "the install changed: $(head -n 5 "$tmp/install.diff")"
[ $failures -ne 0 ] || echo "ok: the capture is in ~/Pictures/Tarnello, the install and the working directory are untouched"
finish "installed game"
