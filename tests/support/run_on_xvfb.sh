#!/usr/bin/env bash
# Runs a command on an X server of its own: a new Xvfb on a free display and,
# with --wm NAME, that window manager on it (openbox). Both end with the command.
# Usage: run_on_xvfb.sh [--wm openbox] COMMAND [ARGS...]
# Exits 77 (a skipped test for ctest) when Xvfb or the window manager is missing.
set -euo pipefail

wm=""
if [ "${1-}" = "--wm" ]; then
    wm=$2
    shift 2
fi
for program in Xvfb $wm; do
    if ! command -v "$program" >/dev/null; then
        echo "$program is not installed (scripts/test installs it)" >&2
        exit 77
    fi
done

dir=$(mktemp -d)
xvfb_pid=""
wm_pid=""
finish() {
    [ -n "$wm_pid" ] && kill "$wm_pid" 2>/dev/null
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
    wait 2>/dev/null
    rm -rf "$dir"
}
trap finish EXIT

# Xvfb takes the first free display and writes its number when it is ready.
mkfifo "$dir/display"
Xvfb -displayfd 3 -nolisten tcp -screen 0 1280x1024x24 3>"$dir/display" 2>"$dir/xvfb.log" &
xvfb_pid=$!
if ! read -r -t 20 number <"$dir/display" || [ -z "$number" ]; then
    echo "Xvfb did not start:" >&2
    cat "$dir/xvfb.log" >&2
    exit 1
fi
export DISPLAY=":$number"

if [ "$wm" = "openbox" ]; then
    # Openbox runs its --startup command once it manages the screen.
    # Opened for reading and writing, so that the wait cannot block on the open.
    mkfifo "$dir/wm"
    exec 4<>"$dir/wm"
    openbox --sm-disable --startup "sh -c 'echo ready >$dir/wm'" >"$dir/wm.log" 2>&1 &
    wm_pid=$!
    if ! read -r -t 20 -u 4 _; then
        echo "$wm did not start:" >&2
        cat "$dir/wm.log" >&2
        exit 1
    fi
elif [ -n "$wm" ]; then
    echo "unknown window manager: $wm" >&2
    exit 1
fi

"$@"
