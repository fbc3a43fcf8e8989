#!/usr/bin/env bash
# One copy of the program at a time, with two real processes on a real X server:
# - a second start without a file shows "Application is already running" and ends, leaving the
#   first copy as it was;
# - a second start with a reading file (as a double click in a file manager starts it), from
#   another working folder and with a relative name, ends at once with status 0 and no window of
#   its own, and the first copy opens the reading in place of its details form;
# - after the first copy is killed with SIGKILL (leaving its lock file and its socket behind) a new
#   start with a file is not blocked: it opens the file itself, and takes the next file handed over;
# - a start with a file that comes while the running copy holds the lock but is not on the screen
#   yet (it listens only once its first window is painted) waits for it and hands the file over.
# What the opened reading shows is read through the accessibility test; here the windows are told
# apart by their ids (the form and the result window share their caption).
#   single_instance.sh path/to/velmora
set -euo pipefail
velmora=$(realpath "$1")
work=$(mktemp -d)
trap 'kill -9 $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT
export XDG_RUNTIME_DIR="$work/runtime" XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data"
mkdir -m 700 "$XDG_RUNTIME_DIR"
export QT_QPA_PLATFORM=xcb
caption='^Velmora v1\.45$'

fail() { echo "FAIL: $*" >&2; exit 1; }

# Waits until a window whose title matches appears (other than the ids given); prints its id.
wait_window() {
    local pattern=$1
    shift
    for _ in $(seq 300); do
        local id
        id=$(xdotool search --onlyvisible --name "$pattern" 2>/dev/null | grep -vxF -e 0 "${@/#/-e}" | head -n 1) || true
        if [ -n "$id" ]; then echo "$id"; return 0; fi
        sleep 0.1
    done
    return 1
}

# Waits, at most 30 s (a loaded machine running the sanitizer build is slow), until a process of this script has ended; sets status to its status.
wait_end() {
    local pid=$1
    for _ in $(seq 300); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
    kill -0 "$pid" 2>/dev/null && return 1
    status=0
    wait "$pid" || status=$?
}

# Waits, at most 60 s, until one window alone has the title and keeps it for a second; prints its id.
settled_window() {
    local last='' same=0
    for _ in $(seq 300); do
        local ids
        ids=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | grep -vxF 0) || true
        if [ -n "$ids" ] && [ "$(printf '%s\n' "$ids" | wc -l)" -eq 1 ] && [ "$ids" = "$last" ]; then
            same=$((same + 1))
            [ "$same" -ge 5 ] && { echo "$ids"; return 0; }
        else
            same=0
        fi
        last=$ids
        sleep 0.2
    done
    return 1
}

visible() { xdotool search --onlyvisible --name "$1" 2>/dev/null | grep -cxF "$2" || true; }

# Two saved readings (Bea, 2 June 1985; Ann Lee, 5 March 1980), in a folder of their own.
mkdir "$work/my readings" "$work/elsewhere"
printf 'Cfb\r\n3\r\nKvof\r\n2:96\r\n' >"$work/my readings/bea.vlm"
printf 'Boo!Mff\r\n6\r\nNbsdi\r\n2:91\r\n' >"$work/my readings/ann lee.vlm"

(cd "$work/elsewhere" && exec "$velmora") & first=$!
form=$(wait_window "$caption") || fail "the first copy shows no window"
# The details form's size tells it from the result window, which has the same title.
size_of() { eval "$(xdotool getwindowgeometry --shell "$1")"; echo "${WIDTH}x$HEIGHT"; }
form_size=$(size_of "$form")

# Without a file: the message, and OK ends the second copy.
"$velmora" & second=$!
box=$(wait_window '^Velmora$') || fail "the second copy without a file shows no message"
eval "$(xdotool getwindowgeometry --shell "$box")"
xdotool mousemove $((X + WIDTH / 2)) $((Y + HEIGHT / 2))
xdotool key Return
wait_end "$second" || fail "the second copy is still running after its message"
[ "$status" -eq 0 ] || fail "the second copy without a file ended with status $status"
kill -0 "$first" 2>/dev/null || fail "the first copy ended too"
[ "$(visible "$caption" "$form")" -eq 1 ] || fail "the first copy's form changed after the message"

