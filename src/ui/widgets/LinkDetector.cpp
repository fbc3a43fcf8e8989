/*
 * Marks the web addresses in a QTextEdit's document as underlined anchors and reacts to the mouse
 * on the box's viewport. The constructor hooks the document's contentsChange signal, so each edit
 * marks again the paragraphs it touched, and marks the text already there once. The event filter
 * turns a left press on an anchor into an openUrl call and switches the pointer on moves. Marking
 * changes the document's formats, which raises contentsChange in turn; m_marking stops that from
 * re-entering markAddresses.
 */
#include "ui/widgets/LinkDetector.h"

#include "links/WebAddresses.h"

#include <QDesktopServices>
#include <QMouseEvent>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

namespace velmora {

LinkDetector::LinkDetector(QTextEdit* box)
    : QObject(box)
    , m_box(box)
    , m_document(box->document())
    , m_viewport(box->viewport())
{
    setObjectName(QStringLiteral("linkDetector"));
    box->viewport()->installEventFilter(this);
    // Without mouse tracking, moves arrive only while a button is held, and the pointer could not
    // change over links.
    box->viewport()->setMouseTracking(true);
    m_connection = connect(box->document(), &QTextDocument::contentsChange, this,
        [this](int from, int, int added) { markAddresses(from, from + added); });
    // characterCount covers the whole text, so every paragraph already in the box is marked.
    markAddresses(0, box->document()->characterCount());
}

LinkDetector::~LinkDetector()
{
    // Cut first, so that no contentsChange raised while the rest of the detector is torn down
    // reaches markAddresses.
    disconnect(m_connection);
    // When the box itself is going, its viewport may be gone before the detector.
    if (m_viewport) {
        m_viewport->removeEventFilter(this);
        // Gives back the viewport's own cursor, replacing the hand or I-beam the filter last set.
        m_viewport->unsetCursor();
    }
}

LinkDetector* LinkDetector::of(const QTextEdit* box)
{
    // The constructor makes the detector a direct child of its box, which is where this looks.
    return box ? box->findChild<LinkDetector*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

bool LinkDetector::eventFilter(QObject* watched, QEvent* event)
{
    // Only mouse events are looked at: those never come while the box is being destroyed, when
    // other events still reach its viewport.
    const bool mouse = event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseMove;
    if (!mouse || watched != m_viewport)
        return false;
    if (event->type() == QEvent::MouseButtonPress) {
        auto* press = static_cast<QMouseEvent*>(event);
        if (press->button() == Qt::LeftButton) {
            // An invalid target opens nothing.
            const QUrl target = linkTarget(m_box->anchorAt(press->position().toPoint()));
            if (target.isValid())
                QDesktopServices::openUrl(target);
        }
    } else {
        const auto* move = static_cast<QMouseEvent*>(event);
        const bool overLink = !m_box->anchorAt(move->position().toPoint()).isEmpty();
        m_viewport->setCursor(overLink ? Qt::PointingHandCursor : Qt::IBeamCursor);
    }
    // Never consumed: the box still gets every press and move, for the caret and the selection.
    return false;
}

void LinkDetector::markAddresses(int from, int to)
{
    if (m_marking || !m_document)
        return;
    m_marking = true;
    QTextDocument* document = m_document;
    // The <= keeps the paragraph where the range ends, even when `to` falls on its first
    // character.
    for (QTextBlock block = document->findBlock(from); block.isValid() && block.position() <= to;
         block = block.next()) {
        for (const WebAddress& address : findWebAddresses(block.text())) {
            QTextCursor cursor(document);
            cursor.setPosition(block.position() + int(address.start));
            cursor.setPosition(
                block.position() + int(address.start + address.length), QTextCursor::KeepAnchor);
            QTextCharFormat link;
            link.setAnchor(true);
            link.setAnchorHref(address.text);
            link.setFontUnderline(true);
            // Merged rather than set, so the text keeps its own colour and weight and only gains
            // the anchor and the underline.
            cursor.mergeCharFormat(link);
        }
    }
    m_marking = false;
}

} // namespace velmora
