#!/usr/bin/env bash
# The program's command line, on the built program: --help and --version answer as Qt programs do
# (also without a display), and an unknown option or more than one file gets one line on stderr
# and exit status 2 before any window opens.
#   command_line.sh path/to/velmora
set -uo pipefail
velmora=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_RUNTIME_DIR="$work/runtime" XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data"
mkdir -m 700 "$XDG_RUNTIME_DIR"

failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

# run WHERE ARGS...: runs the program with a time limit; WHERE is "offscreen" or "nodisplay".
run() {
    local where=$1
    shift
    if [ "$where" = offscreen ]; then
        QT_QPA_PLATFORM=offscreen timeout 20 "$velmora" "$@" >"$work/out" 2>"$work/err"
    else
        env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM timeout 20 "$velmora" "$@" >"$work/out" 2>"$work/err"
    fi
    status=$?
    out=$(cat "$work/out")
    err=$(cat "$work/err")
}

expect_help() {
    local where=$1
    shift
    run "$where" "$@"
    [ "$status" -eq 0 ] || fail "$where $*: status $status, not 0 ($err)"
    grep -q '^Usage: .*velmora \[options\] \[file\]$' <<<"$out" || fail "$where $*: no usage line in: $out"
    grep -q -- '--version' <<<"$out" || fail "$where $*: the help does not list --version"
    grep -q 'A saved reading (.vlm) to open' <<<"$out" || fail "$where $*: the help does not explain the file"
    grep -q -- '--export-pdf <pdf>' <<<"$out" || fail "$where $*: the help does not list --export-pdf"
    grep -q -- '--export-journal <file>' <<<"$out" || fail "$where $*: the help does not list --export-journal"
    grep -q -- '--backup-journal <file>' <<<"$out" || fail "$where $*: the help does not list --backup-journal"
    grep -q -- '--cards <cards>' <<<"$out" || fail "$where $*: the help does not list --cards"
    grep -q -- '--deck <id>' <<<"$out" || fail "$where $*: the help does not list --deck"
    [ -z "$err" ] || fail "$where $*: unexpected stderr: $err"
}

expect_version() {
    local where=$1
    shift
    run "$where" "$@"
    [ "$status" -eq 0 ] || fail "$where $*: status $status, not 0"
    [ "$out" = "Velmora 1.45" ] || fail "$where $*: version '$out'"
    [ -z "$err" ] || fail "$where $*: unexpected stderr: $err"
}

# expect_refusal WHERE PATTERN ARGS...: status 2, nothing on stdout, one line on stderr.
expect_refusal() {
    local where=$1 pattern=$2
    shift 2
    run "$where" "$@"
    [ "$status" -eq 2 ] || fail "$where $*: status $status, not 2"
    [ -z "$out" ] || fail "$where $*: unexpected stdout: $out"
    [ "$(wc -l <"$work/err")" -eq 1 ] || fail "$where $*: not one line on stderr: $err"
    grep -q "^velmora: $pattern" <<<"$err" || fail "$where $*: stderr '$err' does not match '$pattern'"
}

expect_help offscreen --help
expect_help offscreen -h
expect_help nodisplay --help
expect_version offscreen --version
expect_version offscreen -v
expect_version nodisplay --version
expect_refusal offscreen "Unknown option 'bogus'\." --bogus
expect_refusal offscreen "Unknown option 'x'\." -x some.vlm
expect_refusal offscreen "one reading file at a time, not 2\." one.vlm two.vlm
expect_refusal nodisplay "Unknown option 'bogus'\." --bogus
expect_refusal nodisplay "--export-pdf needs the PDF to write and a reading file" --export-pdf out.pdf
expect_refusal offscreen "Missing value after '--export-pdf'\." --export-pdf
# The journal's copies take no reading file and run one at a time, with or without a display.
expect_refusal nodisplay "--export-journal takes the file to write and no reading file" --export-journal out.csv one.vlm
expect_refusal offscreen "--backup-journal takes the file to write and no reading file" --backup-journal=b.sqlite one.vlm
expect_refusal nodisplay "--export-journal and --backup-journal are separate tasks" --export-journal out.csv --backup-journal b.sqlite
expect_refusal nodisplay "--export-pdf and --export-journal are separate tasks" --export-pdf out.pdf --export-journal out.csv one.vlm
expect_refusal nodisplay "Missing value after '--backup-journal'\." --backup-journal
expect_refusal offscreen "--cards gives the spread of a PDF" --cards "The Fool"
expect_refusal offscreen "--deck needs the id of an installed deck" --deck ""
# A deck that is not installed ends a window run before any window opens, naming the decks there are.
expect_refusal offscreen "There is no deck \"bogus\"\. The decks installed are: .*rider-waite-smith" --deck bogus

# "--" ends the options: a file whose name starts with a dash is a file, and without a display
# the program then says it has none (status 1), as without any argument.
run nodisplay -- -dash.vlm
[ "$status" -eq 1 ] && grep -q 'no display' <<<"$err" || fail "nodisplay -- -dash.vlm: status $status, stderr: $err"

if [ "$failures" -ne 0 ]; then
    echo "FAIL: $failures check(s) of the command line failed" >&2
    exit 1
fi
echo "PASS: command line"
