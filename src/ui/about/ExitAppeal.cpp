/*
 * Builds the exit appeal window in code: a heading, a wrapped invitation, a forum link and a
 * button box holding Close and Recommend. The two web actions only open a page in the browser and
 * leave the window up. The dialog ends only through reject, from Close, Escape or the close box.
 * Because the window deletes itself once closed, a caller must not touch its pointer after
 * finished().
 */
#include "ui/about/ExitAppeal.h"

#include "links/WebLinks.h"
#include "platform/AppInfo.h"
#include "ui/widgets/Colours.h"
#include "ui/widgets/Fonts.h"
#include "ui/widgets/LinkLabel.h"
#include "ui/widgets/WindowPlacement.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace velmora {

ExitAppeal::ExitAppeal(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmExitAppeal"));
    setWindowTitle(windowCaption());
    // Qt deletes the dialog once it closes, so nothing else has to own or free it.
    setAttribute(Qt::WA_DeleteOnClose);
    setFont(verdana(8.25));
    setBackgroundColour(this, Colour::Background);

    auto* thanks = new QLabel(QStringLiteral("Thank you for using Velmora!"), this);
    thanks->setObjectName(QStringLiteral("lblThanks"));
    thanks->setFont(verdana(12, true));
    setTextColour(thanks, Colour::Heading);
    thanks->setAlignment(Qt::AlignCenter);

    auto* invitation = new QLabel(
        QStringLiteral("We hope your reading gave you something to think about. Our forum is where readers "
                       "compare their numbers, ask about their cards and make new friends. It keeps going "
                       "thanks to people like you."),
        this);
    invitation->setObjectName(QStringLiteral("lblInvitation"));
    invitation->setWordWrap(true);
    setTextColour(invitation, Colour::Message);

    auto* forum = new LinkLabel(this);
    forum->setObjectName(QStringLiteral("lblForum"));
    forum->setText(QStringLiteral("Come and join us at ") + forumName());
    forum->setFont(linkFont(8.25, true));
    setTextColour(forum, Colour::InvitationLink);
    forum->setAlignment(Qt::AlignCenter);
    // The lambda captures nothing, so a click only opens the home page and the appeal stays open
    // behind the browser.
    connect(forum, &LinkLabel::clicked, this, [] { openWebPage(WebPage::Home); });

    auto* recommend = new QPushButton(QStringLiteral("&Recommend Velmora to a Friend..."), this);
    recommend->setObjectName(QStringLiteral("cmdRecommend"));
    recommend->setToolTip(QStringLiteral("Opens the recommendation form on our web site in your browser"));
    // Without this, a dialog's push button becomes the default while it has focus, and Return
    // would then open the recommendation page instead of closing.
    recommend->setAutoDefault(false);
    connect(recommend, &QPushButton::clicked, this, [] { openWebPage(WebPage::Recommend); });

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->setObjectName(QStringLiteral("buttons"));
    buttons->button(QDialogButtonBox::Close)->setObjectName(QStringLiteral("cmdClose"));
    // An ActionRole button emits neither accepted nor rejected, so pressing Recommend does not end
    // the dialog.
    buttons->addButton(recommend, QDialogButtonBox::ActionRole);
    // Close has the RejectRole, so both it and Escape end the dialog by reject; accepted is never
    // connected.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(18, 14, 18, 12);
    layout->setSpacing(10);
    layout->addWidget(thanks);
    layout->addWidget(invitation);
    layout->addWidget(forum);
    layout->addWidget(buttons);
    // The fixed width also sets where the invitation wraps, and so how tall the window becomes.
    setFixedWidth(420);
    // The keyboard starts on Close, the default: Return closes the appeal, and a page opens only
    // from a link or Recommend the user has moved to. (The forum link comes first in the Tab
    // order and would otherwise take the focus, and Return with it.)
    QPushButton* close = buttons->button(QDialogButtonBox::Close);
    close->setDefault(true);
    close->setFocus();
    centreOnScreen(this);
}

} // namespace velmora
