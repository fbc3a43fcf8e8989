#pragma once

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>

// The records of tests/data: what the tables must hold, written down apart from the program's
// own tables so that a change to one of them shows. A record that cannot be read stops the test
// program at once, since every row built from it would be missing.
inline QJsonObject readTestData(const char* fileName)
{
    QFile file(QStringLiteral(VELMORA_TEST_DATA_DIR "/") + QLatin1String(fileName));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(file.fileName()));
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        qFatal("%s is no JSON object: %s", qPrintable(file.fileName()), qPrintable(error.errorString()));
    return document.object();
}
