// SPDX-License-Identifier: GPL-3.0-or-later
// A long run of random clicks and keys at the game's real window, seeded and
// bounded in time, with every dialog answered as a player answers it. After
// every step the score sheet, the gauge, the throw lights and the
// best-results list must agree with each other, and every entry of the list
// must hold the total of the game that made it.
//
// SILMURI_SOAK_SEED replays a run, SILMURI_SOAK_SECONDS sets its length.

#include "gamewindow.h"
#include "platform/application.h"
#include "platform/gauge.h"
#include "platform/grid/stringgrid.h"
#include "platform/helpwindow.h"
#include "platform/image.h"
#include "results/bestresultsfile.h"
#include "testmain.h"
#include "ui/shared/colours.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPrinter>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <array>
#include <chrono>
#include <climits>
#include <deque>
#include <map>
#include <optional>
#include <random>
#include <vector>

namespace {

constexpr unsigned DefaultSeed = 1966;
constexpr unsigned DefaultSeconds = 20;
// A failure lists the inputs of this last while: a button's delayed click
// comes 100 ms after its mnemonic.
constexpr qint64 RecentMilliseconds = 150;
constexpr int Places = 100;
constexpr int SheetRows = 18;
constexpr int TotalRow = 17;

// The player's ways to act, and how often each is drawn, per mille. Clicks on
// the throw button and on the sheet's empty rows are favoured and what starts
// a game anew is rare, so that games finish.
enum Input {
    ClickAnywhere,
    ClickControl,
    ClickThrow,
    ClickEmptyRow,
    OtherPressOnSheet,
    ClickDie,
    DigitKey,
    EnterKey,
    SpaceKey,
    ArrowKey,
    TabKey,
    AltH,
    AltA,
    F1Key,
    F2Key,
    F3Key,
    F4Key,
    ClickSideWindow,
    CtrlL,
    CtrlT,
    Wait,
    CloseHelp,
    InputCount
};

struct InputKind {
    const char *name;
    int weight;
};

constexpr std::array<InputKind, InputCount> Inputs = {{
    {"left click anywhere", 80},
    {"left click on a control", 10},
    {"click on the throw button", 200},
    {"click on an empty row", 200},
    {"right or middle press on the sheet", 40},
    {"click on a die", 50},
    {"digit key", 50},
    {"Enter", 40},
    {"Space", 25},
    {"arrow key", 50},
    {"Tab", 25},
    {"Alt+H", 50},
    {"Alt+A", 5},
    {"F1", 8},
    {"F2", 8},
    {"F3", 8},
    {"F4", 8},
    {"click in the advisor, the statistics, the practice or an analysis", 40},
    {"Ctrl+L", 5},
    {"Ctrl+T", 5},
    {"wait", 40},
    {"closing the help", 80},
}};

// The controls that a click on a control aims at; the door closes the window.
const std::array<const char *, 10> ControlNames = {"ButtonHeita", "ButtonUusi", "ButtonPrint", "ButtonPrint2", "ButtonSulje",
                                               "ButtonOhje", "Label1", "Panel4", "GaugePisteetMaksimista", "StringGridParhaat"};

unsigned numberFromEnvironment(const char *name, unsigned fallback)
{
    bool ok = false;
    const unsigned value = qEnvironmentVariable(name).toUInt(&ok);
    return ok ? value : fallback;
}

// A row of the best-results list, as shown or as stored.
struct ListLine {
    QString name;
    QString result;
    bool operator==(const ListLine &) const = default;
};
using List = QList<ListLine>;

List shownList(const StringGrid *grid)
{
    List list;
    for (int place = 1; place <= Places; ++place)
        list.append({grid->cell(1, place), grid->cell(2, place)});
    return list;
}

// The list as the results file holds it.
List storedList(const QString &path)
{
    const results::BestResults stored = results::BestResultsFile(path).load();
    List list;
    for (int place = 1; place <= Places; ++place)
        list.append({QString::fromStdString(stored.row(place).name), QString::fromStdString(stored.row(place).result)});
    return list;
}

QString firstDifference(const List &seen, const List &expected)
{
    for (int place = 1; place <= Places; ++place) {
        const ListLine &a = seen.at(place - 1);
        const ListLine &b = expected.at(place - 1);
        if (a != b)
            return QStringLiteral("place %1 holds \"%2;%3\", expected \"%4;%5\"").arg(place).arg(a.name, a.result, b.name, b.result);
    }
    return {};
}

std::optional<QByteArray> fileContents(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

// What the player sees of the game; none of it may change while a modal
// dialog is open.
struct GameState {
    QStringList scores;
    int throws = 0;
    bool locked = false;
    std::array<int, 5> faces{};
    std::array<bool, 5> free{};
    bool helpShown = false;
    int printDialogs = 0;
    bool operator==(const GameState &) const = default;

    QString describe() const
    {
        QStringList dice;
        for (std::size_t die = 0; die < faces.size(); ++die)
            dice << QString::number(faces.at(die)) + (free.at(die) ? QString() : QStringLiteral("*"));
        return QStringLiteral("scores [%1], throws %2, %3, dice %4, help %5, print dialogs %6")
            .arg(scores.join(QLatin1Char('|')))
            .arg(throws)
            .arg(locked ? QStringLiteral("locked") : QStringLiteral("open"), dice.join(QLatin1Char(' ')),
                 helpShown ? QStringLiteral("shown") : QStringLiteral("hidden"))
            .arg(printDialogs);
    }
};

HelpWindow *helpWindow()
{
    return Application::instance()->helpWindow();
}

// What the window manager does when a dialog comes up, a window is clicked or
// the window above it closes.
void activate(QWidget *window)
{
    QApplication::setActiveWindow(window);
}

} // namespace

class SoakTest : public QObject {
    Q_OBJECT

protected:
    // Notes the game as it is the moment a modal dialog comes up, before its
    // own event loop runs anything.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *dialog = qobject_cast<QDialog *>(watched);
        if (event->type() == QEvent::Show && dialog && dialog->isModal() && dialog != open_.dialog)
            dialogOpened(dialog);
        return QObject::eventFilter(watched, event);
    }

private slots:
    void randomInputKeepsTheGameConsistent()
    {
        constexpr int StepLimit = 100000;
        seed_ = numberFromEnvironment("SILMURI_SOAK_SEED", DefaultSeed);
        const unsigned seconds = numberFromEnvironment("SILMURI_SOAK_SECONDS", DefaultSeconds);
        qInfo("Soak run with seed %u for %u s; SILMURI_SOAK_SEED=%u replays it.", seed_, seconds, seed_);
        random_.seed(seed_);
        clock_.start();
        QVERIFY(config_.isValid() && printFolder_.isValid());
        openWindow();
        qApp->installEventFilter(this);
        connect(&watch_, &QTimer::timeout, this, &SoakTest::watchDialogs);
        watch_.start(5);

        const QDeadlineTimer end{std::chrono::seconds(seconds)};
        std::vector<int> weights;
        for (const InputKind &kind : Inputs)
            weights.push_back(kind.weight);
        std::discrete_distribution<int> draw(weights.begin(), weights.end());
        // Past the time, the run goes on until it has done what it must
        // (every kind of input, three games, two entries), however slowly the
        // machine ran it, up to a limit of steps that the checks below catch.
        const auto enoughDone = [this] {
            return gamesFinished_ >= 3 && entries_ >= 2 && std::all_of(inputsMade_.begin(), inputsMade_.end(), [](int made) { return made > 0; });
        };
        while (!end.hasExpired() || (!enoughDone() && step_ < StepLimit)) {
            ++step_;
            feedFaces();
            const bool finishedBefore = game_->engine().isOver();
            perform(static_cast<Input>(draw(random_)));
            if (!finishedBefore && game_->engine().isOver())
                ++gamesFinished_;
            checkStep();
            if (QTest::currentTestFailed()) {
                reportRecentInputs();
                return;
            }
        }
        report();
        for (std::size_t input = 0; input < Inputs.size(); ++input)
            QVERIFY2(inputsMade_.at(input) > 0, qPrintable(QStringLiteral("No %1 in the run of seed %2.").arg(Inputs.at(input).name).arg(seed_)));
        QVERIFY2(gamesFinished_ >= 3, qPrintable(QStringLiteral("Only %1 games finished with seed %2.").arg(gamesFinished_).arg(seed_)));
        QVERIFY2(entries_ >= 2, qPrintable(QStringLiteral("Only %1 entries made with seed %2.").arg(entries_).arg(seed_)));
    }

