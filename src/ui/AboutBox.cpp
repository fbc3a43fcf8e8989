/*
 * Shows the About dialog from its designer form and sets its look in code: a white background,
 * fonts, and text and background colours on the labels. The picture is the application's window
 * icon or, when none is set, a drawn card with a star. The two link labels open web pages by key
 * and OK accepts. The dialog has a fixed size given in twips, deletes itself when closed, and is
 * centred on screen.
 */
#include "AboutBox.h"

#include "Fonts.h"
#include "Twips.h"
#include "WindowPlacement.h"
#include "app/AppInfo.h"
#include "links/WebLinks.h"
#include "ui_AboutBox.h"

#include <QApplication>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

namespace velmora {

namespace {

// Changes the background only when the colour passed is valid. The default QColor() is invalid, so
// the one-colour calls change only the text. Auto-fill is switched on only with a background,
// because without it the Window role is not painted behind the widget.
void colour(QWidget* widget, const QColor& text, const QColor& background = QColor())
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, text);
    if (background.isValid()) {
        palette.setColor(QPalette::Window, background);
        widget->setAutoFillBackground(true);
    }
    widget->setPalette(palette);
}

// Stands in for the program's icon while none is installed: a card with a star, in the colours
// of a tarot deck's backs.
QPixmap drawnEmblem(QSize size, qreal pixelRatio)
{
    // The pixmap is allocated in device pixels and tagged with the ratio, so painting uses logical
    // coordinates. For example, a 32x32 label at ratio 2 gets 64x64 pixels that are drawn as
    // 32x32.
    QPixmap pixmap(size * pixelRatio);
    pixmap.setDevicePixelRatio(pixelRatio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF card = QRectF(QPointF(0, 0), QSizeF(size)).adjusted(5.5, 1.5, -5.5, -1.5);
    painter.setPen(QPen(QColor(218, 165, 32), 1.5));
    painter.setBrush(QColor(72, 24, 112));
    painter.drawRoundedRect(card, 3, 3);

    QPainterPath star;
    const QPointF centre = card.center();
    const qreal outer = card.width() * 0.42;
    const qreal inner = outer * 0.42;
    // Ten corners, 36 degrees apart, alternate between the outer and the inner radius to trace a
    // five-pointed star. They start at -90 degrees, which points straight up because y grows
    // downward.
    for (int point = 0; point < 10; ++point) {
        const qreal radius = point % 2 == 0 ? outer : inner;
        const qreal angle = qDegreesToRadians(-90.0 + point * 36.0);
        const QPointF corner = centre + QPointF(radius * qCos(angle), radius * qSin(angle));
        if (point == 0)
            star.moveTo(corner);
        else
            star.lineTo(corner);
    }
    star.closeSubpath();
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 215, 0));
    painter.drawPath(star);
    return pixmap;
}

} // namespace

AboutBox::AboutBox(QWidget* parent)
    : QDialog(parent)
    , m_ui(new Ui::AboutBox)
{
    m_ui->setupUi(this);
    // The dialog frees itself once closed, so a caller must not use its pointer afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(windowCaption());
    setFixedSize(twipsToPixels(7065), twipsToPixels(4020));
    applyLook();
    showIcon();

    m_ui->Label2->setText(windowCaption());
    m_ui->lblHomePage->setText(siteInvitation());
    connect(m_ui->lblHomePage, &LinkLabel::clicked, this, [] { OpenWebPage(QStringLiteral("home-page")); });
    connect(
        m_ui->lblCoBrand, &LinkLabel::clicked, this, [] { OpenWebPage(QStringLiteral("fully-branded")); });
    connect(m_ui->cmdOK, &QPushButton::clicked, this, &QDialog::accept);

    // Enter must reach the default button, not a link that happens to hold the focus.
    m_ui->cmdOK->setFocus();
    centreOnScreen(this);
}

AboutBox::~AboutBox() = default;

void AboutBox::applyLook()
{
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    setFont(verdana(8.25));

    colour(m_ui->Label2, Qt::black, QColor(255, 192, 192));
    colour(m_ui->Label1, Qt::black, QColor(255, 255, 128));
    colour(m_ui->Label3, Qt::black);
    colour(m_ui->lblHomePage, QColor(0, 0, 255));
    colour(m_ui->lblCoBrand, QColor(0, 0, 255));
    colour(m_ui->Line2, Qt::black);

    m_ui->Label2->setFont(verdana(12, true));
    m_ui->Label1->setFont(verdana(8.25));
    m_ui->lblHomePage->setFont(linkFont(8.25));
    m_ui->Label3->setFont(verdana(8.25, true));
    m_ui->lblCoBrand->setFont(linkFont(8.25));
    m_ui->cmdOK->setFont(verdana(8.25, true));
}

void AboutBox::showIcon()
{
    const QSize size = m_ui->picIcon->size();
    const qreal ratio = devicePixelRatioF();
    const QIcon icon = QApplication::windowIcon();
    // icon.pixmap is asked for at the label's logical size and the dialog's pixel ratio, so the
    // icon is drawn sharp on high-density screens, just as the drawn emblem is.
    m_ui->picIcon->setPixmap(icon.isNull() ? drawnEmblem(size, ratio) : icon.pixmap(size, ratio));
}

} // namespace velmora
