/*
 * Shows the nine cards of a kept reading as small pictures with their names, in a three by three
 * grid that matches the result window's spread. The constructor builds a picture label, a position
 * number and a name label for each position, keeps the labels in two arrays by index, and ends by
 * clearing them. showCards fills every position from a list of card indices, and clear puts
 * placeholders back. Both work on the same labels, so either can be called at any time after
 * construction.
 */
#include "ui/journal/JournalSpreadView.h"

#include "spread/SpreadText.h"
#include "tables/CardPictures.h"
#include "tables/TarotDeck.h"
#include "ui/widgets/CardPlaceholder.h"
#include "ui/widgets/Colours.h"
#include "ui/widgets/Fonts.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace velmora {

JournalSpreadView::JournalSpreadView(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("fraJournalSpread"));
    setAccessibleName(QStringLiteral("Spread of the kept reading"));
    // Cell k goes in row k / 3 and column k % 3, so position 5 (k = 4) sits in the centre at row
    // 1, column 1.
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(6);
    for (int k = 0; k < positionCount; ++k) {
        auto* picture = new QLabel(this);
        picture->setObjectName(QStringLiteral("picJournalCard_%1").arg(k));
        picture->setFixedSize(pictureSize);
        picture->setAlignment(Qt::AlignCenter);

        // The position number over the card's lower left corner, as on the spread page.
        auto* position = new QLabel(QString::number(k + 1), picture);
        position->setObjectName(QStringLiteral("lblJournalPosition_%1").arg(k));
        position->setFont(verdana(9, true));
        position->setAlignment(Qt::AlignCenter);
        position->setAutoFillBackground(true);
        // The number is a child of the picture, 14 x 18 pixels, pinned to its bottom edge: with a
        // picture 90 high it starts at y = 72.
        position->setGeometry(0, pictureSize.height() - 18, 14, 18);
        setTextColour(position, Colour::SpreadPosition);

        auto* name = new QLabel(this);
        name->setObjectName(QStringLiteral("lblJournalCard_%1").arg(k));
        name->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        name->setWordWrap(true);
        // The name is 40 pixels wider than the picture, 94 in all, so that a long name wraps onto
        // two lines.
        name->setFixedWidth(pictureSize.width() + 40);
        // Two lines hold the longest name ("Knight of / Pentacles"); a fixed height keeps the rows even.
        name->setFixedHeight(2 * name->fontMetrics().height());

        auto* cell = new QVBoxLayout;
        cell->setSpacing(2);
        cell->addWidget(picture, 0, Qt::AlignHCenter);
        cell->addWidget(name, 0, Qt::AlignHCenter);
        grid->addLayout(cell, k / 3, k % 3);
        m_pictures[k] = picture;
        m_names[k] = name;
    }
    // The view starts with placeholders, not empty labels, before any reading is shown.
    clear();
}

void JournalSpreadView::clear()
{
    for (int k = 0; k < positionCount; ++k) {
        m_pictures[k]->setPixmap(cardPlaceholder(pictureSize, devicePixelRatioF()));
        m_pictures[k]->setAccessibleName(positionName(k + 1));
        m_pictures[k]->setAccessibleDescription({});
        m_names[k]->clear();
    }
}

void JournalSpreadView::showCards(const QList<qint16>& cards)
{
    for (int k = 0; k < positionCount; ++k) {
        // A list shorter than nine gives -1 for each missing position, which shows as an unknown
        // card.
        const int card = cards.value(k, -1);
        const QPixmap full = deckPicture(card);
        QPixmap small = cardPlaceholder(pictureSize, devicePixelRatioF());
        // With no deck picture, the placeholder made above stays.
        if (!full.isNull()) {
            const qreal ratio = devicePixelRatioF();
            // The picture is scaled in device pixels and then tagged with the ratio: at a ratio of
            // 2 it is 108 x 180 pixels and is drawn as 54 x 90.
            small = full.scaled(pictureSize * ratio, Qt::KeepAspectRatio, Qt::SmoothTransformation);
            small.setDevicePixelRatio(ratio);
        }
        const QString name
            = tarotCardName(card).isEmpty() ? unknownCardName() : tarotCardName(card).toString();
        m_pictures[k]->setPixmap(small);
        m_pictures[k]->setAccessibleName(positionWithCard(k + 1, name));
        m_pictures[k]->setAccessibleDescription(deckPictureAltText(card));
        m_names[k]->setText(name);
    }
}

} // namespace velmora
