// Writes the best-results section of the file given again and again, each
// time with new values, until it is killed.

#include "platform/profilefile.h"

#include <QCoreApplication>

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    const QString path = QCoreApplication::arguments().value(1);
    for (int generation = 0;; ++generation) {
        ProfileFile file(path);
        const QString value = QStringLiteral("uusi%1;%1").arg(generation) + QString(200, QLatin1Char(' '));
        for (int key = 1; key <= 100; ++key)
            file.writeString(QStringLiteral("Silmuri Parhaat"), QString::number(key), value);
        file.save();
    }
}