    void cleanup()
    {
        watch_.stop();
        qApp->removeEventFilter(this);
        game_.reset();
    }

private:
    struct OpenDialog {
        QPointer<QDialog> dialog;
        GameState before;
        int total = 0;
        int ticksToWait = 0;
        int disturbances = 0;
    };

    int pick(int count) { return count <= 1 ? 0 : std::uniform_int_distribution<int>(0, count - 1)(random_); }
    bool oneIn(int count) { return pick(count) == 0; }
    QPoint pointIn(const QRect &rect) { return rect.topLeft() + QPoint(pick(rect.width()), pick(rect.height())); }

    QString where() const { return QStringLiteral("seed %1, step %2").arg(seed_).arg(step_); }

    void openWindow()
    {
        game_ = std::make_unique<GameWindow>(config_.path());
        game_->answersNameDialog = false;
        game_->form().usePrintDialog([this](QPrinter &printer) { return answerPrintDialog(printer); });
        fileAtOpen_ = fileContents(game_->resultsFile());
    }

    // Printing is slow, so the dialog is mostly cancelled.
    bool answerPrintDialog(QPrinter &printer)
    {
        ++printDialogs_;
        if (!oneIn(8))
            return false;
        ++printsMade_;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(printFolder_.filePath(QStringLiteral("tuloste.pdf")));
        return true;
    }

