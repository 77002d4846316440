// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "gamewindow.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariant>

// Where the game's window keeps its history of games.
inline QString historyFile(const GameWindow &game)
{
    return game.dataFolder() + QStringLiteral("/silmuri/games.sqlite");
}

// A plain look into the history's database, apart from the game's own
// connection: the first value that the query gives.
inline QVariant peek(const QString &file, const QString &sql)
{
    QVariant value;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("peek"));
        db.setDatabaseName(file);
        if (db.open()) {
            QSqlQuery query(db);
            if (query.exec(sql) && query.next())
                value = query.value(0);
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("peek"));
    return value;
}
