/*
 * Builds the pieces the result pages share: a widget that draws a one-pixel frame in a chosen
 * colour, a label that shows a Major Arcana picture inside a frame, and free functions for
 * scrolling pages, captions, titles, texts and framed sections. makeScrollingPage gives a page its
 * scroll area, and newScrollingContent makes the widget and layout the caller puts into it. The
 * label helpers return labels with no parent for the caller's layout, while pictureWithName and
 * framedSection give what they make a parent themselves.
 */
#include "ui/result/PageParts.h"

#include "report/YearAhead.h"
#include "tables/CardPictures.h"
#include "tables/TarotDeck.h"
#include "ui/widgets/CardPlaceholder.h"
#include "ui/widgets/Fonts.h"

#include <QBoxLayout>
#include <QPainter>
#include <QScrollArea>

namespace velmora {

FramedArea::FramedArea(Colour frame, QWidget* parent)
    : QWidget(parent)
    , m_frame(frame)
{
}

// A one-pixel pen on rect() would draw the right and bottom edges one pixel outside the widget,
// where they are clipped; shrinking the rectangle by one keeps all four edges inside.
void FramedArea::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(QPen(colour(m_frame), 1));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

CardPicture::CardPicture(qint16 printedNumber, const QString& accessibleName, QWidget* parent)
    : QLabel(parent)
{
    // Two pixels on each side of the picture leave room for the frame drawn in paintEvent: 72 ×
    // 120 becomes 76 × 124, and the centred pixmap sits two pixels in.
    setFixedSize(pagePictureSize + QSize(4, 4));
    setAlignment(Qt::AlignCenter);
    // The printed number is turned into the card's deck index, and that index chooses both the
    // picture and its description; a picture that fails to load is replaced by the placeholder at
    // the page's picture size.
    const int cardIndex = majorArcanaIndex(printedNumber);
    const QPixmap picture = deckPicture(cardIndex);
    setPixmap(picture.isNull() ? cardPlaceholder(pagePictureSize, devicePixelRatioF()) : picture);
    setAccessibleName(accessibleName);
    setAccessibleDescription(deckPictureAltText(cardIndex));
}

void CardPicture::paintEvent(QPaintEvent* event)
{
    // The label paints its pixmap first, so the frame drawn after it lies on top of the picture's
    // edge.
    QLabel::paintEvent(event);
    QPainter painter(this);
    painter.setPen(QPen(colour(Colour::CardPictureFrame), 1));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

QScrollArea* makeScrollingPage(QWidget* page, const QString& title, const QString& scrollName)
{
    page->setAccessibleName(title);
    page->setAutoFillBackground(true);
    auto* scroll = new QScrollArea(page);
    scroll->setObjectName(scrollName);
    scroll->setAccessibleName(title);
    scroll->setFrameShape(QFrame::NoFrame);
    // With the content resizing to the viewport and no horizontal bar, wrapped labels take the
    // viewport's width and only the height scrolls.
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scroll);
    return scroll;
}

QVBoxLayout* newScrollingContent(QWidget** content)
{
    *content = new QWidget;
    // The content has no parent until the caller hands it to the scroll area.
    setBackgroundColour(*content, Colour::Background);
    auto* layout = new QVBoxLayout(*content);
    layout->setContentsMargins(6, 4, 6, 6);
    layout->setSpacing(8);
    return layout;
}

QLabel* addSectionCaption(QBoxLayout* layout, const QString& text)
{
    auto* caption = new QLabel(text);
    caption->setFont(verdana(8.25, true));
    setTextColour(caption, Colour::SectionCaption);
    layout->addWidget(caption);
    return caption;
}

QLabel* titleLabel(const QString& text)
{
    auto* title = new QLabel(text);
    title->setFont(verdana(9, true));
    title->setWordWrap(true);
    setTextColour(title, Colour::CardTitle);
    return title;
}

QLabel* textLabel(const QString& text, Colour role)
{
    auto* label = new QLabel(text);
    label->setFont(verdana(8.25));
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    setTextColour(label, role);
    return label;
}

QWidget* pictureWithName(
    qint16 card, const QString& accessibleName, const QString& objectName, QList<QLabel*>& pictures)
{
    auto* column = new QWidget;
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    auto* picture = new CardPicture(card, accessibleName, column);
    picture->setObjectName(objectName);
    pictures.append(picture);
    layout->addWidget(picture, 0, Qt::AlignHCenter);
    auto* name = new QLabel(majorArcanaName(card), column);
    name->setFont(verdana(8.25, true));
    name->setAlignment(Qt::AlignHCenter);
    setTextColour(name, Colour::CardTitle);
    layout->addWidget(name, 0, Qt::AlignHCenter);
    return column;
}

QVBoxLayout* framedSection(Colour frame, QVBoxLayout* page)
{
    auto* area = new FramedArea(frame);
    page->addWidget(area);
    auto* layout = new QVBoxLayout(area);
    layout->setContentsMargins(8, 6, 8, 8);
    layout->setSpacing(6);
    return layout;
}

} // namespace velmora
