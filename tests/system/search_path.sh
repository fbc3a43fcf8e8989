#!/usr/bin/env bash
# The built program carries no library search path (RUNPATH or RPATH) with an empty or relative
# entry: the loader reads an empty entry, or one relative to $ORIGIN's folder or the working
# folder, as a place to load libraries from, so a folder the program is started in could hand it
# a library of its own. Read from the program's dynamic section with readelf. A fixture linked
# with such a path shows the check finds one.
#   search_path.sh path/to/velmora path/to/search_path_fixture
set -uo pipefail
program=$1
fixture=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# bad_entries FILE: prints each empty or relative search path entry of FILE, one a line.
bad_entries() {
    readelf -d "$1" >"$work/dynamic" || { echo "readelf could not read $1"; return; }
    # "(RUNPATH)  Library runpath: [a:b]"; split keeps empty entries, also a leading or trailing one.
    awk '/\((RUNPATH|RPATH)\)/ {
        kind = $2; gsub(/[()]/, "", kind)
        path = $0; sub(/^[^[]*\[/, "", path); sub(/\][^]]*$/, "", path)
        n = split(path, entries, ":")
        if (n == 0) print kind " is empty (the working folder)"
        for (i = 1; i <= n; i++) {
            if (entries[i] == "") print kind " has an empty entry (the working folder)"
            else if (entries[i] !~ /^\//) print kind " has the relative entry " entries[i]
        }
    }' "$work/dynamic"
}

# The fixture's path is ":lib:/usr/lib": an empty entry, a relative one and a proper one.
found=$(bad_entries "$fixture")
if ! grep -q "empty entry" <<<"$found" || ! grep -q "relative entry lib$" <<<"$found" ||
    grep -q /usr/lib <<<"$found"; then
    echo "FAIL: the check reads the fixture's path wrongly: '$found' from"
    readelf -d "$fixture" | grep -E 'RUNPATH|RPATH'
    exit 1
fi
found=$(bad_entries "$program")
if [ -n "$found" ]; then
    echo "FAIL: $program:"
    echo "$found"
    readelf -d "$program" | grep -E 'RUNPATH|RPATH'
    exit 1
fi
echo "PASS: $program has no empty or relative library search path"
