#!/usr/bin/env bash
# Validates one of the files the desktop reads, with the freedesktop tool for it. Exits 77, which
# ctest counts as skipped, when that tool is not installed.
#   validate.sh desktop-entry FILE   desktop-file-validate; any error or warning fails, also the
#                                    errors it still lets pass ("will be fatal in the future")
#   validate.sh metainfo FILE        appstreamcli validate --no-net; errors and warnings fail
set -uo pipefail
kind=$1
file=$2

need() {
    if ! command -v "$1" >/dev/null; then
        echo "SKIP: $1 is not installed (Debian package $2)"
        exit 77
    fi
}

case "$kind" in
desktop-entry)
    need desktop-file-validate desktop-file-utils
    output=$(desktop-file-validate "$file" 2>&1)
    status=$?
    [ -n "$output" ] && echo "$output"
    if [ "$status" -ne 0 ] || grep -qE ': (error|warning):' <<<"$output"; then
        echo "FAIL: $file is not a valid desktop entry"
        exit 1
    fi
    ;;
metainfo)
    need appstreamcli appstream
    if ! appstreamcli validate --no-net "$file"; then
        echo "FAIL: $file is not valid AppStream metainfo"
        exit 1
    fi
    ;;
*)
    echo "validate.sh: unknown kind $kind" >&2
    exit 2
    ;;
esac
echo "PASS: $file"
