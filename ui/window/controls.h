// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class DicePanel;
class QFrame;
class QLabel;
class QPushButton;
class QToolButton;
class QWidget;
class ResultsList;
class SheetView;
class ThrowPanel;

namespace game {
class ScoreSheet;
}

// The main window's controls as it was designed, by their names there, at
// their places and sizes at 96 dots per inch (placement.h): the score sheet
// on the left; on the right the top panel with the credit and the speed
// buttons, the two buttons, the dice, the throw panel and the best-results
// list. They are built without handlers, so the start-up benchmark builds
// the same window with nothing behind it.
struct Controls {
    QFrame *PanelSulje = nullptr;
    QLabel *Label1 = nullptr;
    QToolButton *ButtonPrint2 = nullptr; // hidden until a result enters the list
    QToolButton *ButtonPrint = nullptr;
    QToolButton *ButtonSulje = nullptr;
    QToolButton *ButtonOhje = nullptr;
    QPushButton *ButtonHeita = nullptr;
    QPushButton *ButtonUusi = nullptr;
    DicePanel *PanelNopat = nullptr;
    ThrowPanel *PanelHeittoKerta = nullptr;
    ResultsList *StringGridParhaat = nullptr;
    SheetView *StringGridPisteet = nullptr;

    // Builds them in the window, the sheet showing the given sheet.
    static Controls createIn(QWidget *form, const game::ScoreSheet &sheet);
    // Shares the list's width among its columns (FormResize).
    void fitColumns() const;
};
