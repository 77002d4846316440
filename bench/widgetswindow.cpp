// SPDX-License-Identifier: GPL-3.0-or-later
// The yardstick for the start-up benchmark: the game's window with the same
// widgets, fonts and pictures, and no game behind them. No engine, no
// best-results file, no hidden menu, no handlers: what it takes longer than
// this to show the game's window is what the game does at start.

#include "app/dicepanel.h"
#include "app/placement.h"
#include "app/resultslist.h"
#include "app/sheetview.h"
#include "app/throwpanel.h"
#include "game/scoresheet.h"

#include <QApplication>
#include <QBoxLayout>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QToolButton>

namespace {

QBoxLayout *columnIn(QWidget *parent, QBoxLayout::Direction direction)
{
    auto *layout = new QBoxLayout(direction, parent);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    return layout;
}

void addSpeedButton(QWidget *panel, int left, const char *glyph)
{
    auto *button = new QToolButton(panel);
    button->setGeometry(left, placement::SpeedButtonTop, placement::SpeedButtonSize, placement::SpeedButtonSize);
    button->setIcon(QIcon(QStringLiteral(":/art/%1.svg").arg(QLatin1String(glyph))));
    button->setIconSize(QSize(placement::SpeedButtonGlyph, placement::SpeedButtonGlyph));
    button->setAutoRaise(false);
}

QFrame *topPanel()
{
    auto *panel = new QFrame;
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setFixedHeight(placement::TopPanelHeight);
    auto *credit = new QLabel(QStringLiteral("Silmuri – noppapeli"), panel);
    QFont italic = placement::fontOfSize(credit->font(), 8, true);
    italic.setItalic(true);
    credit->setFont(italic);
    QPalette blue = credit->palette();
    blue.setColor(QPalette::WindowText, QColor(0, 0, 255));
    credit->setPalette(blue);
    credit->move(placement::Credit);
    addSpeedButton(panel, placement::PrintListLeft, "printer");
    addSpeedButton(panel, placement::CloseLeft, "door");
    addSpeedButton(panel, placement::HelpLeft, "help");
    return panel;
}

QFrame *buttonPanel()
{
    auto *panel = new QFrame;
    panel->setFixedHeight(placement::ButtonPanelHeight);
    (new QPushButton(QStringLiteral("&Heitä!"), panel))->setGeometry(placement::ThrowButton);
    (new QPushButton(QStringLiteral("&Aloita alusta"), panel))->setGeometry(placement::NewGameButton);
    return panel;
}

QWidget *rightSide(ResultsList *list)
{
    auto *side = new QFrame;
    side->setFixedWidth(placement::RightSideWidth);
    QBoxLayout *column = columnIn(side, QBoxLayout::TopToBottom);
    column->addWidget(topPanel());
    column->addWidget(buttonPanel());
    auto *dice = new DicePanel;
    dice->setFixedHeight(placement::DicePanelHeight);
    column->addWidget(dice);
    auto *throws = new ThrowPanel;
    throws->setFixedHeight(placement::ThrowPanelHeight);
    column->addWidget(throws);
    column->addWidget(list);
    return side;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const game::ScoreSheet blankSheet;

    QWidget window;
    window.setWindowTitle(QStringLiteral("Silmuri " SILMURI_VERSION));
    window.setPalette(window.style()->standardPalette());
    window.setFont(placement::fontOfSize(window.font(), 8));
    window.resize(placement::Window);
    auto *sheet = new SheetView(blankSheet);
    auto *list = new ResultsList;
    QBoxLayout *row = columnIn(&window, QBoxLayout::LeftToRight);
    row->addWidget(sheet, 1);
    row->addWidget(rightSide(list));
    // The columns share the grids' widths, as in the game's window at its
    // designed size.
    const int sheetWidth = placement::Window.width() - placement::RightSideWidth;
    const int listWidth = placement::RightSideWidth;
    sheet->setColumnWidth(0, 3 * sheetWidth / 5 - 1);
    sheet->setColumnWidth(1, 2 * sheetWidth / 5 - 1);
    list->setColumnWidth(0, listWidth / 8 - 7);
    list->setColumnWidth(1, 5 * listWidth / 8 - 7);
    list->setColumnWidth(2, listWidth / 4 - 8);
    window.setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, window.size(),
                                           window.screen()->availableGeometry()));
    window.show();

    return app.exec();
}
