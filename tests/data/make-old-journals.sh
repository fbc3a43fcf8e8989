#!/usr/bin/env bash
# Writes journal-version-1.sqlite to -4 beside this script: journals as earlier versions of
# Velmora left them (version 3 with the search text Velmora gave each reading, before the readings
# said how their cards came in version 4; version 4, whose second reading was entered by hand,
# before the indexes of people and cards of version 5), with the tables of each version, in WAL
# mode, holding three readings with accents and a hyphen in their names and notes. The tests copy
# them and open the copies. Needs the sqlite3 shell.
set -euo pipefail
cd "$(dirname "$0")"

tables="
PRAGMA journal_mode = WAL;
CREATE TABLE readings (id INTEGER PRIMARY KEY, kept_at TEXT NOT NULL, name TEXT NOT NULL, day INTEGER, month TEXT, year INTEGER, life_path INTEGER, destiny INTEGER, note TEXT NOT NULL DEFAULT '');
CREATE TABLE spread_cards (reading_id INTEGER NOT NULL REFERENCES readings(id) ON DELETE CASCADE, position INTEGER NOT NULL, card INTEGER NOT NULL, PRIMARY KEY (reading_id, position));
"
readings="
INSERT INTO readings VALUES (1, '2024-03-01T09:00:00Z', 'Jean-Luc Picard', 13, 'July', 1940, 7, 7, 'Asked about the voyage ahead.');
INSERT INTO readings VALUES (2, '2024-05-02T10:30:00Z', 'Maria Lopez', 3, 'July', 1988, 9, 8, 'Second reading; née García.');
INSERT INTO readings VALUES (3, '2025-01-15T16:45:00Z', 'Zoë Ñuñez', 21, 'December', 1995, 3, 3, 'A calm year.');
INSERT INTO spread_cards SELECT r.id, p.n, (r.id * 11 + p.n * 7) % 78 FROM readings r,
    (SELECT 1 AS n UNION SELECT 2 UNION SELECT 3 UNION SELECT 4 UNION SELECT 5 UNION SELECT 6 UNION SELECT 7 UNION SELECT 8 UNION SELECT 9) p;
"
version3="
CREATE INDEX readings_by_kept_at ON readings (kept_at, id);
ALTER TABLE readings ADD COLUMN search_text TEXT;
CREATE INDEX readings_without_search_text ON readings (id) WHERE search_text IS NULL;
CREATE TRIGGER readings_search_text_stale AFTER UPDATE OF name, note ON readings WHEN new.search_text IS old.search_text BEGIN UPDATE readings SET search_text = NULL WHERE id = new.id; END;
UPDATE readings SET search_text = CASE id
    WHEN 1 THEN 'jean luc picard' || char(10) || 'asked about the voyage ahead.'
    WHEN 2 THEN 'maria lopez' || char(10) || 'second reading; nee garcia.'
    WHEN 3 THEN 'zoe nunez' || char(10) || 'a calm year.' END;
"
version4="
ALTER TABLE readings ADD COLUMN cards_by_hand INTEGER NOT NULL DEFAULT 0;
UPDATE readings SET cards_by_hand = 1 WHERE id = 2;
"
rm -f journal-version-1.sqlite* journal-version-2.sqlite* journal-version-3.sqlite* journal-version-4.sqlite*
sqlite3 journal-version-1.sqlite "$tables $readings PRAGMA user_version = 1;" >/dev/null
sqlite3 journal-version-2.sqlite "$tables $readings CREATE INDEX readings_by_kept_at ON readings (kept_at, id); PRAGMA user_version = 2;" >/dev/null
sqlite3 journal-version-3.sqlite "$tables $readings $version3 PRAGMA user_version = 3;" >/dev/null
sqlite3 journal-version-4.sqlite "$tables $readings $version3 $version4 PRAGMA user_version = 4;" >/dev/null
