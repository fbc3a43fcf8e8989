#!/usr/bin/env bash
# The Debian package, made once by scripts/package and then:
#   - lintian finds no error and no warning in it (overrides in debian/velmora.lintian-overrides);
#   - its program carries no library search path;
#   - it installs with apt-get, and the installed program answers --version and writes a reading
#     as a PDF with the card pictures in it;
#   - the desktop sends reading files to its entry (xdg-mime), the entry's command starts the
#     program with a reading file on an X server, and man finds its page;
#   - apt-get purge leaves none of its files, and the type database forgets the reading files.
# Installing is system-wide, so it runs only as root (CI is root on a throwaway machine), and it
# leaves the machine as it found it: the package, and anything apt brought with it, go again on
# every exit.
#   debian_package.sh SOURCE_DIR [BUILD_DIR]
# BUILD_DIR is the build the test runs in. Configured with the package's settings, as the test
# command configures its normal build, it gives the package its program as it is (scripts/package
# --from), so that the program installed is the one the other tests tried, and nothing is compiled
# twice; configured otherwise, scripts/package builds the package from scratch.
set -uo pipefail
top=$1
built=${2:-}
export LANG=C.UTF-8

if [ "$(id -u)" -ne 0 ]; then
    echo "SKIP: the package test installs velmora system-wide; run it as root (as CI does)"
    exit 77
fi
if dpkg-query -W -f='${db:Status-Status}' velmora 2>/dev/null | grep -q installed; then
    echo "SKIP: velmora is installed on this machine already; the test would remove it"
    exit 77
fi
for tool in lintian readelf man xdg-mime pdfimages; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed (scripts/common.sh lists it)"; exit 77; }
done

work=$(mktemp -d)
chmod 755 "$work"
installed_before="$work/packages-before"
dpkg-query -W -f='${db:Status-Status} ${Package}\n' | awk '$1 == "installed" { print $2 }' | sort >"$installed_before"
cleanup() {
    if dpkg-query -W -f='${db:Status-Status}' velmora 2>/dev/null | grep -q installed; then
        DEBIAN_FRONTEND=noninteractive apt-get purge -y -qq velmora >/dev/null 2>&1
    fi
    # What apt installed for the package and nothing else needs any more.
    local added
    added=$(dpkg-query -W -f='${db:Status-Status} ${Package}\n' | awk '$1 == "installed" { print $2 }' | sort |
        comm -13 "$installed_before" -)
    if [ -n "$added" ]; then
        echo "removing what the package brought: $added"
        # shellcheck disable=SC2086
        DEBIAN_FRONTEND=noninteractive apt-get purge -y -qq $added >/dev/null 2>&1
    fi
    rm -rf "$work"
}
trap cleanup EXIT

failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

from=()
if [ -n "$built" ]; then
    mapfile -t settings < <(cd "$top" && debian/rules --no-print-directory print-build-settings)
    if (cd "$top" && debian/check-built-settings "$built" "${settings[@]}"); then
        from=(--from "$built")
    else
        echo "note: $built is not configured as the package is; the package is built from scratch"
    fi
fi
echo "== making the package (scripts/package ${from[*]})"
deb=$("$top/scripts/package" "${from[@]}" | tail -n 1)
if [ ! -f "$deb" ]; then
    echo "FAIL: scripts/package gave no package: '$deb'"
    exit 1
fi
echo "package: $deb"
dpkg-deb --info "$deb" | sed -n '/Package:/,$p'

echo "== lintian"
# Runs as root here; lintian only reads the package.
if ! lintian --fail-on error,warning --display-info --tag-display-limit 0 "$deb" >"$work/lintian" 2>&1; then
    fail "lintian finds errors or warnings:"
    cat "$work/lintian" >&2
else
    cat "$work/lintian"
fi

echo "== the packaged program's search path"
dpkg-deb -x "$deb" "$work/unpacked"
if readelf -d "$work/unpacked/usr/bin/velmora" | grep -E '\((RUNPATH|RPATH)\)'; then
    fail "the packaged program carries a library search path"
fi

echo "== installing with apt-get"
if ! DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "$deb" >"$work/apt" 2>&1; then
    cat "$work/apt" >&2
    echo "FAIL: apt-get could not install $deb"
    exit 1
fi
# Every file and link the package put in place (its folders apart, which other packages share).
dpkg-query -L velmora | while read -r path; do
    [ -d "$path" ] && [ ! -L "$path" ] || echo "$path"
