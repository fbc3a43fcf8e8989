#include "ui/about/AboutBox.h"

#include "links/WebLinks.h"
#include "platform/AppInfo.h"
#include "ui/widgets/AppIcon.h"
#include "ui/widgets/Colours.h"
#include "ui/widgets/Fonts.h"
#include "ui/widgets/Twips.h"
#include "ui/widgets/WindowPlacement.h"
#include "ui_AboutBox.h"

namespace velmora {

AboutBox::AboutBox(QWidget* parent)
    : QDialog(parent)
    , m_ui(new Ui::AboutBox)
{
    m_ui->setupUi(this);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(windowCaption());
    setFixedSize(twipsToPixels(7065), twipsToPixels(4020));
    applyLook();
    showIcon();

    m_ui->Label2->setText(windowCaption());
    m_ui->lblHomePage->setText(siteInvitation());
    connect(m_ui->lblHomePage, &LinkLabel::clicked, this, [] { openWebPage(QStringLiteral("home-page")); });
    connect(
        m_ui->lblCoBrand, &LinkLabel::clicked, this, [] { openWebPage(QStringLiteral("fully-branded")); });
    connect(m_ui->cmdOK, &QPushButton::clicked, this, &QDialog::accept);

    // Enter must reach the default button, not a link that happens to hold the focus.
    m_ui->cmdOK->setFocus();
    centreOnScreen(this);
}

AboutBox::~AboutBox() = default;

void AboutBox::applyLook()
{
    setBackgroundColour(this, Qt::white);
    setFont(verdana(8.25));

    setTextColour(m_ui->Label2, Qt::black);
    setBackgroundColour(m_ui->Label2, QColor(255, 192, 192));
    setTextColour(m_ui->Label1, Qt::black);
    setBackgroundColour(m_ui->Label1, QColor(255, 255, 128));
    setTextColour(m_ui->Label3, Qt::black);
    setTextColour(m_ui->lblHomePage, QColor(0, 0, 255));
    setTextColour(m_ui->lblCoBrand, QColor(0, 0, 255));
    setTextColour(m_ui->Line2, Qt::black);

    m_ui->Label2->setFont(verdana(12, true));
    m_ui->Label1->setFont(verdana(8.25));
    m_ui->lblHomePage->setFont(linkFont(8.25));
    m_ui->Label3->setFont(verdana(8.25, true));
    m_ui->lblCoBrand->setFont(linkFont(8.25));
    m_ui->cmdOK->setFont(verdana(8.25, true));
}

void AboutBox::showIcon()
{
    m_ui->picIcon->setPixmap(applicationIcon().pixmap(m_ui->picIcon->size(), devicePixelRatioF()));
}

} // namespace velmora
