// SPDX-License-Identifier: GPL-3.0-or-later
// Holds the history's database as another program might:
// history_locker FILE MILLISECONDS opens the file (making it when there is
// none), takes the write lock with BEGIN EXCLUSIVE, says "locked" on its
// output, and lets go after the time given.

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QThread>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"));
        db.setDatabaseName(arguments.value(1));
        QSqlQuery query(db);
        if (!db.open() || !query.exec(QStringLiteral("BEGIN EXCLUSIVE")))
            return 1;
        std::puts("locked");
        std::fflush(stdout);
        QThread::msleep(arguments.value(2).toULong());
        if (!query.exec(QStringLiteral("COMMIT")))
            return 1;
    }
    return 0;
}
