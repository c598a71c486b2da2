# Sourced: xvfb_start WxH [LOG] starts a private Xvfb display of that size
# at 24 bits, whose output (its log) goes to LOG, and sets xvfb_display
# (":N", the number Xvfb chose) and xvfb_pid.
xvfb_start() {
  local fifo
  fifo=$(mktemp -u)
  mkfifo "$fifo"
  Xvfb -displayfd 3 -screen 0 "$1x24" -nolisten tcp -noreset 3>"$fifo" >"${2:-/dev/null}" 2>&1 &
  xvfb_pid=$!
  read -r xvfb_display <"$fifo"
  xvfb_display=":$xvfb_display"
  rm -f "$fifo"
}