    // Enough faces for the throws that one step can make, a delayed click's
    // included.
    void feedFaces()
    {
        while (game_->faces().remaining() < 15)
            game_->faces().add({pick(6) + 1});
    }

    GameState state() const
    {
        GameState state;
        for (int row = 0; row < SheetRows; ++row)
            state.scores << game_->score(row);
        state.throws = game_->engine().throwsMade();
        state.locked = game_->engine().recordingLocked();
        for (int die = 1; die <= 5; ++die) {
            state.faces.at(static_cast<std::size_t>(die - 1)) = game_->engine().faces()[die];
            state.free.at(static_cast<std::size_t>(die - 1)) = game_->engine().isFree(die);
        }
        state.helpShown = helpWindow() && helpWindow()->isVisible();
        state.printDialogs = printDialogs_;
        return state;
    }

    // The input.

    void perform(Input input)
    {
        noteInput(input);
        TFormYatzy &form = game_->form();
        StringGrid *sheet = game_->sheetGrid();
        switch (input) {
        case ClickAnywhere: clickAt(&form, pointIn(form.rect())); break;
        case ClickControl: {
            auto *control = game_->control<QWidget>(ControlNames.at(static_cast<std::size_t>(pick(ControlNames.size()))));
            clickAt(control, pointIn(control->rect()));
            break;
        }
        case ClickThrow: clickAt(game_->buttonHeita(), pointIn(game_->buttonHeita()->rect())); break;
        case ClickEmptyRow: clickAt(sheet->viewport(), pointIn(sheet->cellRect(1, emptyRow()))); break;
        case OtherPressOnSheet:
            clickAt(sheet->viewport(), pointIn(sheet->cellRect(pick(2), pick(SheetRows))), oneIn(2) ? Qt::RightButton : Qt::MiddleButton);
            break;
        case ClickDie: {
            Image *die = game_->die(pick(5) + 1);
            clickAt(die, pointIn(die->rect()));
            break;
        }
        case DigitKey: pressKey(Qt::Key(Qt::Key_1 + pick(5))); break;
        case EnterKey: pressKey(Qt::Key_Return); break;
        case SpaceKey: pressKey(Qt::Key_Space); break;
        case ArrowKey: pressKey(std::array{Qt::Key_Up, Qt::Key_Down, Qt::Key_Left, Qt::Key_Right}.at(static_cast<std::size_t>(pick(4)))); break;
        case TabKey: pressKey(Qt::Key_Tab); break;
        case AltH: pressKey(Qt::Key_H, Qt::AltModifier); break;
        case AltA: pressKey(Qt::Key_A, Qt::AltModifier); break;
        case F1Key: pressKey(Qt::Key_F1); break;
        case F2Key: pressKey(Qt::Key_F2); break;
        case F3Key: pressKey(Qt::Key_F3); break;
        case F4Key: pressKey(Qt::Key_F4); break;
        case ClickSideWindow: {
            QWidget *window = sideWindow();
            if (!window)
                return;
            clickAt(window, pointIn(window->rect()));
            break;
        }
        case CtrlL: pressKey(Qt::Key_L, Qt::ControlModifier); break;
        case CtrlT: pressKey(Qt::Key_T, Qt::ControlModifier); break;
        case Wait: QTest::qWait(pick(151)); break;
        case CloseHelp:
            if (!helpWindow() || !helpWindow()->isVisible())
                return;
            helpWindow()->close();
            activate(&form);
            break;
        case InputCount: break;
        }
        ++inputsMade_.at(input);
    }

