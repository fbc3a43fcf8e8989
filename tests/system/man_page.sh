#!/usr/bin/env bash
# The manual page and `velmora --help` name the same options, and the page has every section a
# reader looks for. The page is read as man shows it, so a typing slip in its markup shows too.
#   man_page.sh path/to/velmora path/to/velmora.1
set -uo pipefail
velmora=$1
page=$2
if ! command -v man >/dev/null; then
    echo "SKIP: man is not installed (Debian package man-db)"
    exit 77
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$velmora" --help >"$work/help" || fail "velmora --help failed"
# man's warnings about the markup go to stderr.
LC_ALL=C MANWIDTH=100 man --warnings -7 -l "$page" 2>"$work/warnings" | col -bx >"$work/page"
[ -s "$work/page" ] || fail "man shows nothing of $page"
[ -s "$work/warnings" ] && fail "man warns about the markup: $(cat "$work/warnings")"

# The options of the help: its lines after "Options:", the first column ("-h, --help").
sed -n '/^Options:/,/^Arguments:/p' "$work/help" | grep -E '^ +-' | sed -E 's/^ +//; s/  .*//' |
    grep -oE '(^|[ ,])--?[a-z][a-z-]*' | tr -d ' ,' | sort -u >"$work/help-options"
# The page's: the tags of its OPTIONS section, indented once ("       -h, --help").
sed -n '/^OPTIONS$/,/^[A-Z]/p' "$work/page" | grep -E '^ {7}-' | sed -E 's/^ +//; s/  .*//' |
    grep -oE '(^|[ ,])--?[a-z][a-z-]*' | tr -d ' ,' | sort -u >"$work/page-options"
[ -s "$work/help-options" ] || fail "found no options in the help: $(cat "$work/help")"
if ! diff -u --label help "$work/help-options" --label "man page" "$work/page-options" >"$work/diff"; then
    fail "the help and the man page name different options:
$(cat "$work/diff")"
fi
# The reading file argument: the help has one argument, the page one tag that is no option.
help_arguments=$(sed -n '/^Arguments:/,$p' "$work/help" | grep -cE '^ +[^ -]')
page_arguments=$(sed -n '/^OPTIONS$/,/^[A-Z]/p' "$work/page" | grep -cE '^ {7}[^ -]')
[ "$help_arguments" -eq "$page_arguments" ] ||
    fail "the help takes $help_arguments arguments, the man page describes $page_arguments"

for section in NAME SYNOPSIS DESCRIPTION OPTIONS FILES "EXIT STATUS" EXAMPLES; do
    grep -qx "$section" "$work/page" || fail "the man page has no $section section"
done
# The files a user looks for, and the one example the command line is known for.
for text in journal.sqlite Velmora.ini .vlm "velmora --export-pdf"; do
    grep -qF -- "$text" "$work/page" || fail "the man page does not mention $text"
done

[ "$failures" -eq 0 ] || exit 1
echo "PASS: the man page names the options of --help: $(tr '\n' ' ' <"$work/help-options")"
