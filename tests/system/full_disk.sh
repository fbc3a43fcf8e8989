#!/usr/bin/env bash
# The PDF export on a full disk, on the built program: velmora --export-pdf over an earlier PDF on
# a small tmpfs filled to 0, 8 and 300 KB free (the PDF needs several hundred KB). Each export
# must say one line naming the file and the system's reason, exit 1, leave the earlier PDF byte
# for byte and leave no temporary file behind. With room again, the export replaces the file.
# Mounting needs root; as another user, or where mount is refused, the test is skipped.
#   full_disk.sh path/to/velmora
set -uo pipefail
velmora=$1
[ "$(id -u)" -eq 0 ] || { echo "SKIP: mounting a small tmpfs needs root"; exit 77; }
command -v python3 >/dev/null || { echo "SKIP: python3 is not installed"; exit 77; }
work=$(mktemp -d)
disk="$work/disk"
mkdir "$disk"
trap 'umount "$disk" 2>/dev/null; rm -rf "$work"' EXIT
export XDG_RUNTIME_DIR="$work/runtime" XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data"
mkdir -m 700 "$XDG_RUNTIME_DIR"
mount -t tmpfs -o size=2M,mode=755 tmpfs "$disk" || { echo "SKIP: a tmpfs could not be mounted here"; exit 77; }

failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

# Ann Lee, 5 March 1980, as Save writes a reading file (each byte raised by one, CR LF after each
# line). The reading lives outside the small disk.
reading="$work/ann.vlm"
python3 - "$reading" <<'PY'
import sys
with open(sys.argv[1], "wb") as out:
    for text in ["Ann Lee", "5", "March", "1980"]:
        out.write(bytes(b + 1 for b in text.encode("cp1252")) + b"\r\n")
PY

free_kb() { echo $(($(stat -f -c '%a * %S' "$disk") / 1024)); }

# fill_to KB: a filler file takes all but KB of the disk's free space.
fill_to() {
    rm -f "$disk/filler"
    local bytes=$(($(stat -f -c '%a * %S' "$disk") - $1 * 1024))
    head -c "$bytes" /dev/zero >"$disk/filler"
}

pdf="$disk/ann.pdf"
# The earlier PDF: 100 KB that must survive every failed export unchanged.
head -c 102400 /dev/urandom >"$pdf"
chmod 640 "$pdf"
before=$(sha256sum <"$pdf")

for kb in 0 8 300; do
    fill_to "$kb"
    [ "$(free_kb)" -eq "$kb" ] || { fail "$kb KB: the disk has $(free_kb) KB free after filling"; continue; }
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM timeout 60 "$velmora" --export-pdf "$pdf" "$reading" \
        >"$work/out" 2>"$work/err"
    status=$?
    err=$(cat "$work/err")
    [ "$status" -eq 1 ] || fail "$kb KB free: status $status, not 1"
    [ "$err" = "velmora: $pdf: No space left on device" ] || fail "$kb KB free: stderr: '$err'"
    [ "$(sha256sum <"$pdf")" = "$before" ] || fail "$kb KB free: the earlier PDF changed ($(stat -c %s "$pdf") bytes now)"
    left=$(ls -A "$disk" | grep -vx -e ann.pdf -e filler)
    [ -z "$left" ] || fail "$kb KB free: left behind: $left"
done

# With room again the same export replaces the earlier PDF, keeping its mode.
rm -f "$disk/filler"
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM timeout 60 "$velmora" --export-pdf "$pdf" "$reading" \
    >"$work/out" 2>"$work/err"
status=$?
[ "$status" -eq 0 ] || fail "with room: status $status ($(cat "$work/err"))"
[ "$(head -c 5 "$pdf")" = "%PDF-" ] || fail "with room: the PDF was not written"
[ "$(stat -c %a "$pdf")" = 640 ] || fail "with room: the PDF's mode became $(stat -c %a "$pdf")"

if [ "$failures" -ne 0 ]; then
    echo "FAIL: $failures check(s) of the PDF export on a full disk failed" >&2
    exit 1
fi
echo "PASS: PDF export on a full disk (0, 8 and 300 KB free)"
