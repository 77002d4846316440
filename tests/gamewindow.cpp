// SPDX-License-Identifier: GPL-3.0-or-later

#include "gamewindow.h"

#include "platform/framedcentre.h"
#include "platform/grid/stringgrid.h"
#include "platform/image.h"
#include "results/bestresultsfile.h"
#include "ui/advisor/advisorwindow.h"
#include "ui/practice/practicewindow.h"
#include "ui/shared/colours.h"
#include "ui/statistics/statisticswindow.h"
#include "waylanddesktop.h"

#include <QFile>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <array>

namespace {

// Tells of every modal dialog as it comes up, and fails the test when one
// stays unanswered.
class DialogWatch : public QObject {
public:
    // The filter is put on the application object, so it sees events on their way to objects in
    // any window, and dialogs need no registering of their own.
    explicit DialogWatch(std::function<void(QDialog *)> shown) : shown_(std::move(shown)) { qApp->installEventFilter(this); }
    ~DialogWatch() override { qApp->removeEventFilter(this); }

protected:
    // Returns false on every path, so the dialog still gets its show event. The two timers take
    // the dialog as their context, so both are dropped if it is destroyed before they fire.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *dialog = qobject_cast<QDialog *>(watched);
        if (event->type() != QEvent::Show || !dialog || !dialog->isModal())
            return false;
        // Answered from the dialog's own event loop, once it runs.
        QTimer::singleShot(0, dialog, [this, dialog] { shown_(dialog); });
        // A dialog that was closed but not destroyed still gets this call, hence the look at
        // isVisible() before it counts as unanswered.
        QTimer::singleShot(GameWindow::UnansweredLimit, dialog, [dialog] {
            if (!dialog->isVisible())
                return;
            const auto *box = qobject_cast<QMessageBox *>(dialog);
            QTest::qFail(qPrintable(QStringLiteral("Nobody answered the dialog \"%1\"%2.")
                                        .arg(dialog->windowTitle(), box ? QStringLiteral(": ") + box->text() : QString())),
                         __FILE__, __LINE__);
            // qFail only records the failure and returns. Rejecting the dialog ends its event
            // loop, so the code that opened it carries on and the test can finish.
            dialog->reject();
        });
        return false;
    }

private:
    std::function<void(QDialog *)> shown_;
};

// No Wayland program can make its window active: the compositor gives a
// new window the keyboard as it maps it, and so makes it active.
bool waitUntilActive(QWidget *window)
{
    // Here the window's state is only polled, for as long as qWaitFor waits by default; no
    // activation is asked for.
    if (waylanddesktop::isCurrentPlatform())
        return QTest::qWaitFor([window] { return window->isActiveWindow(); });
    return QTest::qWaitForWindowActive(window);
}

} // namespace

// The order of the steps matters. The environment is set before Program is made, so that whatever
// it looks up sees these folders, and form_ is set before the watch, because dialogShown()
// compares owners with it. The watch in turn is in place before showGame(), so a dialog that comes
// up with the window is caught. ownFolder_ is declared first in the class, which is why its path
// can be used in the initialisers.
GameWindow::GameWindow(const QString &configFolder, const QString &dataFolder, std::function<void(QDialog *)> answerFirstDialog)
    : configFolder_(configFolder.isEmpty() ? ownFolder_.path() : configFolder), dataFolder_(dataFolder.isEmpty() ? ownFolder_.path() : dataFolder)
{
    nextDialogAnswer_ = std::move(answerFirstDialog);
    // Environment variables belong to the whole process: a second GameWindow overwrites these,
    // while the folder members of the first keep their own values.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(configFolder_));
    qputenv("XDG_DATA_HOME", QFile::encodeName(dataFolder_));
    qputenv("XDG_STATE_HOME", QFile::encodeName(dataFolder_ + QStringLiteral("/state")));
    program_ = std::make_unique<play::Program>();
    windows_ = std::make_unique<ProgramWindows>(*program_);
    form_ = &windows_->game();
    dialogWatch_ = std::make_unique<DialogWatch>([this](QDialog *dialog) { dialogShown(dialog); });
    // The form takes ownership of the face source. The plain pointer is taken before the move, and
    // is good for as long as the form keeps that source.
    auto faces = std::make_unique<ScriptedFaces>();
    faces_ = faces.get();
    form_->useFaceSource(std::move(faces));
    windows_->showGame();
    // Asked of the window manager, and waited for: on a real display a
    // window that is only made active inside Qt takes the focus back from a
    // side window when the window manager's own activation comes late.
    form_->activateWindow();
    // A warning and not a failure, so a test that does not depend on the active window can still
    // run.
    if (!waitUntilActive(form_))
        qWarning("The game's window did not become active.");
}

