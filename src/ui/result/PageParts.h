#pragma once

#include "ui/widgets/Colours.h"

#include <QLabel>
#include <QList>
#include <QWidget>

class QBoxLayout;
class QScrollArea;
class QVBoxLayout;

namespace velmora {

// The parts the scrolling pages of the result window are built from: framed areas, card pictures
// with their names, captions, titles and texts.

// The size of a card picture on these pages; its frame is drawn two pixels around it.
inline constexpr QSize pagePictureSize(72, 120);

// An area of a page in a coloured frame, as the number pages frame their card and profile.
class FramedArea : public QWidget
{
public:
    explicit FramedArea(Colour frame, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Colour m_frame;
};

// A Major Arcana card's picture in its frame, by the card's printed number (22 The Fool). Screen
// readers know it by the accessible name given and read the deck's description of the picture.
class CardPicture : public QLabel
{
public:
    CardPicture(qint16 printedNumber, const QString& accessibleName, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

// Makes a page one that scrolls as a whole, under the page's title (its name for screen readers):
// the scrolling frame, named scrollName, stands from the start in the window's Tab order, while
// what it holds waits until the page is first shown.
QScrollArea* makeScrollingPage(QWidget* page, const QString& title, const QString& scrollName);
// What a scrolling page holds, on the window's background, and the layout to fill it; the caller
// puts it into the page's scrolling frame, which deletes what it held before.
QVBoxLayout* newScrollingContent(QWidget** content);

// A bold caption in the pages' caption colour, added to the layout.
QLabel* addSectionCaption(QBoxLayout* layout, const QString& text);
// A line naming a card, a number or a period: bold, in the colour of the card titles.
QLabel* titleLabel(const QString& text);
// One of the program's texts, wrapped and selectable.
QLabel* textLabel(const QString& text, Colour role);
// A card picture with the card's name under it; the picture goes into `pictures` as well.
QWidget* pictureWithName(
    qint16 card, const QString& accessibleName, const QString& objectName, QList<QLabel*>& pictures);
// A framed area added to the page, and the layout that fills it.
QVBoxLayout* framedSection(Colour frame, QVBoxLayout* page);

} // namespace velmora
