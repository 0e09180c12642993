# Sourced by the checks that run Solvara on a virtual screen of their own: the session they
# start it in. Every process started here is ended by session_end, by its id.
#   session_x_server RUNTIME   Xvfb on a free display; sets session_display and session_xvfb
#   session_desktop RUNTIME    on that display, a session bus with the accessibility bus and
#                              a window manager (exports DISPLAY and DBUS_SESSION_BUS_ADDRESS)
# shellcheck shell=bash
session_pids=()

session_x_server() {
    # Xvfb picks a free display itself and writes its number once it accepts clients.
    # shellcheck disable=SC2086 # solvara_xvfb_args (common.sh) holds several arguments
    Xvfb -displayfd 3 $solvara_xvfb_args 3>"$1/display" >"$1/xvfb.log" 2>&1 &
    session_xvfb=$!
    session_pids+=("$session_xvfb")
    wait_for_nonempty_file "$1/display" 60 || { echo "Xvfb did not start" >&2; exit 1; }
    session_display=:$(cat "$1/display")
}

session_desktop() {
    export DISPLAY=$session_display
    dbus-daemon --session --nofork --nopidfile --print-address=3 3>"$1/bus" \
        >"$1/dbus.log" 2>&1 & session_pids+=($!)
    wait_for_nonempty_file "$1/bus" 60 || { echo "dbus-daemon did not start" >&2; exit 1; }
    DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$1/bus")
    export DBUS_SESSION_BUS_ADDRESS
    /usr/libexec/at-spi-bus-launcher --launch-immediately >"$1/atspi.log" 2>&1 & session_pids+=($!)
    openbox --sm-disable >"$1/openbox.log" 2>&1 & session_pids+=($!)
}

# session_end: ends what the session started (called from the scripts' exit trap).
session_end() {
    [ ${#session_pids[@]} -eq 0 ] || kill "${session_pids[@]}" 2>/dev/null || true
    wait 2>/dev/null || true
}
