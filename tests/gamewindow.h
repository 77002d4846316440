// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "app/programwindows.h"
#include "play/program.h"
#include "scriptedfaces.h"
#include "ui/window/tformyatzy.h"

#include <QColor>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <deque>
#include <functional>
#include <memory>
#include <optional>

class Image;
class QDialog;
class QInputDialog;
class QLabel;
class QPushButton;
class StringGrid;

// What a die's picture shows, read from its pixels.
struct DieLook {
    enum Colour { Free, Held, Other };
    Colour colour = Other;
    int face = 0; // 0 when no known face is shown
};

// What a message box said.
struct SeenBox {
    QString title;
    QString text;
};

// What the name dialog showed when it came up.
struct SeenNameDialog {
    QString caption;
    QString prompt;
    QString text;
    bool allSelected = false;
    QStringList buttons;
    int maxLength = 0;
    QPoint centre;
};

// The game's window, shown and active, with dice that roll scripted faces,
// and the player's ways to use it: real mouse presses and keys. The best
// results and the history of games are kept in a folder of the window's own,
// unless folders are given.
class GameWindow {
public:
    // The first dialog, when one is given, is answered so: one that comes
    // up as the window starts.
    explicit GameWindow(const QString &configFolder = {}, const QString &dataFolder = {}, std::function<void(QDialog *)> answerFirstDialog = {});
    ~GameWindow();

    TFormYatzy &form() { return *form_; }
    ProgramWindows &windows() { return *windows_; }
    play::Program &program() { return *program_; }
    const game::Game &engine() const { return form_->game(); }
    ScriptedFaces &faces() { return *faces_; }

    template <typename T>
    T *control(const char *name) const
    {
        return form_->findChild<T *>(QLatin1String(name));
    }
    QPushButton *buttonHeita() const;
    QPushButton *buttonUusi() const;
    Image *die(int die) const;
    QLabel *light(int light) const;
    StringGrid *sheetGrid() const;
    StringGrid *resultsGrid() const;
    // The panel that the key opens (F2, F3, F4), once it has been made.
    QWidget *panel(Qt::Key key) const;

    // Clicks the throw button with the mouse, rolling the given faces.
    void throwDice(std::initializer_list<int> faces = {});
    void clickDie(int die);
    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    // A left press on the score cell of the row, or another button anywhere.
    void pressScore(int row, Qt::MouseButton button = Qt::LeftButton);

    DieLook look(int die) const;
    // Whether the grid draws the dotted frame of the current cell there.
    static bool showsFocusFrame(StringGrid *grid, int column, int row);
    QColor lightColour(int light) const;
    QString score(int row) const;

    // The window's dialogs are answered as they come up. The name dialog is
    // answered by typing these names, one per dialog, and OK; a missing name,
    // or none left, answers Cancel.
    std::deque<std::optional<QString>> nameAnswers;
    std::vector<SeenNameDialog> nameDialogsSeen;
    // When set, runs once as the name dialog comes up; the dialog is then
    // answered if it is still open.
    std::function<void()> whenNameDialogOpens;
    // When false, the name dialog is left for the test to answer itself.
    bool answersNameDialog = true;
    // Answers the next dialog other than the name dialog, once it is up.
    void answerNextDialog(std::function<void(QDialog *)> answer);
    // Presses a message box's OK, and returns what it said.
    static SeenBox pressOk(QDialog *box);
    // Clicks the message box's button that reads so, and returns what it
    // said.
    static SeenBox press(QDialog *box, const QString &button);
    // A modal dialog that nobody answers within this time fails the test and
    // is closed, so that a test never hangs on it.
    static constexpr int UnansweredLimit = 5000; // milliseconds

    // Plays a whole game from the first category to the last: five ones in
    // every row but "Sattuma", which takes these faces. The total is 64 plus
    // their sum.
    void playGame(std::initializer_list<int> chance);

    QString configFolder() const { return configFolder_; }
    QString dataFolder() const { return dataFolder_; }
    QString resultsFile() const;

private:
    void dialogShown(QDialog *dialog);
    void answerNameDialog(QInputDialog *dialog);

    QTemporaryDir ownFolder_;
    QString configFolder_;
    QString dataFolder_;
    std::unique_ptr<play::Program> program_;
    std::unique_ptr<ProgramWindows> windows_;
    TFormYatzy *form_ = nullptr;
    ScriptedFaces *faces_;
    std::function<void(QDialog *)> nextDialogAnswer_;
    std::unique_ptr<QObject> dialogWatch_;
};
