# Sourced: monitors_start LOG LAYOUT... starts a private Xorg server with
# the dummy video driver whose outputs are laid out as LAYOUT gives them,
# one WxH+X+Y per monitor, the first the primary at +0+0; Wine then reports
# one monitor per output. Xorg writes its log to LOG (when empty, to a
# temporary file, removed). Sets monitors_display (":N", the number Xorg
# chose) and monitors_pid. Xvfb cannot serve here: it has one monitor, and
# Xinerama's several keep GL clients from working.
monitors_start() {
  local log=$1 dir width=0 height=0 spec size pos i
  local -a w h x y
  shift
  for spec in "$@"; do
    size=${spec%%+*} pos=${spec#*+}
    w+=("${size%x*}") h+=("${size#*x}") x+=("${pos%+*}") y+=("${pos#*+}")
  done
  for i in "${!w[@]}"; do
    ((x[i] + w[i] > width)) && width=$((x[i] + w[i]))
    ((y[i] + h[i] > height)) && height=$((y[i] + h[i]))
  done
  dir=$(mktemp -d)
  mkdir "$dir/conf.d"
  cat >"$dir/xorg.conf" <<CONF
Section "ServerFlags"
    Option "AutoAddDevices" "false"
    Option "AutoEnableDevices" "false"
    Option "DontVTSwitch" "true"
EndSection
Section "Device"
    Identifier "dummy"
    Driver "dummy"
    VideoRam $(((width * height * 4 + 1023) / 1024 + 1024))
EndSection
Section "Screen"
    Identifier "screen"
    Device "dummy"
    DefaultDepth 24
    SubSection "Display"
        Depth 24
        Virtual $width $height
    EndSubSection
EndSection
CONF
  mkfifo "$dir/fd"
  Xorg -noreset -nolisten tcp -config "$dir/xorg.conf" -configdir "$dir/conf.d" -logfile "${log:-$dir/xorg.log}" \
    -displayfd 3 3>"$dir/fd" >/dev/null 2>&1 &
  monitors_pid=$!
  read -r monitors_display <"$dir/fd"
  monitors_display=":$monitors_display"
  rm -rf "$dir"
  for i in "${!w[@]}"; do
    monitors_output "DUMMY$i" "${w[i]}" "${h[i]}" "${x[i]}" "${y[i]}" || return 1
  done
  # A full query of the screen's resources makes the server probe its
  # outputs again: Wine asks only for the current ones, which would still
  # hold the layout before the outputs were set.
  DISPLAY=$monitors_display xrandr >/dev/null
}

# monitors_output OUTPUT W H X Y: a mode of that size on the output, placed
# at X,Y. The dummy driver takes any timings: these give 60 frames a second.
monitors_output() {
  local name="kestrune-$2x$3" htotal=$(($2 + 160)) vtotal=$(($3 + 30))
  DISPLAY=$monitors_display xrandr --newmode "$name" $((htotal * vtotal * 60 / 1000))e-3 \
    "$2" $(($2 + 16)) $(($2 + 96)) "$htotal" "$3" $(($3 + 3)) $(($3 + 9)) "$vtotal" 2>/dev/null
  DISPLAY=$monitors_display xrandr --addmode "$1" "$name" &&
    DISPLAY=$monitors_display xrandr --output "$1" --mode "$name" --pos "$4x$5" $([ "$1" = DUMMY0 ] && echo --primary)
}