// Members go in reverse order of declaration: the dialog watch first, so that no event reaches a
// half-destroyed fixture, then the windows, then the program they refer to, and the temporary
// folder last.
GameWindow::~GameWindow() = default;

// About every other pixel of the cell's top edge is a dark dot.
bool GameWindow::showsFocusFrame(StringGrid *grid, int column, int row)
{
    const QImage image = grid->viewport()->grab().toImage();
    const QRect cell = grid->cellRect(column, row);
    int dots = 0;
    for (int x = cell.left() + 1; x < cell.right(); ++x)
        dots += qGray(image.pixel(x, cell.top())) < 100 ? 1 : 0;
    // The loop looks at the width less two pixels, leaving out both corners. For a cell 126 wide
    // that is 124 pixels, and 41 to 82 dark ones count as a dotted frame. A plain edge with none
    // and a solid line with 124 both fall outside.
    const int edge = cell.width() - 2;
    return dots >= edge / 3 && dots <= edge * 2 / 3;
}

QString GameWindow::resultsFile() const
{
    return configFolder_ + QLatin1Char('/') + results::BestResultsFile::FileName;
}

namespace {

// Types the text key by key; letters beyond ASCII come as the keyboard sends
// them, a key event that carries the character.
void typeText(QWidget *target, const QString &text)
{
    // Goes by UTF-16 units, so a character outside the basic plane would be sent as two halves.
    for (const QChar c : text) {
        if (c.unicode() < 0x80) {
            QTest::keyClick(target, c.toLatin1());
            continue;
        }
        // The key code says nothing here; a line edit inserts the text that the event carries. The
        // events can live on the stack because sendEvent delivers them before it returns.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(target, &press);
        QApplication::sendEvent(target, &release);
    }
}

} // namespace

// Holds one answer at a time: a second call before a dialog comes up replaces the first. Name
// dialogs do not use it up.
void GameWindow::answerNextDialog(std::function<void(QDialog *)> answer)
{
    nextDialogAnswer_ = std::move(answer);
}

// The button is found by its whole text, compared exactly, so a mnemonic's ampersand would have to
// be part of the name given. On failure the dialog is rejected and an empty SeenBox comes back, so
// the caller's own checks run on empty strings.
SeenBox GameWindow::press(QDialog *dialog, const QString &button)
{
    auto *box = qobject_cast<QMessageBox *>(dialog);
    const QList<QAbstractButton *> buttons = box ? box->buttons() : QList<QAbstractButton *>();
    // A dialog that is no message box gave an empty list above, so it ends in the same failure as
    // a box without the button. Past this check box is therefore not null.
    const auto found = std::ranges::find(buttons, button, &QAbstractButton::text);
    if (found == buttons.end()) {
        QTest::qFail(qPrintable(QStringLiteral("The dialog has no button %1.").arg(button)), __FILE__, __LINE__);
        dialog->reject();
        return {};
    }
    // Read before the click, because the click ends the box and whoever opened it may then destroy
    // it.
    const SeenBox seen{box->windowTitle(), box->text()};
    QTest::mouseClick(*found, Qt::LeftButton);
    return seen;
}

// Finds the button by its standard role and not by its text, so the language of the box does not
// matter. The box must have an OK button, since button() returns null for one that is not there.
SeenBox GameWindow::pressOk(QDialog *dialog)
{
    auto *box = qobject_cast<QMessageBox *>(dialog);
    if (!box) {
        QTest::qFail("The dialog is not a message box.", __FILE__, __LINE__);
        dialog->reject();
        return {};
    }
    const SeenBox seen{box->windowTitle(), box->text()};
    box->button(QMessageBox::Ok)->click();
    return seen;
}

