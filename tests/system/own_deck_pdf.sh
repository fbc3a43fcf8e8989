#!/usr/bin/env bash
# A reader's own cards and own deck on the command line, on the built program without a display:
#   velmora --export-pdf OUT.pdf READING.vlm --deck ID --cards "C1,...,C9"
# The PDF carries the given cards in positions 1 to 9 and only the chosen deck's pictures, Strength
# found by its name in a deck of the older order (file 08 Justice, 11 Strength). Wrong card lists
# and unknown decks are refused with status 2 before anything is written. A damaged deck (a card
# missing, a link out of its folder, a picture claiming 60,000 pixels a side) still gives the PDF,
# status 0, with what it left out on stderr, and nothing outside the deck is opened.
#   own_deck_pdf.sh path/to/velmora
set -uo pipefail
velmora=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
chmod 755 "$work"
export XDG_RUNTIME_DIR="$work/runtime" XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data"
export XDG_DATA_DIRS="$work/no-system-decks"
mkdir -m 700 "$XDG_RUNTIME_DIR"
for tool in pdftotext pdfimages convert python3; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done

failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

export_pdf() {
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM timeout 60 "$velmora" "$@" >"$work/out" 2>"$work/err"
    status=$?
    err=$(cat "$work/err")
}

# Ann Lee, 5 March 1980, as Save writes a reading file.
reading="$work/ann.vlm"
python3 - "$reading" <<'PY'
import sys
with open(sys.argv[1], "wb") as out:
    for text in ["Ann Lee", "5", "March", "1980"]:
        out.write(bytes(b + 1 for b in text.encode("cp1252")) + b"\r\n")
PY

# A deck of plain-colour pictures in the older order. Picture n (0 to 77: the Major Arcana by
# their file numbers, then the suits' ranks) has a colour of its own, written in colours.txt as
# "relative-path r g b".
deck="$XDG_DATA_HOME/tarot/decks/older-order"
python3 - "$deck" <<'PY'
import os, sys
deck = sys.argv[1]
majors = ["The Fool", "The Magician", "The High Priestess", "The Empress", "The Emperor",
          "The Hierophant", "The Lovers", "The Chariot", "Justice", "The Hermit", "Wheel of Fortune",
          "Strength", "The Hanged Man", "Death", "Temperance", "The Devil", "The Tower", "The Star",
          "The Moon", "The Sun", "Judgement", "The World"]
suits = ["wands", "cups", "swords", "pentacles"]
ranks = ["ace", "two", "three", "four", "five", "six", "seven", "eight", "nine", "ten", "page",
         "knight", "queen", "king"]
os.makedirs(deck + "/names", exist_ok=True)
with open(deck + "/deck.toml", "w") as out:
    out.write('[deck]\nid = "older-order"\nname = "Older Order"\naspect_ratio = 0.57\n')
with open(deck + "/names/en.toml", "w") as out:
    out.write("[major_arcana]\n")
    for number, name in enumerate(majors):
        out.write(f'"{number:02d}" = "{name}"\n')
files = [f"h100/major_arcana/{n:02d}.png" for n in range(22)]
files += [f"h100/minor_arcana/{suit}/{rank}.png" for suit in suits for rank in ranks]
with open(deck + "/colours.txt", "w") as out:
    for n, path in enumerate(files):
        # Colours far apart: every channel a step of 51 apart from its neighbours.
        out.write(f"{path} {51 * (n % 6)} {51 * (n // 6 % 6)} {51 * (n // 36 % 6) + 25}\n")
PY
while read -r path r g b; do
    mkdir -p "$(dirname "$deck/$path")"
    convert -size 57x100 "xc:rgb($r,$g,$b)" "$deck/$path" || fail "convert $path"
done <"$deck/colours.txt"
mv "$deck/colours.txt" "$work/colours.txt"

