// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "controls.h"
#include "game/facesource.h"
#include "game/game.h"
#include "print/printouts.h"
#include "results/listsession.h"
#include "play/gamesession.h"
#include "play/panel.h"

#include <QString>
#include <QWidget>

#include <functional>
#include <memory>

class ColumnHost;
class HiddenMenu;
class KeyForwarding;
class PanelColumn;
class QAction;
class QPrinter;

namespace play {
class Program;
}

// The game's one window: in the game's area the score sheet on the left; on
// the right the buttons, the dice, the throw lights, the difference to the
// best result, the progress gauge and the best-results list. Beside the
// area, the column of panels when it is open (F2, F3, F4). Its handlers turn
// the player's input into one call of the game, the list, the panels or the
// printer; what the game then tells it changed is drawn from the game's
// state (connectGame).
//
// tformyatzy.cpp builds the window and takes its input; tformyatzyviews.cpp
// draws the game, ends it and prints.
class TFormYatzy : public QWidget {
    Q_OBJECT

public:
    // The window of the program given, which outlives it.
    explicit TFormYatzy(play::Program &program, QWidget *parent = nullptr);
    ~TFormYatzy() override;

    // Throws take their faces from this source instead of the clock-seeded
    // generator; the game's tests script the dice with it.
    void useFaceSource(std::unique_ptr<game::FaceSource> faces);

    // The print dialog: true when the player chose to print. The game's tests
    // answer it with this instead of the system's dialog.
    using PrintDialog = std::function<bool(QPrinter &)>;
    void usePrintDialog(PrintDialog dialog);

    const game::Game &game() const;
    bool listChanged() const;
    // Whether live advice was on during the game: such a game is not offered
    // to the best-results list.
    bool assisted() const { return game().isAssisted(); }
    const QString &lastName() const;

    // The game's area, as the window was designed.
    QWidget &gameArea() { return *gameArea_; }
    // Shows the column of panels as the program's panels say: beside the
    // game's area, in a window of its own, or not at all. The game's keys
    // (the digits, Alt+H, Alt+A, Enter and the arrows) reach the game from
    // the column, but in the parts given that keep them for their own.
    void showColumn(PanelColumn &column);
    void keepKeysIn(QWidget *part);
    ColumnHost &columnHost() { return *columnHost_; }

    void ButtonHeitaClick();
    void ButtonUusiClick();
    // The click of a die, and its digit key: holds or frees die 1 to 5.
    void ImageNoppaClick(int die);
    // The list's button and Ctrl+L print the list; the top result's button
    // and Ctrl+T the score sheet of a result that has just entered it.
    void ButtonPrintClick(print::Printout printout);
    void ButtonSuljeClick();
    void ButtonOhjeClick();
    void Label1Click();

signals:
    // The window closes, and the program ends with it.
    void closing();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    // Building the window.
    void createMenu();
    void askPanel(play::Panel panel);
    void escape();
    void connectControls();
    void connectGame();
    bool historyMayBeLeft();
    QString unkeptHistory();

    // A handler bound to an event. It runs only while the window takes
    // input: no other handler running, no modal dialog open. What a dialog's
    // own event loop lets through meanwhile, such as the delayed click that a
    // button's mnemonic makes, is dropped, so nothing can change the game
    // between the last recording and its entry into the list.
    template <typename Handler>
    auto guarded(Handler handler)
    {
        return [this, handler] {
            if (takesInput())
                runHandler(handler);
        };
    }
    bool takesInput() const;
    // Runs a handler; an error that escapes it is shown, and the result is
    // then false. A request to end the program that arrives while a handler
    // runs waits for its end.
    bool runHandler(const std::function<void()> &handler);
    // Ends the program as its close box does, when the system asks it to.
    void endOnRequest();

    void FormCreate();
    void FormResize();
    void FormClose();

    // The score sheet's input.
    void StringGridPisteetKeyDown(int key);
    void StringGridPisteetMouseDown();
    void StringGridPisteetClick();

    // What the game told: each draws from the game's state.
    void showThrow(bool newGame);
    void showToggle(int die);
    void showRecording(const game::Game::Recording &recording);
    void finishGame();
    void showNewGame();
    void showTurn();
    void followTotal();    // LaskeYhteensa
    void showDifference(); // NaytaEro
    void markPlace();      // NaytaSijoitus
    void offerEntry();     // TarkistaParhaat
    void showTopResultButton();
    void tellHistoryProblem(const QString &problem, const QString &detail);

    void printPrintout(print::Printout printout);

    play::Program &program_;
    std::unique_ptr<QPrinter> printer_;
    PrintDialog printDialog_;
    int runningHandlers_ = 0;
    bool endRequested_ = false;
    bool endingOnRequest_ = false;

    QWidget *gameArea_;
    Controls ui_;
    ColumnHost *columnHost_;
    KeyForwarding *columnKeys_ = nullptr;
    HiddenMenu *MainMenu1 = nullptr;
    QAction *MiTulostaLista = nullptr;
    QAction *MiTulostaHuippuTulos = nullptr;
};
