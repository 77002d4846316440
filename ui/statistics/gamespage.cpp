// SPDX-License-Identifier: GPL-3.0-or-later

#include "gamespage.h"

#include "pastgamesmodel.h"
#include "ui/tables/columnfit.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

// Shows the past games in a table over buttons for opening an analysis and exporting, and leaves
// the work itself to whoever listens to its signals. A request carries only a row number, which
// the listener turns into a game with gameId and endedText. Those rows hold until showGames reads
// the list again. The analysis button stays disabled until allowAnalysis is called.
GamesPage::GamesPage(QWidget *parent) : QWidget(parent)
{
    pastGames_ = new PastGamesModel(this);
    gameList_ = new QTableView(this);
    gameList_->setObjectName(QStringLiteral("TaulukkoPelit"));
    gameList_->setAccessibleName(QStringLiteral("Päättyneet pelit, uusin ensin"));
    gameList_->setModel(pastGames_);
    gameList_->setSelectionBehavior(QAbstractItemView::SelectRows);
    gameList_->setSelectionMode(QAbstractItemView::SingleSelection);
    // Tab moves on to the buttons instead of going from cell to cell, so the keyboard can leave
    // the list.
    gameList_->setTabKeyNavigation(false);
    gameList_->verticalHeader()->hide();
    // The figures stay whole in a narrow window: the time the game ended is
    // elided, whether it was assisted and then the points it gave away in
    // all give way.
    new ColumnFit(*gameList_, {PastGamesModel::EndedColumn}, {PastGamesModel::GivenAwayColumn, PastGamesModel::AssistedColumn});
    analysisButton_ = new QPushButton(QStringLiteral("&Näytä analyysi"), this);
    analysisButton_->setObjectName(QStringLiteral("ButtonAnalyysi"));
    analysisButton_->setEnabled(false);
    auto *exportButton = new QPushButton(QStringLiteral("&Vie CSV-tiedostoksi…"), this);
    exportButton->setObjectName(QStringLiteral("ButtonVie"));

    // Activating a row emits the signal whether or not the analysis button is enabled, so a
    // listener can't take the button's state as given.
    connect(gameList_, &QTableView::activated, this, [this](const QModelIndex &index) { emit analysisAsked(index.row()); });
    // The row is -1 when the list has no current cell, for instance before the player has chosen a
    // game.
    connect(analysisButton_, &QPushButton::clicked, this, [this] { emit analysisAsked(gameList_->currentIndex().row()); });
    connect(exportButton, &QPushButton::clicked, this, &GamesPage::exportAsked);
    exportState_ = new QLabel(this);
    exportState_->setObjectName(QStringLiteral("LabelVienti"));
    exportState_->setWordWrap(true);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(analysisButton_);
    buttons->addWidget(exportButton);
    buttons->addStretch(1);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(gameList_, 1);
    layout->addLayout(buttons);
    layout->addWidget(exportState_);
}

QSqlError GamesPage::showGames(const QSqlDatabase &database, history::GameKind kind, const std::vector<qint64> &leftOut)
{
    // Running the query resets the model, so row numbers obtained earlier may mean other games
    // afterwards.
    return pastGames_->refresh(database, kind, leftOut);
}

void GamesPage::setOptimalTotals(const optimal::TotalDistribution *totals)
{
    pastGames_->setOptimalTotals(totals);
}

void GamesPage::allowAnalysis()
{
    analysisButton_->setEnabled(true);
}

qint64 GamesPage::gameId(int row) const
{
    return pastGames_->gameId(row);
}

QString GamesPage::endedText(int row) const
{
    // Asks the model for its display text, so the time has the same local form as in the list.
    return pastGames_->data(pastGames_->index(row, PastGamesModel::EndedColumn)).toString();
}

void GamesPage::showExportState(const QString &text)
{
    exportState_->setText(text);
}
