/*
 * Checks the search text helpers by comparing each whole result to a literal. foldedForSearch
 * lowers case, drops accents and compatibility forms and turns dashes and blanks into spaces.
 * searchWords splits typed text at blanks and dashes but keeps each word exactly as typed.
 * searchTextOf joins a folded name and a folded note with a line feed.
 */
#include "TestMain.h"
#include "journal/SearchText.h"

using namespace velmora;

// How the journal's search folds a text and splits what is typed into words: the rules that let
// "zoe nunez" find Zoë Ñuñez and "jean luc" find Jean-Luc.
class TestSearchText : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void folded_data();
    void folded();
    void words_data();
    void words();
    void nameAndNoteApart();
};

void TestSearchText::folded_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("accents and capitals") << QStringLiteral("Zoë Ñuñez") << QStringLiteral("zoe nunez");
    QTest::newRow("two accents on a letter") << QStringLiteral("Nguyễn") << QStringLiteral("nguyen");
    // A plain e followed by a separate combining diaeresis: folding must drop a lone combining
    // mark, not only the accents of precomposed letters.
    QTest::newRow("a letter with its accent apart") << QStringLiteral("Zoe\u0308") << QStringLiteral("zoe");
    QTest::newRow("a hyphen") << QStringLiteral("Jean-Luc") << QStringLiteral("jean luc");
    // Each dash becomes one space and blanks are not collapsed, so " – " (space, en dash, space)
    // gives three spaces in a row.
    QTest::newRow("a non-breaking hyphen and an en dash")
        << QStringLiteral("Jean\u2011Luc \u2013 Paris") << QStringLiteral("jean luc   paris");
    // The soft hyphen is dropped outright rather than turned into a space, so "Johann" stays one
    // word.
    QTest::newRow("a soft hyphen is no break") << QStringLiteral("Jo\u00ADhann") << QStringLiteral("johann");
    // A non-breaking space, a tab and a line feed each become one plain space.
    QTest::newRow("blanks of every kind") << QStringLiteral("a\u00A0b\tc\nd") << QStringLiteral("a b c d");
    QTest::newRow("a ligature") << QStringLiteral("\uFB01ne") << QStringLiteral("fine");
    QTest::newRow("a capital from a compatibility form") << QStringLiteral("\u2160") << QStringLiteral("i");
    QTest::newRow("a dotted capital I") << QStringLiteral("\u0130stanbul") << QStringLiteral("istanbul");
    // Apostrophe, percent and underscore are not separators and survive folding unchanged.
    QTest::newRow("signs stay") << QStringLiteral("O'Hara 100% under_score")
                                << QStringLiteral("o'hara 100% under_score");
    QTest::newRow("other scripts in lower case")
        << QStringLiteral("ΣΟΦΙΑ Мария") << QStringLiteral("σοφια мария");
    // The mathematical bold capital A takes two UTF-16 units and must fold to the single letter a.
    QTest::newRow("beyond the basic plane") << QStringLiteral("\U0001D400") << QStringLiteral("a");
}

void TestSearchText::folded()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    // The whole string is compared, so one extra or missing space fails the row.
    QCOMPARE(foldedForSearch(text), expected);
}

void TestSearchText::words_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("two words") << QStringLiteral("jean luc") << QStringList{"jean", "luc"};
    QTest::newRow("at a hyphen") << QStringLiteral("Jean-Luc") << QStringList{"Jean", "Luc"};
    // searchWords does not fold, and doubled or trailing blanks never produce empty words.
    QTest::newRow("as typed, accents kept") << QStringLiteral("Zoë  Ñuñez ") << QStringList{"Zoë", "Ñuñez"};
    // Input made only of separators gives an empty list, not a list holding one empty word.
    QTest::newRow("blanks and dashes only") << QStringLiteral(" - \u2014\t") << QStringList{};
    // Signs are not separators, so the quote and "1=1" stay words, while the double hyphen is a
    // run of dashes and vanishes.
    QTest::newRow("signs are words") << QStringLiteral("' OR 1=1 --") << QStringList{"'", "OR", "1=1"};
}

void TestSearchText::words()
{
    QFETCH(QString, typed);
    QFETCH(QStringList, expected);
    QCOMPARE(searchWords(typed), expected);
}

void TestSearchText::nameAndNoteApart()
{
    // A line apart: a search word never holds a line break, so it cannot span the two.
    QCOMPARE(searchTextOf(QStringLiteral("Ann Lee"), QStringLiteral("Sister of María")),
        QStringLiteral("ann lee\nsister of maria"));
    // A null note still leaves the trailing line feed, so the name is always closed by a line
    // break.
    QCOMPARE(searchTextOf(QStringLiteral("Ann Lee"), QString()), QStringLiteral("ann lee\n"));
}

VELMORA_CORE_TEST_MAIN(TestSearchText)
#include "test_search_text.moc"
