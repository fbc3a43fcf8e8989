#!/usr/bin/env bash
# Installs the build into a temporary prefix and checks that every file lies where the desktop
# looks for it, and that the files agree with each other (the entry's icon, program and file type
# are the ones installed):
#   install_layout.sh CMAKE BUILD_DIR APP_ID ICON_SIZE...
set -euo pipefail
cmake=$1
build=$2
id=$3
shift 3
sizes=("$@")
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }

"$cmake" --install "$build" --prefix "$prefix" >/dev/null || fail "cmake --install failed"
share="$prefix/share"

[ -x "$prefix/bin/velmora" ] || fail "no program at bin/velmora"

entry="$share/applications/$id.desktop"
[ -f "$entry" ] || fail "no desktop entry at share/applications/$id.desktop"
key() { sed -n "s/^$1=//p" "$entry"; }
[ "$(key Exec)" = "velmora %f" ] || fail "the entry starts '$(key Exec)', not 'velmora %f'"
[ "$(key Icon)" = "$id" ] || fail "the entry's icon is '$(key Icon)', not the installed '$id'"
mime=$(key MimeType)
mime=${mime%;}
[ -n "$mime" ] || fail "the entry names no file type"

# Every icon size, each PNG as large as its folder says (width and height from the PNG header).
for size in "${sizes[@]}"; do
    png="$share/icons/hicolor/${size}x${size}/apps/$id.png"
    [ -f "$png" ] || fail "no icon at share/icons/hicolor/${size}x${size}/apps/$id.png"
    read -r w1 w2 w3 w4 h1 h2 h3 h4 < <(od -An -tu1 -j16 -N8 "$png")
    width=$(( (w1 << 24) | (w2 << 16) | (w3 << 8) | w4 ))
    height=$(( (h1 << 24) | (h2 << 16) | (h3 << 8) | h4 ))
    [ "$width" -eq "$size" ] && [ "$height" -eq "$size" ] ||
        fail "the ${size}x${size} icon is ${width}x${height}"
done
svg="$share/icons/hicolor/scalable/apps/$id.svg"
[ -f "$svg" ] || fail "no scalable icon at share/icons/hicolor/scalable/apps/$id.svg"
grep -q '<svg' "$svg" || fail "the scalable icon is no SVG"

metainfo="$share/metainfo/$id.metainfo.xml"
[ -f "$metainfo" ] || fail "no metainfo at share/metainfo/$id.metainfo.xml"
grep -q "<id>$id</id>" "$metainfo" || fail "the metainfo's id is not $id"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
    fail "the metainfo does not launch $id.desktop"
grep -q "<mediatype>$mime</mediatype>" "$metainfo" || fail "the metainfo does not provide $mime"

types="$share/mime/packages/$id.xml"
[ -f "$types" ] || fail "no file type at share/mime/packages/$id.xml"
grep -q "<mime-type type=\"$mime\">" "$types" || fail "the file type package does not define $mime"

# The type database built from the package, as the system's is after installation, knows the
# reading files by their lower-case extension only.
if command -v update-mime-database >/dev/null; then
    update-mime-database "$share/mime" || fail "update-mime-database refused the package"
    [ -f "$share/mime/${mime}.xml" ] || fail "update-mime-database made no entry for $mime"
    grep -qx "50:$mime:\*\.vlm:cs" "$share/mime/globs2" ||
        fail "the type database has no case-sensitive *.vlm for $mime: $(cat "$share/mime/globs2")"
else
    echo "note: update-mime-database (shared-mime-info) is not installed; the type database was not built"
fi
echo "PASS: install layout under $prefix"