// Only the dialogs of this window and of the windows it opened, or of no
// window, are answered: another game's are its own fixture's.
void GameWindow::dialogShown(QDialog *dialog)
{
    // Climbs to the topmost parent: a dialog opened from a side panel that is a child of the form
    // ends at the form too. A dialog without a parent leaves owner null and is accepted.
    const QWidget *owner = dialog->parentWidget();
    while (owner && owner->parentWidget())
        owner = owner->parentWidget();
    if (!dialog->isVisible() || (owner && owner != form_))
        return;
    // A guarded pointer, because the hook run below may close the dialog and have it deleted; the
    // pointer then turns null and no answer is typed.
    if (QPointer<QInputDialog> name = qobject_cast<QInputDialog *>(dialog)) {
        if (!answersNameDialog)
            return;
        // The hook is taken out of the member before it runs, so a name dialog that comes up while
        // it is still running does not start it again.
        if (whenNameDialogOpens)
            std::exchange(whenNameDialogOpens, {})();
        if (name && name->isVisible())
            answerNameDialog(name);
    } else if (nextDialogAnswer_) {
        // Emptied before the call, so the answer may itself set up the answer for a dialog that
        // follows. With none set, the dialog stays up until the watch's time limit fails the test.
        std::exchange(nextDialogAnswer_, {})(dialog);
    }
}

void GameWindow::answerNameDialog(QInputDialog *dialog)
{
    // Where a window manager frames the windows, the dialog is seen where
    // it stands once framed.
    if (!frameOf(*form_).isNull())
        QVERIFY(QTest::qWaitFor([dialog] { return !frameOf(*dialog).isNull(); }, 1000));
    auto *edit = dialog->findChild<QLineEdit *>();
    QStringList buttons;
    for (const QPushButton *button : dialog->findChildren<QPushButton *>())
        buttons << button->text();
    // Sorted because platforms lay out dialog buttons in different orders; tests compare against a
    // sorted list.
    buttons.sort();
    // Recorded before any key is typed, so the text is the name that the dialog offered. An empty
    // field counts as wholly selected, since both strings are then empty.
    nameDialogsSeen.push_back({dialog->windowTitle(), dialog->labelText(), edit->text(), edit->selectedText() == edit->text(),
                               buttons, edit->maxLength(), dialog->frameGeometry().center()});
    // Stays empty in two cases, when the queue has run out and when the queued entry is itself
    // nullopt; both lead to Escape.
    std::optional<QString> answer;
    if (!nameAnswers.empty()) {
        answer = nameAnswers.front();
        nameAnswers.pop_front();
    }
    if (!answer) {
        QTest::keyClick(edit, Qt::Key_Escape);
        return;
    }
    // The offered name is removed by hand and not just typed over, so an empty answer really
    // leaves the field empty.
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_Delete);
    typeText(edit, *answer);
    QTest::keyClick(edit, Qt::Key_Return);
}

// Rows 6 and 7 are skipped because they hold computed sums, which leaves 15 of the 17 rows to
// play. Five ones give 5 in ones, 2 for a pair, 3 and 4 for three and four of a kind and 50 for
// Yatzy, together 64. With {6, 6, 6, 5, 5} for row 15 the total is 64 + 28 = 92.
void GameWindow::playGame(std::initializer_list<int> chance)
{
    constexpr int Chance = 15;
    for (int row = 0; row < 17; ++row) {
        if (row == 6 || row == 7)
            continue;
        if (row == Chance)
            throwDice(chance);
        else
            throwDice({1, 1, 1, 1, 1});
        pressScore(row);
    }
}

QPushButton *GameWindow::buttonHeita() const
{
    return control<QPushButton>("ButtonHeita");
}

QPushButton *GameWindow::buttonUusi() const
{
    return control<QPushButton>("ButtonUusi");
}

// Dice are numbered from 1 in the control names, so die(1) looks up ImageNoppa1. The temporary
// byte array lives until the whole expression has been evaluated, so the pointer into it holds
// during the lookup.
Image *GameWindow::die(int die) const
{
    return control<Image>(QStringLiteral("ImageNoppa%1").arg(die).toLatin1().constData());
}

