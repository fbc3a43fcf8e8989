#!/usr/bin/env python3
"""The journal's copies from the command line, on the built program, read back by Python's own
csv, json and sqlite3 modules: a journal of 100,003 readings (three of them with notes holding
quotes, commas, line breaks, non-Latin text and 20,000 characters) exported as CSV and JSON with
every row and note as the journal holds it, and backed up whole (SQLite's integrity check, every
reading, mode 0600). Refused copies (another ending, a missing folder, the journal itself, and as
root a full or read-only disk) exit 2, say one line, and change nothing.
    journal_copies.py path/to/velmora path/to/make_journal"""
import csv
import json
import os
import sqlite3
import stat
import subprocess
import sys
import tempfile

velmora, make_journal = sys.argv[1], sys.argv[2]
work = tempfile.TemporaryDirectory()
root = work.name
env = dict(os.environ, XDG_RUNTIME_DIR=os.path.join(root, "runtime"), XDG_CONFIG_HOME=os.path.join(root, "config"),
           XDG_DATA_HOME=os.path.join(root, "data"), LC_ALL="C.UTF-8")
# No display: the copies need none.
for name in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"):
    env.pop(name, None)
os.mkdir(env["XDG_RUNTIME_DIR"], 0o700)
journal = os.path.join(env["XDG_DATA_HOME"], "Velmora", "journal.sqlite")
failures = []


def fail(what):
    failures.append(what)
    print("FAIL: " + what, file=sys.stderr)


def run(*arguments):
    done = subprocess.run([velmora, *arguments], env=env, capture_output=True, text=True, timeout=120)
    return done.returncode, done.stdout, done.stderr


def file_bytes(path):
    try:
        with open(path, "rb") as f:
            return f.read()
    except OSError:
        return None


# The journal: made by the program, filled here.
subprocess.run([make_journal, journal], env=env, check=True)
months = ["January", "February", "March", "April", "May", "June", "July", "August", "September", "October",
          "November", "December"]