# pictures PDF: each picture of the PDF in order, "mean-r mean-g mean-b spread" (0 to 255).
pictures() {
    rm -rf "$work/images"
    mkdir "$work/images"
    pdfimages -png "$1" "$work/images/p"
    for image in "$work/images"/p-*.png; do
        convert "$image" -colorspace sRGB -format '%[fx:int(255*mean.r+0.5)] %[fx:int(255*mean.g+0.5)] %[fx:int(255*mean.b+0.5)] %[fx:int(255*standard_deviation+0.5)]\n' info:
    done
}

# nearest R G B: the deck file whose colour is nearest, and how far it is.
nearest() {
    awk -v r="$1" -v g="$2" -v b="$3" '{ d = ($2-r)^2 + ($3-g)^2 + ($4-b)^2
        if (best == "" || d < best) { best = d; file = $1 } } END { print file, int(sqrt(best)) }' "$work/colours.txt"
}

# The given cards, positions 1 to 9, in the ways people write them.
cards="strength, JUSTICE, the fool,Judgment, Queen of Swords, ace of cups , The Tower, two of wands, King of Pentacles"
names=("Strength" "Justice" "The Fool" "Judgement" "Queen of Swords" "Ace of Cups" "The Tower" "Two of Wands" "King of Pentacles")
files=("h100/major_arcana/11.png" "h100/major_arcana/08.png" "h100/major_arcana/00.png" "h100/major_arcana/20.png"
    "h100/minor_arcana/swords/queen.png" "h100/minor_arcana/cups/ace.png" "h100/major_arcana/16.png"
    "h100/minor_arcana/wands/two.png" "h100/minor_arcana/pentacles/king.png")
pdf="$work/own.pdf"
export_pdf --export-pdf "$pdf" "$reading" --deck older-order --cards "$cards"
[ "$status" -eq 0 ] && [ -z "$err" ] || fail "own cards and deck: status $status, stderr: $err"

# The spread's text: each position with its card, in order.
pdftotext "$pdf" "$work/text.txt"
python3 - "$work/text.txt" "${names[@]}" <<'PY' || fail "the PDF's spread is not the cards given"
import sys
text = open(sys.argv[1], encoding="utf-8").read()
at = text.find("Position 1:")
for position, name in enumerate(sys.argv[2:], start=1):
    at = text.find(f"Position {position}:", at)
    card = text.find("Card Name:", at)
    if at < 0 or card < 0 or not text[card + len("Card Name:"):].lstrip().startswith(name):
        sys.exit(f"position {position} does not hold {name}")
PY

# Every picture is one of the deck's plain colours; the nine of the spread follow the number cards'
# six, in position order, Strength's being file 11 and Justice's file 08. After them come the three
# Birth & Year Cards and the numerology chart's four.
pictures "$pdf" >"$work/shown.txt"
index=0
while read -r r g b spread; do
    read -r file distance < <(nearest "$r" "$g" "$b")
    [ "$spread" -le 3 ] && [ "$distance" -le 8 ] || fail "picture $index is not one of the deck's ($r $g $b, spread $spread)"
    if [ "$index" -ge 6 ] && [ "$index" -lt 15 ]; then
        [ "$file" = "${files[$((index - 6))]}" ] || fail "position $((index - 5)) shows $file, not ${files[$((index - 6))]}"
    fi
    index=$((index + 1))
done <"$work/shown.txt"
[ "$index" -eq 22 ] || fail "the PDF has $index pictures, not 22"

