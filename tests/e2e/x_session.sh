# What the tests that run the real game in an X window share: Xvfb at
# 800x600x24 on a free display with openbox, and waits with a limit. Sourced,
# not run; the sourcing test sets $tmp (the logs go there) and ends $xvfb_pid
# and $wm_pid by their PIDs.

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
