#include "AutoUrlDetect.h"

#include <QDesktopServices>
#include <QMouseEvent>
#include <QPointer>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

namespace velmora {

namespace {

// An address begins with http:// or https:// or with www. and runs to the next blank; a full stop,
// comma or closing bracket at its end belongs to the sentence, not to the address.
const QRegularExpression addressPattern(QStringLiteral(R"((?:https?://|www\.)[^\s<>"']+?(?=[.,;:!?)\]]*(?:\s|$)))"),
                                        QRegularExpression::CaseInsensitiveOption);

class LinkDetector : public QObject
{
public:
    explicit LinkDetector(QTextEdit* box)
        : m_box(box)
        , m_document(box->document())
        , m_viewport(box->viewport())
    {
        box->viewport()->installEventFilter(this);
        box->viewport()->setMouseTracking(true);
        m_connection = connect(box->document(), &QTextDocument::contentsChange, this,
                               [this](int from, int, int added) { markAddresses(from, from + added); });
        markAddresses(0, box->document()->characterCount());
    }

    ~LinkDetector() override
    {
        disconnect(m_connection);
        // When the box itself is going, its viewport may be gone before the detector.
        if (m_viewport) {
            m_viewport->removeEventFilter(this);
            m_viewport->unsetCursor();
        }
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Only mouse events are looked at: those never come while the box is being destroyed, when
        // other events still reach its viewport.
        const bool mouse = event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseMove;
        if (!mouse || watched != m_viewport)
            return false;
        if (event->type() == QEvent::MouseButtonPress) {
            auto* press = static_cast<QMouseEvent*>(event);
            if (press->button() == Qt::LeftButton) {
                const QUrl target = linkTarget(m_box->anchorAt(press->position().toPoint()));
                if (target.isValid())
                    QDesktopServices::openUrl(target);
            }
        } else if (event->type() == QEvent::MouseMove) {
            const auto* move = static_cast<QMouseEvent*>(event);
            const bool overLink = !m_box->anchorAt(move->position().toPoint()).isEmpty();
            m_viewport->setCursor(overLink ? Qt::PointingHandCursor : Qt::IBeamCursor);
        }
        return false;
    }

private:
    // Marks every address in the paragraphs that hold [from, to) as a link.
    void markAddresses(int from, int to)
    {
        if (m_marking || !m_document)
            return;
        m_marking = true;
        QTextDocument* document = m_document;
        for (QTextBlock block = document->findBlock(from); block.isValid() && block.position() <= to;
             block = block.next()) {
            const QString text = block.text();
            auto matches = addressPattern.globalMatch(text);
            while (matches.hasNext()) {
                const QRegularExpressionMatch match = matches.next();
                QTextCursor cursor(document);
                cursor.setPosition(block.position() + int(match.capturedStart()));
                cursor.setPosition(block.position() + int(match.capturedEnd()), QTextCursor::KeepAnchor);
                QTextCharFormat link;
                link.setAnchor(true);
                link.setAnchorHref(match.captured());
                link.setFontUnderline(true);
                cursor.mergeCharFormat(link);
            }
        }
        m_marking = false;
    }

    // The box itself is not watched through a QPointer: while it is being destroyed such a
    // pointer still answers, as the half-destroyed object it would name.
    QTextEdit* m_box;
    QPointer<QTextDocument> m_document;
    QPointer<QWidget> m_viewport;
    QMetaObject::Connection m_connection;
    bool m_marking = false;
};

// Detection is on exactly while this exists.
QPointer<LinkDetector> detector;

} // namespace

void EnableAutoUrlDetect(QTextEdit* richText, QWidget* parent)
{
    if (detector)
        return;
    // The parent window has no part in it here: the box itself reports the presses.
    Q_UNUSED(parent);
    detector = new LinkDetector(richText);
    // The detector goes with the box, so a window destroyed without an unload leaves nothing behind.
    detector->setParent(richText);
}

void DisableAutoUrlDetect()
{
    delete detector.data();
}

bool isAutoUrlDetectEnabled()
{
    return !detector.isNull();
}

QUrl linkTarget(const QString& linkText)
{
    if (linkText.isEmpty())
        return {};
    QString address = linkText;
    if (address.startsWith(QLatin1String("www."), Qt::CaseInsensitive))
        address.prepend(QStringLiteral("https://"));
    const QUrl url(address, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https")) || url.host().isEmpty())
        return {};
    return url;
}

} // namespace velmora