    void noteInput(Input input)
    {
        const qint64 now = clock_.elapsed();
        while (!recentInputs_.empty() && recentInputs_.front().first < now - RecentMilliseconds)
            recentInputs_.pop_front();
        recentInputs_.emplace_back(now, QStringLiteral("%1 %2").arg(step_).arg(Inputs.at(input).name));
    }

    // One of the game's other windows that is open: the advisor, the
    // statistics, the practice or a past game's analysis.
    QWidget *sideWindow()
    {
        std::vector<QWidget *> open;
        for (QWidget *window : QApplication::topLevelWidgets()) {
            if (window->isVisible() && window != &game_->form() && window->window() != helpWindow() && !qobject_cast<QDialog *>(window))
                open.push_back(window);
        }
        return open.empty() ? nullptr : open.at(static_cast<std::size_t>(pick(static_cast<int>(open.size()))));
    }

    // A row still to be recorded; any row once the sheet is full.
    int emptyRow()
    {
        std::vector<int> empty;
        for (int row = 0; row < SheetRows; ++row) {
            if (game_->engine().sheet().canRecord(row))
                empty.push_back(row);
        }
        return empty.empty() ? pick(SheetRows) : empty.at(static_cast<std::size_t>(pick(static_cast<int>(empty.size()))));
    }

    // A click as the window system delivers it: at a point of the window, to
    // whatever lies there, and held back while a modal dialog is open. A click
    // on an inactive window brings it up first.
    void clickAt(QWidget *widget, QPoint point, Qt::MouseButton button = Qt::LeftButton)
    {
        QWidget *window = widget->window();
        if (!QApplication::activeModalWidget() && QApplication::activeWindow() != window)
            activate(window);
        QTest::mouseClick(window->windowHandle(), button, Qt::NoModifier, widget->mapTo(window, point));
    }