QLabel *GameWindow::light(int light) const
{
    return control<QLabel>(QStringLiteral("Panel%1").arg(light).toLatin1().constData());
}

StringGrid *GameWindow::sheetGrid() const
{
    return control<StringGrid>("StringGridPisteet");
}

StringGrid *GameWindow::resultsGrid() const
{
    return control<StringGrid>("StringGridParhaat");
}

// Any key other than F2 and F3 is taken to mean the practice panel. The result is null until the
// panel has been made.
QWidget *GameWindow::panel(Qt::Key key) const
{
    if (key == Qt::Key_F2)
        return form_->findChild<AdvisorWindow *>();
    if (key == Qt::Key_F3)
        return form_->findChild<StatisticsWindow *>();
    return form_->findChild<PracticeWindow *>();
}

// The faces are queued before the click, because the click itself makes the dice roll. An empty
// list queues nothing and still clicks.
void GameWindow::throwDice(std::initializer_list<int> faces)
{
    faces_->add(faces);
    QTest::mouseClick(buttonHeita(), Qt::LeftButton);
}

void GameWindow::clickDie(int number)
{
    QTest::mouseClick(die(number), Qt::LeftButton);
}

// Goes to the widget that has the focus, as a real key press would, and to the form when nothing
// has it.
void GameWindow::key(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QWidget *target = QApplication::focusWidget() ? QApplication::focusWidget() : form_;
    QTest::keyClick(target, key, modifiers);
}

// Column 1 holds the scores. The events go to the viewport, the child widget that takes a scroll
// area's mouse input, and cellRect() gives its place in the same coordinates.
void GameWindow::pressScore(int row, Qt::MouseButton button)
{
    StringGrid *grid = sheetGrid();
    const QPoint where = grid->cellRect(1, row).center();
    QTest::mousePress(grid->viewport(), button, Qt::NoModifier, where);
    QTest::mouseRelease(grid->viewport(), button, Qt::NoModifier, where);
}

// The pips of a die face stand at these spots of its 64 by 64 picture.
DieLook GameWindow::look(int number) const
{
    const QImage picture = die(number)->grab().toImage();
    // This spot lies left of the leftmost pips, at x 18, so it shows the face's own colour
    // whichever number is up. A colour that is neither of the two known ones leaves the look as
    // Other.
    const QColor face = picture.pixelColor(8, 32);
    DieLook look;
    if (face == colours::FreeDie)
        look.colour = DieLook::Free;
    else if (face == colours::HeldDie)
        look.colour = DieLook::Held;

    auto pip = [&](int x, int y) { return picture.pixelColor(x, y) == QColor(0xa0, 0xa0, 0xa0); };
    const bool centre = pip(32, 32);
    const bool mainDiagonal = pip(18, 18) && pip(46, 46);
    const bool otherDiagonal = pip(46, 18) && pip(18, 46);
    const bool middles = pip(18, 32) && pip(46, 32);
    // Indexed by face; the columns are centre, main diagonal, other diagonal and middles. A two
    // shows just the other diagonal, a five the centre and both diagonals. Row 0 fills the unused
    // index.
    const std::array<std::array<bool, 4>, 7> faces = {{
        {false, false, false, false},
        {true, false, false, false},
        {false, false, true, false},
        {true, false, true, false},
        {false, true, true, false},
        {true, true, true, false},
        {false, true, true, true},
    }};
    const std::array<bool, 4> seen = {centre, mainDiagonal, otherDiagonal, middles};
    // The whole pattern has to match. The search starts at 1, so a picture without pips leaves the
    // face at 0 and is not taken for row 0.
    for (int candidate = 1; candidate <= 6; ++candidate) {
        if (faces.at(static_cast<std::size_t>(candidate)) == seen)
            look.face = candidate;
    }
    return look;
}

QColor GameWindow::lightColour(int number) const
{
    return light(number)->palette().color(QPalette::Window);
}

QString GameWindow::score(int row) const
{
    return sheetGrid()->cell(1, row);
}