special = [
    ('Ann "Nan" O\'Brien, Jr.', 'She said "yes", then "no",\r\nthen, after a pause,\n"maybe"; the cards agreed.'),
    ("Ελπίδα Νικολάου", "Ελπίδα — 希望, надежда, أمل, 🌙 and a tab\there."),
    ("Long Note", ('A long note, "quoted", with commas, and a line break\n' * 400)[:20000]),
]
db = sqlite3.connect(journal)
with db:
    db.execute(
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 100000) "
        "INSERT INTO readings (id, kept_at, name, day, month, year, life_path, destiny, note, cards_by_hand) "
        "SELECT i, strftime('%Y-%m-%dT%H:%M:%SZ', '2012-01-01', '+' || i || ' hours'), 'Reader ' || (i % 300), "
        "1 + i % 28, ?, 1950 + i % 50, 1 + i % 9, 1 + i % 7, 'Note ' || i, i % 10 = 0 FROM n", ("March",))
    db.execute("UPDATE readings SET month = CASE id % 3 WHEN 0 THEN 'May' WHEN 1 THEN 'March' ELSE 'December' END")
    for k, (name, note) in enumerate(special):
        db.execute("INSERT INTO readings (id, kept_at, name, day, month, year, life_path, destiny, note, "
                   "cards_by_hand) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                   (100001 + k, "2026-12-1%dT09:00:00Z" % k, name, 3 + k, months[k + 4], 1977 + k, 11, 22, note, k % 2))
    db.execute("INSERT INTO spread_cards SELECT id, p, (id * 7 + p * 11) % 78 FROM readings, "
               "(SELECT 1 AS p UNION SELECT 2 UNION SELECT 3 UNION SELECT 4 UNION SELECT 5 UNION SELECT 6 "
               "UNION SELECT 7 UNION SELECT 8 UNION SELECT 9)")
expected = []
cards_of = {}
for reading_id, position, card in db.execute("SELECT reading_id, position, card FROM spread_cards ORDER BY 1, 2"):
    cards_of.setdefault(reading_id, []).append(card)
for row in db.execute("SELECT id, kept_at, name, day, month, year, life_path, destiny, note, cards_by_hand "
                      "FROM readings ORDER BY kept_at, id"):
    reading_id, kept_at, name, day, month, year, life_path, destiny, note, by_hand = row
    expected.append({"kept_at": kept_at, "name": name,
                     "birth_date": "%04d-%02d-%02d" % (year, months.index(month) + 1, day),
                     "life_path": life_path, "destiny": destiny, "cards": cards_of[reading_id],
                     "drawn": "by hand" if by_hand else "Velmora", "note": note})
db.close()
if len(expected) != 100003:
    fail("the journal holds %d readings, not 100,003" % len(expected))
journal_before = file_bytes(journal)


def check_cards(rows, where):
    """The cards by name: one name for each card of the journal, 78 names in all, The Fool for 0."""
    names = {}
    for row, want in zip(rows, expected):
        if len(row) != 9:
            fail("%s: %d cards in the reading of %s" % (where, len(row), want["kept_at"]))
            return
        for name, card in zip(row, want["cards"]):
            if names.setdefault(card, name) != name:
                fail("%s: card %d is named both %r and %r" % (where, card, names[card], name))
                return
    if len(set(names.values())) != 78 or names.get(0) != "The Fool":
        fail("%s: the cards are not named one name each (%d names; card 0 %r)"
             % (where, len(set(names.values())), names.get(0)))


# CSV: RFC 4180 in UTF-8, read back as a spreadsheet would.
csv_file = os.path.join(root, "readings.csv")
status, out, err = run("--export-journal", csv_file)
if status != 0 or err or "100003 readings exported" not in out:
    fail("--export-journal CSV: status %d, stdout %r, stderr %r" % (status, out, err))
raw = file_bytes(csv_file) or b""
if raw.startswith(b"\xef\xbb\xbf") or b"\r\n" not in raw[:200]:
    fail("the CSV is not plain UTF-8 with CR LF after each record: %r" % raw[:200])
if stat.S_IMODE(os.stat(csv_file).st_mode) != 0o600:
    fail("the CSV's mode is %o, not 600" % stat.S_IMODE(os.stat(csv_file).st_mode))
with open(csv_file, newline="", encoding="utf-8") as f:
    records = list(csv.reader(f, strict=True))
header = ["Kept", "Name", "Birth Date", "Life Path", "Destiny"] + ["Card %d" % n for n in range(1, 10)] + \
    ["Drawn", "Note"]
if not records or records[0] != header:
    fail("the CSV's header is %r" % (records[:1],))
rows = records[1:]
if len(rows) != len(expected):
    fail("the CSV holds %d readings, not %d" % (len(rows), len(expected)))
for row, want in zip(rows, expected):
    got = row[:5] + row[14:]
    wanted = [want["kept_at"], want["name"], want["birth_date"], str(want["life_path"]), str(want["destiny"]),
              want["drawn"], want["note"]]
    if got != wanted:
        fail("the CSV's row of %s is %r, not %r" % (want["kept_at"], got[:6] + [got[6][:80]],
                                                    wanted[:6] + [wanted[6][:80]]))
        break
check_cards([row[5:14] for row in rows], "CSV")

# JSON: an array of objects with the eight keys.
json_file = os.path.join(root, "readings.JSON")
status, out, err = run("--export-journal", json_file)
if status != 0 or err:
    fail("--export-journal JSON: status %d, stdout %r, stderr %r" % (status, out, err))
with open(json_file, encoding="utf-8") as f:
    objects = json.load(f)
if not isinstance(objects, list) or len(objects) != len(expected):
    fail("the JSON is not an array of %d readings" % len(expected))
    objects = []
keys = {"kept_at", "name", "birth_date", "life_path", "destiny", "cards", "drawn", "note"}
for got, want, row in zip(objects, expected, rows):
    if set(got) != keys:
        fail("the JSON's keys are %r" % sorted(got))
        break
    if {k: v for k, v in got.items() if k != "cards"} != {k: v for k, v in want.items() if k != "cards"} \
            or got["cards"] != row[5:14]:
        fail("the JSON's reading of %s differs: %r" % (want["kept_at"], {k: str(v)[:60] for k, v in got.items()}))
        break
check_cards([o["cards"] for o in objects], "JSON")

# The backup: whole, consistent, private.
backup = os.path.join(root, "journal backup.sqlite")
status, out, err = run("--backup-journal", backup)
if status != 0 or err:
    fail("--backup-journal: status %d, stdout %r, stderr %r" % (status, out, err))
elif stat.S_IMODE(os.stat(backup).st_mode) != 0o600:
    fail("the backup's mode is %o, not 600" % stat.S_IMODE(os.stat(backup).st_mode))
else:
    copy = sqlite3.connect("file:%s?mode=ro" % backup, uri=True)
    integrity = copy.execute("PRAGMA integrity_check").fetchall()
    copied = copy.execute("SELECT count(*), sum(length(note)), max(length(note)) FROM readings").fetchone()
    notes = [r[0] for r in copy.execute("SELECT note FROM readings WHERE id > 100000 ORDER BY id")]
    copy.close()
    if integrity != [("ok",)]:
        fail("the backup fails SQLite's integrity check: %r" % integrity[:3])
    if copied[0] != 100003 or copied[2] != 20000 or notes != [note for _, note in special]:
        fail("the backup holds %r readings (note lengths %r, %r)" % copied)

# Refusals: status 2, one line on stderr, nothing written or changed.
earlier = os.path.join(root, "earlier.csv")
with open(earlier, "wb") as f:
    f.write(b"an earlier export")


def expect_refusal(what, target, *arguments, says=None, unchanged=()):
    status, out, err = run(*arguments, target)
    if status != 2 or out or err.count("\n") != 1 or not err.startswith("velmora: "):
        fail("%s: status %d, stdout %r, stderr %r" % (what, status, out, err))
    if says and says not in err:
        fail("%s: stderr %r does not say %r" % (what, err, says))
    for path, before in unchanged:
        if file_bytes(path) != before:
            fail("%s: %s changed" % (what, path))


listing = sorted(os.listdir(root))
expect_refusal("another ending", os.path.join(root, "readings.txt"), "--export-journal", says=".csv")
expect_refusal("a missing folder", os.path.join(root, "none", "readings.csv"), "--export-journal")
expect_refusal("a backup into a missing folder", os.path.join(root, "none", "b.sqlite"), "--backup-journal")
expect_refusal("a backup onto the journal", journal, "--backup-journal", says="journal itself",
               unchanged=[(journal, journal_before)])
link = os.path.join(root, "link.sqlite")
os.symlink(journal, link)
expect_refusal("a backup onto a link to the journal", link, "--backup-journal", unchanged=[(journal, journal_before)])
os.remove(link)
expect_refusal("an export onto a folder", os.path.join(root, "runtime"), "--export-journal")
if sorted(os.listdir(root)) != listing:
    fail("refused copies left files behind: %r" % sorted(set(os.listdir(root)) ^ set(listing)))
if file_bytes(journal) != journal_before:
    fail("the copies changed the journal")

# A full disk and a read-only one (a small tmpfs, mounted as root only).
disk = os.path.join(root, "disk")
os.mkdir(disk)
if os.getuid() == 0 and subprocess.run(["mount", "-t", "tmpfs", "-o", "size=4M", "tmpfs", disk]).returncode == 0:
    try:
        target = os.path.join(disk, "readings.csv")
        with open(target, "wb") as f:
            f.write(b"an earlier export")
        expect_refusal("an export onto a full disk", target, "--export-journal", says="No space left",
                       unchanged=[(target, b"an earlier export")])
        expect_refusal("a backup onto a full disk", os.path.join(disk, "b.sqlite"), "--backup-journal")
        subprocess.run(["mount", "-o", "remount,ro", disk], check=True)
        expect_refusal("an export onto a read-only disk", target, "--export-journal", says="Read-only",
                       unchanged=[(target, b"an earlier export")])
        if sorted(os.listdir(disk)) != ["readings.csv"]:
            fail("the small disk holds %r" % sorted(os.listdir(disk)))
    finally:
        subprocess.run(["umount", disk])
else:
    print("the full and read-only disks are left out: mounting a tmpfs needs root")

if failures:
    print("FAIL: %d check(s) of the journal's copies failed" % len(failures), file=sys.stderr)
    sys.exit(1)
print("PASS: 100,003 readings exported to CSV and JSON and backed up, read back intact")