    // A key goes where the system sends it: to the focused control, which is
    // in the modal dialog while one is open; with no window active it goes
    // nowhere.
    void pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QWidget *target = QApplication::focusWidget();
        if (QWidget *dialog = QApplication::activeModalWidget())
            target = dialog->focusWidget() ? dialog->focusWidget() : dialog;
        if (target)
            QTest::keyClick(target, key, modifiers);
    }

    // The dialogs.

    void dialogOpened(QDialog *dialog)
    {
        open_ = {dialog, state(), game_->engine().total(), oneIn(3) ? 0 : pick(41), oneIn(3) ? pick(4) + 1 : 0};
        if (qobject_cast<QInputDialog *>(dialog) && !game_->engine().isOver())
            fail(QStringLiteral("the name dialog came up before the sheet was full: %1").arg(open_.before.describe()));
    }

    // Runs every few milliseconds, inside the dialog's own event loop while
    // one is open: first keys and clicks at the window that must do nothing,
    // then a wait, then the answer.
    void watchDialogs()
    {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        if (dialog != open_.dialog)
            dialogOpened(dialog);
        if (QApplication::activeWindow() != dialog) {
            activate(dialog);
            return;
        }
        if (open_.disturbances > 0) {
            --open_.disturbances;
            // Not from inside this timer, which does not fire again while it
            // runs: whatever the input opens must still be answered.
            QTimer::singleShot(0, this, &SoakTest::disturb);
            return;
        }
        if (open_.ticksToWait-- > 0)
            return;
        const GameState now = state();
        if (now != open_.before)
            fail(QStringLiteral("the game changed while %1 was open: from %2 to %3").arg(describe(dialog), open_.before.describe(), now.describe()));
        open_.dialog = nullptr;
        if (auto *name = qobject_cast<QInputDialog *>(dialog))
            answerNameDialog(name);
        else if (auto *box = qobject_cast<QMessageBox *>(dialog))
            answerMessageBox(box);
        else if (auto *files = qobject_cast<QFileDialog *>(dialog))
            files->reject(); // the statistics' export
        else {
            fail(QStringLiteral("an unknown dialog came up: %1").arg(describe(dialog)));
            dialog->reject();
        }
    }

    static QString describe(const QDialog *dialog)
    {
        if (qobject_cast<const QInputDialog *>(dialog))
            return QStringLiteral("the name dialog");
        if (const auto *box = qobject_cast<const QMessageBox *>(dialog))
            return QStringLiteral("the message box \"%1\"").arg(box->text().simplified());
        return QStringLiteral("%1 \"%2\"").arg(QLatin1String(dialog->metaObject()->className()), dialog->windowTitle());
    }

    // Input that a modal dialog keeps from the game: clicks at the window,
    // and keys that in the window would act.
    void disturb()
    {
        if (!QApplication::activeModalWidget())
            return;
        switch (pick(3)) {
        case 0: clickAt(&game_->form(), pointIn(game_->form().rect()), std::array{Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}.at(static_cast<std::size_t>(pick(3)))); break;
        case 1: pressKey(Qt::Key(Qt::Key_1 + pick(5))); break;
        default: {
            const std::array<std::pair<Qt::Key, Qt::KeyboardModifier>, 5> shortcuts = {{
                {Qt::Key_H, Qt::AltModifier},
                {Qt::Key_A, Qt::AltModifier},
                {Qt::Key_F1, Qt::NoModifier},
                {Qt::Key_L, Qt::ControlModifier},
                {Qt::Key_T, Qt::ControlModifier},
            }};
            const auto &[key, modifier] = shortcuts.at(static_cast<std::size_t>(pick(5)));
            pressKey(key, modifier);
            break;
        }
        }
        ++disturbances_;
    }

    // OK with a name of its own, by which the entry is traced, or Cancel.
    void answerNameDialog(QInputDialog *dialog)
    {
        auto *edit = dialog->findChild<QLineEdit *>();
        if (oneIn(4)) {
            ++nameDialogsCancelled_;
            if (oneIn(2))
                QTest::keyClick(edit, Qt::Key_Escape);
            else
                QTest::mouseClick(dialogButton(dialog, QStringLiteral("Cancel")), Qt::LeftButton);
            return;
        }
        const QString name = QStringLiteral("S%1").arg(++entries_);
        totals_[name] = open_.total;
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, name);
        if (oneIn(2))
            QTest::keyClick(edit, Qt::Key_Return);
        else
            QTest::mouseClick(dialogButton(dialog, QStringLiteral("OK")), Qt::LeftButton);
    }

    static QPushButton *dialogButton(QDialog *dialog, const QString &text)
    {
        for (QPushButton *button : dialog->findChildren<QPushButton *>()) {
            if (button->text() == text)
                return button;
        }
        qFatal("The dialog has no button %s.", qPrintable(text));
    }

    // The credit box is pressed away; an error box means a handler failed.
    void answerMessageBox(QMessageBox *box)
    {
        if (box->icon() == QMessageBox::Critical)
            fail(QStringLiteral("an error box said \"%1\"").arg(box->text()));
        ++messageBoxes_;
        QTest::mouseClick(box->buttons().constFirst(), Qt::LeftButton);
    }

    // Kept until the step ends: a check inside a dialog's event loop cannot
    // end the test.
    void fail(const QString &what)
    {
        if (fault_.isEmpty())
            fault_ = where() + QStringLiteral(": ") + what;
    }

    // The checks after every step.

    void checkStep()
    {
        QVERIFY2(fault_.isEmpty(), qPrintable(fault_));
        const QString at = where();
        if (!game_->form().isVisible()) {
            reopenClosedWindow(at);
            if (QTest::currentTestFailed())
                return;
        }
        for (auto check : {&SoakTest::checkSheet, &SoakTest::checkLights, &SoakTest::checkList}) {
            (this->*check)(at);
            if (QTest::currentTestFailed())
                return;
        }
    }

    void checkSheet(const QString &at)
    {
        const int total = game_->engine().total();
        QVERIFY2(game_->score(TotalRow) == QString::number(total),
                 qPrintable(QStringLiteral("%1: the total row shows %2, the total is %3").arg(at, game_->score(TotalRow)).arg(total)));
        int sum = 0;
        for (int row = 6; row <= 16; ++row)
            sum += game_->score(row).toInt();
        QVERIFY2(sum == total, qPrintable(QStringLiteral("%1: rows 6 to 16 add up to %2, the total is %3").arg(at).arg(sum).arg(total)));
        const int progress = game_->control<Gauge>("GaugePisteetMaksimista")->progress();
        QVERIFY2(progress == total, qPrintable(QStringLiteral("%1: the gauge shows %2, the total is %3").arg(at).arg(progress).arg(total)));
    }

    void checkLights(const QString &at)
    {
        const int throws = game_->engine().throwsMade();
        QVERIFY2(throws >= 0 && throws <= 3, qPrintable(QStringLiteral("%1: %2 throws").arg(at).arg(throws)));
        for (int light = 1; light <= 3; ++light) {
            const QColor expected = light <= throws ? colours::Red : colours::Lime;
            QVERIFY2(game_->lightColour(light) == expected,
                     qPrintable(QStringLiteral("%1: light %2 is %3 after %4 throws").arg(at).arg(light).arg(game_->lightColour(light).name()).arg(throws)));
        }
    }

    // Best first; the test's entries with their games' totals, the other
    // places empty.
    void checkList(const QString &at)
    {
        int previous = INT_MAX;
        int ours = 0;
        for (int place = 1; place <= Places; ++place) {
            const QString name = game_->resultsGrid()->cell(1, place);
            const QString result = game_->resultsGrid()->cell(2, place);
            const QString row = QStringLiteral("%1: place %2 holds \"%3;%4\"").arg(at).arg(place).arg(name, result);
            bool number = false;
            const int value = result.toInt(&number);
            QVERIFY2(number && value <= previous, qPrintable(row + QStringLiteral(" below %1").arg(previous)));
            previous = value;
            const auto entry = totals_.find(name.trimmed());
            if (entry == totals_.end()) {
                QVERIFY2(name == QStringLiteral("-") && value == 0, qPrintable(row + QStringLiteral(", which this run did not enter")));
                continue;
            }
            ++ours;
            QVERIFY2(value == entry->second, qPrintable(row + QStringLiteral(", but its game ended with %1").arg(entry->second)));
        }
        QVERIFY2(ours == std::min(entries_, Places), qPrintable(QStringLiteral("%1: %2 of the %3 entries are in the list").arg(at).arg(ours).arg(entries_)));
    }

    // The door closed the window: a changed list is in the file, an unchanged
    // one left the file alone, and the next window shows the same list.
    void reopenClosedWindow(const QString &at)
    {
        const List shown = shownList(game_->resultsGrid());
        const QString file = game_->resultsFile();
        if (game_->form().listChanged()) {
            const List stored = storedList(file);
            QVERIFY2(stored == shown, qPrintable(QStringLiteral("%1: the saved list differs from the window's: %2").arg(at, firstDifference(stored, shown))));
        } else {
            QVERIFY2(fileContents(file) == fileAtOpen_, qPrintable(at + QStringLiteral(": the results file changed, the list did not")));
        }
        game_.reset();
        openWindow();
        ++windowsReopened_;
        const List reopened = shownList(game_->resultsGrid());
        QVERIFY2(reopened == shown, qPrintable(QStringLiteral("%1: the list did not carry over: %2").arg(at, firstDifference(reopened, shown))));
    }

    // What led to a failure: the inputs of the last moments, whose timers
    // may still have been running.
    void reportRecentInputs() const
    {
        QStringList recent;
        for (const auto &[when, input] : recentInputs_)
            recent << input;
        qInfo("The inputs of the %lld ms up to the step: %s.", RecentMilliseconds, qPrintable(recent.join(QStringLiteral(", "))));
    }

    void report() const
    {
        QStringList inputs;
        for (std::size_t input = 0; input < Inputs.size(); ++input)
            inputs << QStringLiteral("%1 %2").arg(Inputs.at(input).name).arg(inputsMade_.at(input));
        qInfo("%d steps, %d games finished, %d entries, %d names cancelled, %d message boxes, %d print dialogs (%d printed), "
              "%d inputs held back by dialogs, %d windows reopened.",
              step_, gamesFinished_, entries_, nameDialogsCancelled_, messageBoxes_, printDialogs_, printsMade_, disturbances_, windowsReopened_);
        qInfo("Inputs: %s.", qPrintable(inputs.join(QStringLiteral(", "))));
    }

    unsigned seed_ = DefaultSeed;
    std::mt19937 random_;
    int step_ = 0;
    QTemporaryDir config_;
    QTemporaryDir printFolder_;
    std::unique_ptr<GameWindow> game_;
    std::optional<QByteArray> fileAtOpen_;
    QTimer watch_;
    OpenDialog open_;
    QString fault_;
    // The entries' names and the totals of their games.
    std::map<QString, int> totals_;

    std::array<int, InputCount> inputsMade_{};
    // The inputs of the last moments, with the time of each since the start.
    std::deque<std::pair<qint64, QString>> recentInputs_;
    QElapsedTimer clock_;
    int gamesFinished_ = 0;
    int entries_ = 0;
    int nameDialogsCancelled_ = 0;
    int messageBoxes_ = 0;
    int printDialogs_ = 0;
    int printsMade_ = 0;
    int disturbances_ = 0;
    int windowsReopened_ = 0;
};

SILMURI_TEST_MAIN(SoakTest)
#include "soak_test.moc"
