# Sourced: xvfb_start WxH starts a private Xvfb display of that size at 24
# bits, and sets xvfb_display (":N", the number Xvfb chose) and xvfb_pid.
xvfb_start() {
  local fifo
  fifo=$(mktemp -u)
  mkfifo "$fifo"
  Xvfb -displayfd 3 -screen 0 "$1x24" -nolisten tcp -noreset 3>"$fifo" >/dev/null 2>&1 &
  xvfb_pid=$!
  read -r xvfb_display <"$fifo"
  xvfb_display=":$xvfb_display"
  rm -f "$fifo"
}
