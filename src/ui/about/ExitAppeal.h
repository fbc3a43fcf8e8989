#pragma once

#include <QDialog>

namespace velmora {

// The small window shown when the user ends the program: it thanks them, invites them to the
// maker's forum and offers to recommend the program to friends through the maker's web site.
// Closing it, in any way, ends the program (the application flow listens to finished()).
class ExitAppeal : public QDialog
{
    Q_OBJECT

public:
    explicit ExitAppeal(QWidget* parent = nullptr);
};

} // namespace velmora