# With a file, named relative to a working folder the first copy does not share.
(cd "$work/my readings" && exec "$velmora" bea.vlm) & second=$!
wait_end "$second" || fail "the second copy with a file is still running"
[ "$status" -eq 0 ] || fail "the second copy with a file ended with status $status"
result=$(wait_window "$caption" "$form") || fail "the first copy opened no reading for the file handed over"
for _ in $(seq 50); do [ "$(visible "$caption" "$form")" -eq 0 ] && break; sleep 0.1; done
[ "$(visible "$caption" "$form")" -eq 0 ] || fail "the details form is still open beside the reading"
xdotool search --onlyvisible --name '^Velmora$' >/dev/null 2>&1 && fail "a message appeared for the file handed over"
kill -0 "$first" 2>/dev/null || fail "the first copy ended after the file was handed over"

# Killed, the first copy leaves its lock and its socket behind; they must not block the next start.
kill -9 "$first"
wait "$first" 2>/dev/null || true
[ -e "$XDG_RUNTIME_DIR/velmora.lock" ] || fail "a killed copy should have left its lock file behind"
[ -S "$XDG_RUNTIME_DIR/velmora.socket" ] || fail "a killed copy should have left its socket behind"
"$velmora" "$work/my readings/ann lee.vlm" & third=$!
# A start with a file shows the details form for a moment before the reading replaces it, under
# the same title: the reading's window is the one left alone on the screen for a second.
reading=$(settled_window "$caption") || fail "a start with a file after SIGKILL shows no window"
kill -0 "$third" 2>/dev/null || fail "a start with a file after SIGKILL ended (it handed the file to a dead copy?)"
xdotool search --onlyvisible --name '^Velmora$' >/dev/null 2>&1 && fail "a new start after SIGKILL still finds a copy running"
# And that copy now takes files handed over: the second copy ends quietly, the first stays.
"$velmora" "$work/my readings/bea.vlm" & fourth=$!
wait_end "$fourth" || fail "a start handing over to the new copy is still running"
[ "$status" -eq 0 ] || fail "a start handing over to the new copy ended with status $status"
kill -0 "$third" 2>/dev/null || fail "the new copy ended after a file was handed over"
[ "$(visible "$caption" "$reading")" -eq 1 ] || fail "the new copy's result window closed"
kill "$third"
wait "$third" 2>/dev/null || true

# A new runtime folder, so that no socket is there before the copy below listens. The copy is
# stopped (SIGSTOP) as soon as its lock file is there; when its socket is not there yet, it holds the
# lock without listening, and the start with a file surely comes in between.
export XDG_RUNTIME_DIR="$work/runtime-early"
mkdir -m 700 "$XDG_RUNTIME_DIR"
lock="$XDG_RUNTIME_DIR/velmora.lock"
socket="$XDG_RUNTIME_DIR/velmora.socket"
between=no
for _ in $(seq 10); do
    "$velmora" & early=$!
    for _ in $(seq 3000); do [ -e "$lock" ] && break; sleep 0.01; done
    kill -STOP "$early"
    if [ -e "$lock" ] && [ ! -e "$socket" ]; then
        between=yes
        break
    fi
    kill -CONT "$early"
    kill "$early"
    wait "$early" 2>/dev/null || true
    rm -f "$lock" "$socket"
done
[ "$between" = yes ] || fail "no start was caught holding its lock before it listened, in 10 tries"
"$velmora" "$work/my readings/ann lee.vlm" & late=$!
sleep 0.5
kill -0 "$late" 2>/dev/null || fail "a start with a file gave up while the running copy did not listen yet"
kill -CONT "$early"
wait_end "$late" || fail "a start with a file is still running after the running copy came to the screen"
[ "$status" -eq 0 ] || fail "a start with a file, handed over once the running copy listened, ended with status $status"
reading=$(settled_window "$caption") || fail "the running copy shows no window after the file was handed over"
[ "$(size_of "$reading")" != "$form_size" ] || fail "the running copy still shows its details form, not the reading handed over"
xdotool search --onlyvisible --name '^Velmora$' >/dev/null 2>&1 && fail "a message appeared for the file handed over"
kill "$early"
echo "PASS: single instance, a file handed over, a start after SIGKILL, and a start before the first listens"
