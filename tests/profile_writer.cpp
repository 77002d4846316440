// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the best-results section of the file given again and again, each
// time with new values, until it is killed.

#include "files/profilefile.h"

#include <QCoreApplication>

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    const QString path = QCoreApplication::arguments().value(1);
    for (int generation = 0;; ++generation) {
        files::ProfileFile file(path);
        const QString value = QStringLiteral("uusi%1;%1").arg(generation) + QString(200, QLatin1Char(' '));
        QList<QPair<QString, QString>> values;
        for (int key = 1; key <= 100; ++key)
            values.append({QString::number(key), value});
        file.writeStrings(QStringLiteral("Silmuri Parhaat"), values);
        if (!file.save())
            return 1;
    }
}
