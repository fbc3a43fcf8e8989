#!/usr/bin/env bash
# --export-pdf from a session whose display is gone (a cron job, an ssh session with a forwarded
# display that closed): DISPLAY or WAYLAND_DISPLAY names a server nobody answers at, possibly with
# QT_QPA_PLATFORM naming its platform as a desktop session sets it. The export shows no window, so
# each time it writes the PDF, says nothing and ends with status 0 (no abort, no wait).
#   export_pdf_stale_display.sh path/to/velmora
set -uo pipefail
velmora=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_RUNTIME_DIR="$work/runtime" XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data"
mkdir -m 700 "$XDG_RUNTIME_DIR"
command -v pdfinfo >/dev/null || { echo "SKIP: pdfinfo is not installed (poppler-utils)"; exit 77; }

# An X display number nothing listens on (no socket, no lock file).
display=77
while [ -e "/tmp/.X11-unix/X$display" ] || [ -e "/tmp/.X$display-lock" ]; do display=$((display + 1)); done

failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

# Ann Lee, 5 March 1980, as Save writes it: each byte raised by one, CR LF after each line.
printf 'Boo!Mff\r\n6\r\nNbsdi\r\n2:91\r\n' >"$work/ann.vlm"

# Each case: the variables of the session, as env takes them.
cases=(
    "DISPLAY=:$display"
    "DISPLAY=:$display QT_QPA_PLATFORM=xcb"
    "WAYLAND_DISPLAY=wl-stale"
    "WAYLAND_DISPLAY=wl-stale QT_QPA_PLATFORM=wayland"
    "DISPLAY=:$display WAYLAND_DISPLAY=wl-stale"
)
n=0
for session in "${cases[@]}"; do
    n=$((n + 1))
    pdf="$work/ann-$n.pdf"
    # shellcheck disable=SC2086 # the case is a list of variables
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM $session timeout 60 \
        "$velmora" --export-pdf "$pdf" "$work/ann.vlm" >"$work/out" 2>"$work/err"
    status=$?
    [ "$status" -eq 0 ] || fail "$session: status $status, not 0 ($(cat "$work/err"))"
    [ ! -s "$work/err" ] && [ ! -s "$work/out" ] || fail "$session: it said: $(cat "$work/out" "$work/err")"
    pdfinfo "$pdf" 2>/dev/null | grep -q '^Title: *Velmora reading for Ann Lee$' || fail "$session: no PDF of the reading"
done

# The display is really gone: showing the reading, which does need it, fails at once.
{ env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY=:$display timeout 20 \
    "$velmora" "$work/ann.vlm" >/dev/null; } 2>/dev/null
status=$?
[ "$status" -ne 0 ] && [ "$status" -ne 124 ] || fail "a window on a stale display: status $status"

if [ "$failures" -ne 0 ]; then
    echo "FAIL: $failures case(s) of the export with a stale display failed" >&2
    exit 1
fi
echo "PASS: the PDF export with a stale display (${#cases[@]} sessions)"
