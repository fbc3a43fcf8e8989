#pragma once

#include <QObject>
#include <QPointer>

class QTextDocument;
class QTextEdit;

namespace velmora {

// Makes the web addresses in one rich-text box clickable: addresses are recognised in the box's
// text as it is written, and a press of the left mouse button on one opens it in the default
// browser. Releases, moves, the right button and plain text open nothing; a double click opens
// once, through its first press. Only http and https addresses are handed to the desktop.
//
// The detector belongs to the box it serves (it is the box's child), so it goes when the box
// goes; deleting it earlier turns detection off.
class LinkDetector : public QObject
{
    Q_OBJECT

public:
    explicit LinkDetector(QTextEdit* box);
    ~LinkDetector() override;

    // The detector serving a box, or nullptr when detection is off for it.
    static LinkDetector* of(const QTextEdit* box);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Marks every address in the paragraphs that hold [from, to) as a link.
    void markAddresses(int from, int to);

    // The box itself is not watched through a QPointer: while it is being destroyed such a
    // pointer still answers, as the half-destroyed object it would name.
    QTextEdit* m_box;
    QPointer<QTextDocument> m_document;
    QPointer<QWidget> m_viewport;
    QMetaObject::Connection m_connection;
    bool m_marking = false;
};

} // namespace velmora
