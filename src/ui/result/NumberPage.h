#pragma once

#include "reading/ReadingState.h"
#include "report/Report.h"
#include "ui/widgets/Colours.h"

#include <QWidget>

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace velmora {

class NumberRing;

// One of the two number pages of the result window: the card area (picture, title, description,
// keywords, Back and Next) above, the number's profile (six values and two texts) below. The page
// keeps its own card view: which number's set it shows and where Back and Next stand in it.
// The Life Path and Destiny pages share this layout; their controls carry the names of their
// page ("lblLifePathCardName", "lblDestinyCardName") and their places in the window's label
// arrays ("lblResult_0" to "lblResult_5" on the Life Path page, 6 to 11 on the Destiny page).
class NumberPage : public QWidget
{
    Q_OBJECT

public:
    enum class Kind { LifePath, Destiny };

    // The six profile values in the order the labels show them.
    enum Value { NumberValue, Planet, LuckyDay, BestDay, BestColors, LuckyStones, ValueCount };

    NumberPage(Kind kind, QWidget* parent = nullptr);

    Kind kind() const { return m_kind; }
    QLabel* valueLabel(Value value) const { return m_values[value]; }
    QPlainTextEdit* numberText() const { return m_numberText; }
    QPlainTextEdit* planetText() const { return m_planetText; }
    QLabel* cardPicture() const { return m_cardPicture; }
    QLabel* cardTitle() const { return m_cardTitle; }
    QLabel* cardDescription() const { return m_cardDescription; }
    QLabel* cardKeywords() const { return m_cardKeywords; }
    // The number in its ring, as a button; the number's label lies over it.
    QPushButton* workingButton() const;

    // Shows the number's profile and starts the card view at the first card of the number's set.
    // Each call sets the page and its view afresh: a number outside 1 to 9, 11, 22 (the Destiny
    // number 0 of a name without letters) has neither profile nor cards, so the ring, the values
    // and the card area stay empty (the card captions and Back and Next hidden), the Destiny page
    // says why in its number's text, and the view holds the number with no cards.
    void showNumber(qint16 number);
    // Shows the card at a position of the view's set; a position outside the set changes nothing.
    void showCard(int position);
    // Next and Back of the card area, with the messages at the ends of the set.
    void showNextCard();
    void showPreviousCard();
    const CardViewState& cardView() const { return m_cardView; }

Q_SIGNALS:
    // The number was pressed: the user asks how it was worked out.
    void workingRequested();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // Writes a profile into the page's six values and two texts; a number without a profile
    // leaves them empty.
    void showProfile(const DisplayedProfile& shown);
    // The card area as it is before any card is shown: the placeholder picture alone, without
    // texts, captions or Back and Next. A number without cards shows it.
    void showNoCard();
    // Shows or hides what only a card needs: the captions of its texts, Back and Next.
    void showCardFrame(bool withCard);
    // The parts of the page, made in the order Tab visits them.
    void buildCardArea();
    void buildNumberAndPlanet();
    void buildValueColumn();
    void buildTexts();
    QLabel* addCardText(const QString& name, const QRect& place);
    QLabel* addValue(Value value, const QString& name, QLabel* caption, const QRect& place);
    // Names a value's label by its place in the window's label array and lets its caption label it.
    void placeValue(Value value, QLabel* label, QLabel* caption);
    QLabel* addCaption(int index, const QString& text, const QRect& place, Colour role);

    Kind m_kind;
    // A new page stands at the start of its (still empty) set.
    CardViewState m_cardView;
    QLabel* m_values[ValueCount] = {};
    QPlainTextEdit* m_numberText = nullptr;
    QPlainTextEdit* m_planetText = nullptr;
    QLabel* m_cardPicture = nullptr;
    QLabel* m_cardTitle = nullptr;
    QLabel* m_cardDescription = nullptr;
    QLabel* m_cardKeywords = nullptr;
    QLabel* m_cardCaptions[2] = {};
    QPushButton* m_cardButtons[2] = {};
    NumberRing* m_ring = nullptr;
};

} // namespace velmora
