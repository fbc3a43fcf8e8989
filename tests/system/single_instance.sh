#!/usr/bin/env bash
# A second start of the program while one copy runs shows "Application is already running" and
# ends, leaving the first copy as it was; after the first copy is killed with SIGKILL (so it leaves
# its lock file behind) a new start succeeds. Runs the real program on a real X server:
#   single_instance.sh path/to/velmora
set -euo pipefail
velmora=$1
work=$(mktemp -d)
trap 'kill -9 $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT
export XDG_RUNTIME_DIR="$work/runtime" XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data"
mkdir -m 700 "$XDG_RUNTIME_DIR"
export QT_QPA_PLATFORM=xcb

fail() { echo "FAIL: $*" >&2; exit 1; }

# Waits until a window whose title matches appears; prints its id.
wait_window() {
    local pattern=$1
    for _ in $(seq 100); do
        local id
        id=$(xdotool search --onlyvisible --name "$pattern" 2>/dev/null | head -n 1) || true
        if [ -n "$id" ]; then echo "$id"; return 0; fi
        sleep 0.1
    done
    return 1
}

"$velmora" & first=$!
wait_window '^Velmora v1\.45$' >/dev/null || fail "the first copy shows no window"

# The second copy is started with a saved reading (Bea, 2 June 1985), as a double click in a file
# manager starts it: the single-instance test comes first, so it opens nothing.
printf 'Cfb\r\n3\r\nKvof\r\n2:96\r\n' >"$work/saved.vlm"
"$velmora" "$work/saved.vlm" & second=$!
box=$(wait_window '^Velmora$') || fail "the second copy shows no message"
# The message box is the only window the second copy has; its text is read through the
# accessibility test, here it is enough that OK ends the copy.
eval "$(xdotool getwindowgeometry --shell "$box")"
xdotool mousemove $((X + WIDTH / 2)) $((Y + HEIGHT / 2))
xdotool key Return
for _ in $(seq 50); do kill -0 "$second" 2>/dev/null || break; sleep 0.1; done
kill -0 "$second" 2>/dev/null && fail "the second copy is still running after its message"
wait "$second" || fail "the second copy ended with an error"
kill -0 "$first" 2>/dev/null || fail "the first copy ended too"
[ "$(xdotool search --onlyvisible --name '^Velmora v1\.45$' | wc -l)" -eq 1 ] || fail "the first copy's window changed"

kill -9 "$first"
wait "$first" 2>/dev/null || true
[ -e "$XDG_RUNTIME_DIR/velmora.lock" ] || fail "a killed copy should have left its lock file behind"
"$velmora" & third=$!
wait_window '^Velmora v1\.45$' >/dev/null || fail "a new start after SIGKILL shows no form"
xdotool search --onlyvisible --name '^Velmora$' >/dev/null 2>&1 && fail "a new start after SIGKILL still finds a copy running"
kill "$third"
echo "PASS: single instance"