# Refusals, each before anything is written: status 2, one line naming the fault, the PDF that was
# there kept byte for byte.
cp "$pdf" "$work/kept.pdf"
refused() {
    local pattern=$1
    shift
    export_pdf --export-pdf "$pdf" "$reading" "$@"
    [ "$status" -eq 2 ] || fail "$*: status $status, not 2"
    [ "$(wc -l <"$work/err")" -eq 1 ] && grep -q "^velmora: .*$pattern" <<<"$err" || fail "$*: stderr: $err"
    cmp -s "$pdf" "$work/kept.pdf" || fail "$*: the PDF that was there changed"
}
refused "takes 9 cards.* the list has 8" --cards "Strength,Justice,The Fool,Judgement,The Sun,The Moon,The Star,Death"
refused "takes 9 cards.* the list has 10" --cards "$cards, The Sun"
refused "\"Queen of Stars\" in position 5 is not in the deck" --cards "${cards/Queen of Swords/Queen of Stars}"
refused "The Fool is given twice, in positions 3 and 9" --cards "${cards/King of Pentacles/Fool}"
refused "no deck \"bogus\".*rider-waite-smith, older-order\|no deck \"bogus\".*older-order" --deck bogus
grep -q "older-order" <<<"$err" || fail "an unknown deck: the message does not list the installed decks: $err"
export_pdf "$reading" --cards "$cards"
[ "$status" -eq 2 ] && grep -q "^velmora: --cards gives the spread of a PDF" <<<"$err" ||
    fail "--cards without --export-pdf: status $status, stderr: $err"

# A damaged deck: The Fool's file gone, the Ace of Cups a link to a picture outside the deck, and
# the Tower a PNG claiming 60,000 pixels a side.
damaged="$XDG_DATA_HOME/tarot/decks/damaged"
cp -r "$deck" "$damaged"
rm "$damaged/h100/major_arcana/00.png"
convert -size 57x100 xc:white "$work/outside.png"
ln -sf "$work/outside.png" "$damaged/h100/minor_arcana/cups/ace.png"
python3 - "$damaged/h100/major_arcana/16.png" <<'PY'
import struct, sys, zlib
path = sys.argv[1]
data = bytearray(open(path, "rb").read())
data[16:24] = struct.pack(">II", 60000, 60000)
data[29:33] = struct.pack(">I", zlib.crc32(bytes(data[12:29])))
open(path, "wb").write(data)
PY
trace=()
if command -v strace >/dev/null && strace -f -o /dev/null true 2>/dev/null; then
    # LeakSanitizer cannot run under ptrace: a sanitizer build is traced without it, this once.
    trace=(env "ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
        strace -f -e trace=open,openat,openat2 -o "$work/trace")
fi
rm -f "$pdf"
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM timeout 60 "${trace[@]}" "$velmora" \
    --export-pdf "$pdf" "$reading" --deck damaged --cards "$cards" >"$work/out" 2>"$work/err"
status=$?
err=$(cat "$work/err")
[ "$status" -eq 0 ] || fail "damaged deck: status $status, not 0 ($err)"
[ -s "$pdf" ] || fail "damaged deck: no PDF"
for file in h100/major_arcana/00 h100/minor_arcana/cups/ace.png h100/major_arcana/16.png; do
    grep -qF "$file" <<<"$err" || fail "damaged deck: stderr does not name $file: $err"
done
if [ ${#trace[@]} -gt 0 ]; then
    ! grep -F "$work/outside.png" "$work/trace" | grep -v ENOENT | grep -q . ||
        fail "damaged deck: the picture outside the deck was opened"
fi
# The cards it cannot show are there by name, the others in the deck's pictures.
pdftotext "$pdf" "$work/text.txt"
grep -q "The Tower" "$work/text.txt" || fail "damaged deck: the Tower is missing from the text"
pictures "$pdf" >"$work/shown.txt"
while read -r r g b spread; do
    [ "$spread" -le 3 ] || fail "damaged deck: a picture that is not the deck's ($r $g $b, spread $spread)"
    [ "$r $g $b" != "255 255 255" ] || fail "damaged deck: the picture outside the deck was shown"
done <"$work/shown.txt"

if [ "$failures" -ne 0 ]; then
    echo "FAIL: $failures check(s) of the own deck's PDF failed" >&2
    exit 1
fi
echo "PASS: a PDF of the reader's own cards and deck, its refusals and a damaged deck"
