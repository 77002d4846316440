// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/facesource.h"
#include "game/game.h"
#include "history/gamehistory.h"
#include "platform/application.h"
#include "results/bestresults.h"
#include "results/bestresultsfile.h"

#include <QString>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

class AdvisorWindow;
class DicePanel;
class SolverTable;
class StatisticsWindow;
class HiddenMenu;
class QAction;
class QFrame;
class QLabel;
class QPrinter;
class QPushButton;
class QToolButton;
class ResultsList;
class SheetView;
class ThrowPanel;

// The game's one window: the score sheet on the left; on the right the
// buttons, the dice, the throw lights, the difference to the best result, the
// progress gauge and the best-results list. Its handlers turn the player's
// input into calls of the game and draw what changed from the game's state.
class TFormYatzy : public QWidget {
    Q_OBJECT

public:
    explicit TFormYatzy(QWidget *parent = nullptr);
    ~TFormYatzy() override;

    // Throws take their faces from this source instead of the clock-seeded
    // generator; the game's tests script the dice with it.
    void useFaceSource(std::unique_ptr<game::FaceSource> faces);

    // The print dialog: true when the player chose to print. The game's tests
    // answer it with this instead of the system's dialog.
    using PrintDialog = std::function<bool(QPrinter &)>;
    void usePrintDialog(PrintDialog dialog);

    const game::Game &game() const { return game_; }
    bool listChanged() const { return listChanged_; }
    // Whether live advice was on during the game: such a game is not offered
    // to the best-results list.
    bool assisted() const { return assisted_; }
    const QString &lastName() const { return lastName_; }

    void ButtonHeitaClick();
    void ButtonUusiClick();
    // The click of a die, and its digit key: holds or frees die 1 to 5.
    void ImageNoppaClick(int die);
    void ButtonPrintClick(QObject *sender);
    void ButtonSuljeClick();
    void ButtonOhjeClick();
    void Label1Click();
    // F2: the advisor's window, opened on first use.
    void openAdvisor();
    // F3: the statistics of every finished game.
    void openStatistics();

    // Every finished game, opened on first use.
    history::GameHistory &gameHistory();

signals:
    // A throw, a toggle, a recording or a new game changed the game.
    void gameChanged();
    // A finished game was stored, or stored games analysed.
    void historyChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    // Building the window.
    void createControls();
    void createRightSide(QWidget *panelPeli);
    void createTopPanel(QFrame *panelSulje);
    QToolButton *createSpeedButton(QWidget *parent, const char *name, int left, const QString &hint, const QString &glyph);
    void createButtons(QFrame *panelNapit);
    void createMenu();
    void connectControls();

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

    // The turn.
    void showNewGame();
    void liveAdviceChanged(bool on);

    // The score sheet.
    void StringGridPisteetKeyDown(int key);
    void StringGridPisteetMouseDown();
    void StringGridPisteetClick();
    void followTotal(); // LaskeYhteensa

    // The best results.
    void FormClose();
    void loadBestResults();  // LataaParhaat
    void saveBestResults();  // TallennaParhaat
    void showDifference();   // NaytaEro
    void markPlace();        // NaytaSijoitus
    void offerEntry();       // TarkistaParhaat

    // The printouts.
    void printPrintout(bool list);

    // The history of finished games.
    void storeFinishedGame();
    void analyseStoredGames(qint64 after = 0);
    void tellHistoryProblem();

    game::Game game_;
    std::unique_ptr<game::FaceSource> faces_;
    results::BestResultsFile bestResultsFile_; // loaded from and saved to the same place
    results::BestResults bestResults_;
    std::vector<results::Entry> entries_; // entered in this run, not yet saved
    bool listChanged_ = false; // ListaMuuttunut: a result entered the list in this run
    QString lastName_;         // Nimi: the name last entered, at the list's width
    std::unique_ptr<QPrinter> printer_;
    PrintDialog printDialog_;
    int runningHandlers_ = 0;
    bool endRequested_ = false;
    bool endingOnRequest_ = false;
    SolverTable *solverTable_; // the optimal-play solver's, for the advisor and the history
    AdvisorWindow *advisor_ = nullptr;
    bool assisted_ = false;
    std::unique_ptr<history::GameHistory> history_;
    QString historyProblemTold_;
    StatisticsWindow *statistics_ = nullptr;

    QFrame *PanelSulje = nullptr;
    QLabel *Label1 = nullptr;
    QToolButton *ButtonPrint2 = nullptr;
    QToolButton *ButtonPrint = nullptr;
    QToolButton *ButtonSulje = nullptr;
    QToolButton *ButtonOhje = nullptr;
    QPushButton *ButtonHeita = nullptr;
    QPushButton *ButtonUusi = nullptr;
    DicePanel *PanelNopat = nullptr;
    ThrowPanel *PanelHeittoKerta = nullptr;
    ResultsList *StringGridParhaat = nullptr;
    SheetView *StringGridPisteet = nullptr;

    HiddenMenu *MainMenu1 = nullptr;
    QAction *MiTulostaLista = nullptr;
    QAction *MiTulostaHuippuTulos = nullptr;
};
