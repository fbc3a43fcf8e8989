#pragma once

#include <QLabel>

namespace velmora {

// A label showing one value of a reading beside its caption ("Planet:" and "Saturn"). Screen
// readers know it by what it holds, its accessible name ("Planet"), and read the value as its
// text (the accessible Text interface and Value), as they read the text of a plain label.
class ValueLabel : public QLabel
{
    Q_OBJECT

public:
    ValueLabel(const QString& accessibleName, const QString& text, QWidget* parent = nullptr);
};

} // namespace velmora
