/*
 * Shows the About dialog from its designer form. Colours come from named Colour roles, link
 * targets from WebPage values, and the picture from applicationIcon(). Fonts are set per label in
 * code. The dialog has a fixed size in twips, deletes itself when closed, and OK accepts it.
 */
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
    connect(m_ui->lblHomePage, &LinkLabel::clicked, this, [] { openWebPage(WebPage::Home); });
    connect(m_ui->lblCoBrand, &LinkLabel::clicked, this, [] { openWebPage(WebPage::FullyBranded); });
    connect(m_ui->cmdOK, &QPushButton::clicked, this, &QDialog::accept);

    // Enter must reach the default button, not a link that happens to hold the focus.
    m_ui->cmdOK->setFocus();
    centreOnScreen(this);
}

AboutBox::~AboutBox() = default;

void AboutBox::applyLook()
{
    // The dialog's own background is set first; each label then gets its text colour and, where
    // wanted, its own background role.
    setBackgroundColour(this, Colour::Background);
    setFont(verdana(8.25));

    setTextColour(m_ui->Label2, Colour::Text);
    setBackgroundColour(m_ui->Label2, Colour::AboutTitleBackground);
    setTextColour(m_ui->Label1, Colour::Text);
    setBackgroundColour(m_ui->Label1, Colour::AboutTextBackground);
    setTextColour(m_ui->Label3, Colour::Text);
    setTextColour(m_ui->lblHomePage, Colour::Link);
    setTextColour(m_ui->lblCoBrand, Colour::Link);
    setTextColour(m_ui->Line2, Colour::Text);

    m_ui->Label2->setFont(verdana(12, true));
    m_ui->Label1->setFont(verdana(8.25));
    m_ui->lblHomePage->setFont(linkFont(8.25));
    m_ui->Label3->setFont(verdana(8.25, true));
    m_ui->lblCoBrand->setFont(linkFont(8.25));
    m_ui->cmdOK->setFont(verdana(8.25, true));
}

void AboutBox::showIcon()
{
    // The pixmap is taken at the label's logical size and the dialog's pixel ratio, so it is drawn
    // sharp on high-density screens. There is no drawn fallback here, so the picture depends
    // entirely on the icon files in the resource.
    m_ui->picIcon->setPixmap(applicationIcon().pixmap(m_ui->picIcon->size(), devicePixelRatioF()));
}

} // namespace velmora
