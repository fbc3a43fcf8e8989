#include "CardOrder.h"

#include <QStringList>

namespace velmora::deckpack {

const QList<ProgramCard>& programCards()
{
    static const QList<ProgramCard> cards = [] {
        const QStringList majors = {"The Fool", "The Magician", "The High Priestess", "The Empress",
            "The Emperor", "The Hierophant", "The Lovers", "The Chariot", "Justice", "The Hermit",
            "Wheel of Fortune", "Strength", "The Hanged Man", "Death", "Temperance", "The Devil", "The Tower",
            "The Star", "The Moon", "The Sun", "Judgement", "The World"};
        const QStringList suits = {"Wands", "Cups", "Swords", "Pentacles"};
        const QStringList ranks = {"Ace", "Two", "Three", "Four", "Five", "Six", "Seven", "Eight", "Nine",
            "Ten", "Page", "Knight", "Queen", "King"};

        QList<ProgramCard> list;
        const auto add = [&list](int number, const QString& name, const QString& keyName) {
            const int index = int(list.size());
            const int faceNumber = index < 22 ? number : number + 1;
            list.append({index, number, faceNumber, name,
                QStringLiteral("%1 %2").arg(number, 2, 10, QChar(u'0')).arg(keyName)});
        };
        for (int n = 0; n < majors.size(); ++n) {
            // The two cards whose older names the program's picture keys still carry.
            QString keyName = majors.at(n);
            if (n == 1)
                keyName = QStringLiteral("The Magician or Juggler");
            else if (n == 2)
                keyName = QStringLiteral("The High Priestess or Popess");
            add(n, majors.at(n), keyName);
        }
        for (const QString& suit : suits) {
            for (int r = 0; r < ranks.size(); ++r) {
                const QString name = ranks.at(r) + QStringLiteral(" of ") + suit;
                add(r, name, name);
            }
        }
        return list;
    }();
    return cards;
}

QString matchingName(const QString& name)
{
    QString simple = name.simplified().toLower();
    if (simple.startsWith(QStringLiteral("the ")))
        simple.remove(0, 4);
    return simple;
}

} // namespace velmora::deckpack