done >"$work/files"
grep -qx /usr/bin/velmora "$work/files" || fail "the package installs no /usr/bin/velmora"
# The Patterns window's charts: the plugin where the program looks for it (../lib/velmora from its
# own folder), with every library it needs installed by the package's dependencies.
plugin=/usr/lib/velmora/libvelmora_charts.so
if grep -qx "$plugin" "$work/files"; then
    missing=$(ldd "$plugin" | grep 'not found' || true)
    [ -z "$missing" ] || fail "the chart plugin needs libraries the package does not depend on: $missing"
else
    fail "the package installs no chart plugin at $plugin"
fi

# A user of its own, as a fresh desktop session would be.
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_DATA_HOME="$work/home/.local/share"
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -p "$HOME" && mkdir -m 700 "$XDG_RUNTIME_DIR"
velmora() { env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM timeout 60 /usr/bin/velmora "$@"; }

echo "== the installed program"
version=$(dpkg-deb -f "$deb" Version)
answer=$(velmora --version 2>&1)
[ "$answer" = "Velmora ${version%-*}" ] || fail "velmora --version says '$answer', not 'Velmora ${version%-*}'"
# Ann Lee, 5 March 1980, as Save writes it: each byte raised by one, CR LF after each line.
printf '%s\r\n' "Ann Lee" 5 March 1980 | perl -pe 's/([^\r\n])/chr(ord($1) + 1)/ge' >"$work/ann.vlm"
if velmora --export-pdf "$work/ann.pdf" "$work/ann.vlm" >"$work/out" 2>&1; then
    # The pictures of both numbers' three cards, the nine of the spread, the one Birth Card of
    # 5 March 1980 (3 + 5 + 1980 = 1988, 26, 8: Strength), the two Year Cards and the cards of
    # the chart's Heart's Desire, Personality, Birthday and Maturity numbers.
    pictures=$(pdfimages -list "$work/ann.pdf" | tail -n +3 | wc -l)
    [ "$pictures" -eq 22 ] || fail "the installed program's PDF has $pictures card pictures, not 22"
else
    fail "the installed program could not write the PDF: $(cat "$work/out")"
fi

echo "== the desktop"
entry=$(grep -l '^Exec=velmora' /usr/share/applications/*.desktop | head -n 1)
[ -n "$entry" ] || fail "no desktop entry starts velmora"
mime=$(sed -n 's/^MimeType=\([^;]*\);*$/\1/p' "$entry")
default=$(xdg-mime query default "$mime")
[ "$default" = "$(basename "$entry")" ] ||
    fail "xdg-mime sends $mime to '$default', not to $(basename "$entry")"
grep -q ":$mime:\*\.vlm" /usr/share/mime/globs2 || fail "the type database does not know *.vlm as $mime"
# The entry's command, as a file manager runs it for a double-clicked reading file, on an X server:
# the installed program starts and shows its window.
command=$(sed -n 's/^Exec=//p' "$entry")
command=${command/\%f/\"\$1\"}
if command -v xvfb-run >/dev/null && command -v xdotool >/dev/null; then
    xvfb-run -a -s "-screen 0 1280x1024x24" env QT_QPA_PLATFORM=xcb sh -c "
        ( exec $command ) & program=\$!
        for i in \$(seq 100); do
            xdotool search --onlyvisible --name '^Velmora v' >/dev/null 2>&1 && { kill \$program; exit 0; }
            kill -0 \$program 2>/dev/null || exit 1
            sleep 0.1
        done
        kill \$program; exit 1" entry "$work/ann.vlm" >"$work/out" 2>&1 ||
        fail "the desktop entry's command ($command) shows no window: $(cat "$work/out")"
else
    echo "note: xvfb-run or xdotool is missing; the desktop entry was not started"
fi
page=$(man -w velmora 2>&1)
[ "$page" = /usr/share/man/man1/velmora.1.gz ] || fail "man -w velmora finds '$page'"

echo "== purging"
DEBIAN_FRONTEND=noninteractive apt-get purge -y -qq velmora >"$work/apt" 2>&1 || fail "apt-get purge failed: $(cat "$work/apt")"
while read -r path; do
    [ -e "$path" ] || [ -L "$path" ] && fail "left behind after purge: $path"
done <"$work/files"
[ -e /usr/share/doc/velmora ] && fail "left behind after purge: /usr/share/doc/velmora"
grep -q ":$mime:" /usr/share/mime/globs2 && fail "the type database still knows $mime after purge"

[ "$failures" -eq 0 ] || exit 1
echo "PASS: $deb passes lintian, installs, works, and purges clean"
