#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>

// A picture test runs some of its functions a second time in a process of their own on a screen of
// high pixel density: QT_SCALE_FACTOR=2, and ratioVariable set to 2 so that the functions know to
// expect their pictures at twice the size. Gives the run's output; *passed says whether the run
// ended well (the caller looks for its functions' PASS lines in the output).
inline QByteArray runAtDoubleSize(const char* ratioVariable, const QStringList& functions, bool* passed)
{
    QProcess run;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_SCALE_FACTOR"), QStringLiteral("2"));
    environment.insert(QString::fromLatin1(ratioVariable), QStringLiteral("2"));
    run.setProcessEnvironment(environment);
    run.setProcessChannelMode(QProcess::MergedChannels);
    run.start(QCoreApplication::applicationFilePath(), functions);
    *passed = run.waitForFinished(90000) && run.exitStatus() == QProcess::NormalExit && run.exitCode() == 0;
    return run.readAll();
}
