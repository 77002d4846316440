// SPDX-License-Identifier: GPL-3.0-or-later
// The advisor's window through the game's real window: live advice that
// follows every throw, toggle and recording, the assisted game that the
// best-results list never sees, and the analysis of a whole game.

#include "game/sheetrows.h"
#include "gamewindow.h"
#include "platform/application.h"
#include "platform/helpwindow.h"
#include "resultsfolder.h"
#include "solver/position.h"
#include "solver/solvertable.h"
#include "solver/targetanalysis.h"
#include "solver/targetchances.h"
#include "testmain.h"
#include "testtables.h"
#include "ui/advisor/advisorwindow.h"
#include "ui/analysis/analysischart.h"
#include "ui/analysis/analysisview.h"
#include "ui/tables/rankedchoices.h"
#include "ui/texts/choicedisplay.h"
#include "ui/statistics/statisticswindow.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSpinBox>
#include <QTabBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

namespace {

constexpr int TableWait = 180000; // milliseconds: the sanitizers' build works the table out slowly
constexpr int Yatzy = 16;
constexpr int Ones = 0;
constexpr int Sixes = 5;

constexpr int Choice = RankedChoices::ChoiceColumn;
constexpr int Points = RankedChoices::PointsColumn;
constexpr int Total = RankedChoices::TotalColumn;
constexpr int Chance = RankedChoices::ChanceColumn;
constexpr int Spread = RankedChoices::SpreadColumn;
constexpr int BonusChance = RankedChoices::BonusColumn;
constexpr int ChoiceCost = RankedChoices::CostColumn;
constexpr int Number = AnalysisView::NumberColumn;
constexpr int Throw = AnalysisView::ThrowColumn;
constexpr int OwnChoice = AnalysisView::ChoiceColumn;
constexpr int Best = AnalysisView::BestColumn;
constexpr int Cost = AnalysisView::CostColumn;
constexpr int Mark = AnalysisView::MarkColumn;
constexpr int AfterTotal = AnalysisView::TotalColumn;
constexpr int AfterChance = AnalysisView::ChanceColumn;
constexpr int AfterSpread = AnalysisView::SpreadColumn;
constexpr int AfterBonusChance = AnalysisView::BonusColumn;

// Opens the advisor with F2 and waits for its table.
AdvisorWindow *openAdvisor(GameWindow &game, bool waitForTable = true)
{
    QApplication::setActiveWindow(&game.form());
    game.form().setFocus();
    QTest::keyClick(&game.form(), Qt::Key_F2);
    auto *advisor = game.form().findChild<AdvisorWindow *>();
    if (!advisor || !waitForTable)
        return advisor;
    if (!QTest::qWaitFor([advisor] { return advisor->tableReady(); }, TableWait))
        return nullptr;
    return advisor;
}

void turnLiveAdviceOn(AdvisorWindow *advisor)
{
    auto *box = advisor->findChild<QCheckBox *>(QStringLiteral("CheckBoxNeuvot"));
    QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(8, box->height() / 2));
}

// The advisor opened, live advice turned on, and the advisor closed with Esc;
// none when it did not close.
AdvisorWindow *closedWithLiveAdviceOn(GameWindow &game)
{
    AdvisorWindow *advisor = openAdvisor(game);
    if (!advisor)
        return nullptr;
    turnLiveAdviceOn(advisor);
    QTest::keyClick(advisor, Qt::Key_Escape);
    return advisor->isVisible() ? nullptr : advisor;
}

// The next question, whether to show advice in this game, is answered with
// the button given; what it asked is kept.
void answerAdviceQuestion(GameWindow &game, QMessageBox::StandardButton answer, QString *asked = nullptr)
{
    game.answerNextDialog([answer, asked](QDialog *dialog) {
        auto *box = qobject_cast<QMessageBox *>(dialog);
        QVERIFY(box && box->button(answer));
        if (asked)
            *asked = box->text();
        QTest::mouseClick(box->button(answer), Qt::LeftButton);
    });
}

QTableWidget *table(AdvisorWindow *advisor, const char *name)
{
    return advisor->findChild<QTableWidget *>(QLatin1String(name));
}

QString text(QTableWidget *table, int row, int column)
{
    const QTableWidgetItem *item = table->item(row, column);
    return item ? item->text() : QString();
}

QString label(AdvisorWindow *advisor, const char *name)
{
    return advisor->findChild<QLabel *>(QLatin1String(name))->text();
}

// The row of the choice marked as the dice the player holds; -1 for none.
int ownRow(QTableWidget *choices)
{
    int found = -1;
    for (int row = 0; row < choices->rowCount(); ++row) {
        if (text(choices, row, Choice).endsWith(QStringLiteral(" (valintasi)"))) {
            if (found >= 0 || !choices->item(row, Choice)->font().bold())
                return -2;
            found = row;
        }
    }
    return found;
}

double number(const QString &text)
{
    bool ok = false;
    const double value = QLocale(QLocale::Finnish, QLocale::Finland).toDouble(text, &ok);
    if (!ok)
        qWarning("Not a number: %s", qPrintable(text));
    return value;
}

QString points(double value)
{
    return QLocale(QLocale::Finnish, QLocale::Finland).toString(value, 'f', 2);
}

// The table the window worked out, read from the file it kept.
std::optional<optimal::Solver> keptTable()
{
    return optimal::SolverTable::readFile(optimal::SolverTable::defaultFile());
}

optimal::Solver::Filled filledWith(std::initializer_list<int> rows)
{
    optimal::Solver::Filled filled = 0;
    for (const int row : rows) {
        for (int category = 0; category < game::CategoryCount; ++category) {
            if (game::rowOf(category) == row)
                filled = static_cast<optimal::Solver::Filled>(filled | (1u << category));
        }
    }
    return filled;
}

// A position after a throw as the benchmark's tool reads it: the categories
// filled in the sheet's order, the upper points and the points so far, the
// target, the throw and its faces.
QByteArray positionLine(const optimal::Position &at, int target)
{
    QByteArray filled;
    for (int category = 0; category < game::CategoryCount; ++category)
        filled += (at.filled >> category) & 1u ? '1' : '0';
    QByteArray line = filled + ' ' + QByteArray::number(at.upper) + ' ' + QByteArray::number(at.recordedPoints) + ' ' + QByteArray::number(target) + ' '
                      + QByteArray::number(at.throwsMade);
    for (int die = 1; die <= game::DiceCount; ++die)
        line += ' ' + QByteArray::number(at.faces[die]);
    return line;
}

// The benchmark's tool's answers to the lines, a line each.
QList<QByteArray> benchTarget(const QList<QByteArray> &lines)
{
    QProcess bench;
    bench.start(QStringLiteral(SILMURI_ADVISOR_BENCH), {QStringLiteral("--target")});
    if (!bench.waitForStarted())
        return {};
    bench.write(lines.join('\n') + '\n');
    bench.closeWriteChannel();
    if (!bench.waitForFinished(TableWait))
        return {};
    return bench.readAllStandardOutput().trimmed().split('\n');
}

} // namespace

class AdvisorTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        optimalTotals_ = testtables::keepOptimalPlay();
        QVERIFY(optimalTotals_);
    }

    // Before the player asks, the window says what advice costs and shows
    // none; after, every throw, toggle and recording changes what it shows.
    void liveAdviceFollowsThePlay()
    {
        GameWindow game;
        AdvisorWindow *advisor = openAdvisor(game);
        QVERIFY(advisor);
        QVERIFY(advisor->isVisible());
        QCOMPARE(advisor->windowTitle(), QStringLiteral("Neuvonantaja"));
        QCOMPARE(label(advisor, "LabelAvustettu"), QStringLiteral("Kun neuvoja näytetään, peli on avustettu eikä sitä tarjota parhaiden listalle."));
        QTableWidget *choices = table(advisor, "TaulukkoValinnat");
        // The figures' headers are whole before there is any figure.
        for (const int column : {Points, Total, Spread, BonusChance, ChoiceCost})
            QVERIFY(choices->columnWidth(column) >= choices->horizontalHeader()->sectionSizeHint(column));
        game.throwDice({1, 2, 3, 4, 6});
        QCOMPARE(choices->rowCount(), 0);
        QVERIFY(!label(advisor, "LabelOdotettu").contains(QStringLiteral("Odotettu")));

        answerAdviceQuestion(game, QMessageBox::Yes);
        turnLiveAdviceOn(advisor);
        QVERIFY(advisor->liveAdvice());
        // 31 holds that throw a die or more, and the 15 rows.
        QTRY_COMPARE(choices->rowCount(), 31 + 15);
        QCOMPARE(label(advisor, "LabelAvustettu"), QStringLiteral("Tässä pelissä on näytetty neuvoja, joten peliä ei tarjota parhaiden listalle."));
        QCOMPARE(text(choices, 0, ChoiceCost), points(0.0));
        // Costs are never below nothing, and grow down the list.
        for (int row = 1; row < choices->rowCount(); ++row)
            QVERIFY(number(text(choices, row, ChoiceCost)) >= number(text(choices, row - 1, ChoiceCost)));
        QVERIFY(label(advisor, "LabelOdotettu").endsWith(text(choices, 0, Total)));
        for (int row = 1; row < choices->rowCount(); ++row)
            QVERIFY(number(text(choices, row, Total)) <= number(text(choices, row - 1, Total)));
        QCOMPARE(text(choices, ownRow(choices), Choice), QStringLiteral("heitä kaikki uudelleen (valintasi)"));
        // The player's own choice is named, with its figures in words.
        QVERIFY2(label(advisor, "LabelOmaValinta").startsWith(QStringLiteral("Valinnallasi (heitä kaikki uudelleen) odotettu loppusumma on ")),
                 qPrintable(label(advisor, "LabelOmaValinta")));
        QVERIFY(label(advisor, "LabelOmaValinta").contains(QStringLiteral(", bonuksen todennäköisyys ")));

        game.clickDie(5);
        QCOMPARE(text(choices, ownRow(choices), Choice), QStringLiteral("pidä 6 (valintasi)"));
        const QString holdingSix = label(advisor, "LabelOmaValinta");
        QVERIFY(holdingSix.startsWith(QStringLiteral("Valinnallasi (pidä 6) ")));
        QVERIFY(holdingSix.contains(text(choices, ownRow(choices), Total)));
        game.clickDie(4);
        QCOMPARE(text(choices, ownRow(choices), Choice), QStringLiteral("pidä 4 6 (valintasi)"));
        QVERIFY(label(advisor, "LabelOmaValinta") != holdingSix);

        // The list scrolled down to the worst choices: the next throw's
        // choices start from the best again.
        choices->scrollToBottom();
        QTRY_VERIFY(choices->verticalScrollBar()->value() > 0);
        game.throwDice({6, 6, 6});
        QCOMPARE(game.engine().throwsMade(), 2);
        QCOMPARE(choices->verticalScrollBar()->value(), 0);
        QCOMPARE(text(choices, ownRow(choices), Choice), QStringLiteral("pidä 4 6 (valintasi)"));
        QVERIFY(label(advisor, "LabelOdotettu").endsWith(text(choices, 0, Total)));

        game.throwDice({6, 6, 6});
        QCOMPARE(choices->rowCount(), 15); // the third throw: only the rows
        QCOMPARE(ownRow(choices), -1);
        // The points stand once, in their own column.
        const QList<QTableWidgetItem *> sixes = choices->findItems(QStringLiteral("kirjaa Kuutoset"), Qt::MatchExactly);
        QCOMPARE(sixes.size(), 1);
        QCOMPARE(text(choices, sixes.front()->row(), Points), QStringLiteral("24"));
        // Each choice shows how the final total spreads after it, and the
        // chance of the bonus: with 24 of the upper section's points, most
        // games still reach it.
        const std::optional<optimal::Solver> table = keptTable();
        QVERIFY(table);
        const optimal::Solver::Risk afterSixes = table->riskOf(filledWith({Sixes}), 24);
        QCOMPARE(text(choices, sixes.front()->row(), Spread), QLocale(QLocale::Finnish).toString(afterSixes.standardDeviation, 'f', 1));
        QCOMPARE(text(choices, sixes.front()->row(), BonusChance), QLocale(QLocale::Finnish).toString(100 * afterSixes.bonusChance, 'f', 1) + QStringLiteral("\u00a0%"));
        QVERIFY(afterSixes.bonusChance > 0.9 && afterSixes.standardDeviation > 20);

        game.pressScore(Sixes);
        QCOMPARE(choices->rowCount(), 0);
        QCOMPARE(label(advisor, "LabelOmaValinta"), QStringLiteral("Heitä nopat, niin näet valinnat."));
        const std::optional<optimal::Solver> solver = keptTable();
        QVERIFY(solver);
        QCOMPARE(label(advisor, "LabelOdotettu"),
                 QStringLiteral("Odotettu loppusumma parhaalla pelillä: ") + points(24 + solver->valueOf(filledWith({Sixes}), 24)));
    }

    // Choices a person can check: five sixes with Yatzy open, and a hold
    // shown as small dice with the dice to hold in the held colour.
    void theBestChoice()
    {
        GameWindow game;
        AdvisorWindow *advisor = openAdvisor(game);
        QVERIFY(advisor);
        turnLiveAdviceOn(advisor);
        QTableWidget *choices = table(advisor, "TaulukkoValinnat");
        answerAdviceQuestion(game, QMessageBox::Yes);
        game.throwDice({6, 6, 6, 6, 6});
        QTRY_COMPARE(text(choices, 0, Choice), QStringLiteral("kirjaa Yatzy"));
        QCOMPARE(text(choices, 0, Points), QStringLiteral("50"));

        game.pressScore(Yatzy);
        game.throwDice({2, 6, 3, 6, 6});
        QCOMPARE(text(choices, 0, Choice), QStringLiteral("pidä 6 6 6"));
        const QImage dice = choices->item(0, Choice)->icon().pixmap(choices->iconSize()).toImage();
        QVERIFY(!dice.isNull());
        int heldDice = 0;
        for (int die = 0; die < game::DiceCount; ++die) {
            const int dieWidth = choices->iconSize().height();
            const QPoint corner(die * (dieWidth + dieWidth / 4) + 2, 2);
            heldDice += dice.pixelColor(corner).red() > dice.pixelColor(corner).green() ? 1 : 0;
        }
        QCOMPARE(heldDice, 3);
    }

    // Advice shown marks the game assisted, even when turned off again: its
    // end offers no entry into the list, and the advisor says why. The next
    // game without advice is a game like any other.
    void anAssistedGameIsNotOfferedToTheList()
    {
        GameWindow game;
        AdvisorWindow *advisor = openAdvisor(game);
        QVERIFY(advisor);
        game.throwDice({1, 1, 1, 1, 1});
        QVERIFY(!game.form().assisted());
        answerAdviceQuestion(game, QMessageBox::Yes);
        turnLiveAdviceOn(advisor);
        QTRY_VERIFY(game.form().assisted());
        turnLiveAdviceOn(advisor);
        QVERIFY(!advisor->liveAdvice());
        game.pressScore(Ones);
        game.playGame({6, 6, 6, 6, 6});
        QVERIFY(game.engine().isOver());
        QVERIFY(game.nameDialogsSeen.empty());
        QVERIFY(!game.form().listChanged());
        QVERIFY(!QFile::exists(game.resultsFile()));
        QCOMPARE(label(advisor, "LabelAvustettu"),
                 QStringLiteral("Loppusumma %1 olisi päässyt parhaiden listalle sijalle 1, mutta peliä ei tarjota listalle, koska siinä näytettiin neuvoja.")
                     .arg(game.engine().total()));

        game.nameAnswers = {QStringLiteral("Ilman neuvoja")};
        game.playGame({6, 6, 6, 6, 6});
        QVERIFY(!game.form().assisted());
        QCOMPARE(game.nameDialogsSeen.size(), std::size_t(1));
        QVERIFY(game.form().listChanged());
    }

    // A game is assisted only once advice for one of its positions has been
    // shown, after the player's yes: live advice turned on and off before the
    // first throw changes nothing, and a no shows no advice in that game. The
    // next game asks again.
    void aGameIsAssistedOnlyByAdviceShownInIt()
    {
        GameWindow game;
        AdvisorWindow *advisor = openAdvisor(game);
        QVERIFY(advisor);
        turnLiveAdviceOn(advisor);
        turnLiveAdviceOn(advisor);
        game.nameAnswers = {QStringLiteral("Omin päin")};
        game.playGame({6, 6, 6, 5, 5});
        QVERIFY(!game.form().assisted());
        QCOMPARE(game.nameDialogsSeen.size(), std::size_t(1));

        turnLiveAdviceOn(advisor);
        QString asked;
        answerAdviceQuestion(game, QMessageBox::No, &asked);
        const int width = advisor->width();
        game.throwDice({1, 2, 3, 4, 6});
        QTRY_VERIFY(!asked.isEmpty());
        QVERIFY2(asked.contains(QStringLiteral("parhaiden listalle")), qPrintable(asked));
        QTableWidget *choices = table(advisor, "TaulukkoValinnat");
        QCOMPARE(choices->rowCount(), 0);
        QVERIFY(label(advisor, "LabelOdotettu").startsWith(QStringLiteral("Tässä pelissä neuvot eivät näy")));
        // The longer words wrap; the window keeps its width.
        QTest::qWait(100);
        QCOMPARE(advisor->width(), width);
        game.nameAnswers = {QStringLiteral("Ilman neuvoja")};
        game.playGame({6, 6, 6, 5, 5});
        QVERIFY(!game.form().assisted());
        QCOMPARE(game.nameDialogsSeen.size(), std::size_t(2));

        asked.clear();
        answerAdviceQuestion(game, QMessageBox::Yes, &asked);
        game.throwDice({1, 2, 3, 4, 6});
        QTRY_VERIFY(game.form().assisted());
        QVERIFY(!asked.isEmpty());
        QCOMPARE(choices->rowCount(), 31 + 15);
    }

    // The chance of the target is advice: with the target on, the first
    // throw asks, a no keeps the game for the list and a yes marks it. The
    // target by default beats the best result, which the game kept just
    // before has become; that is below the optimal player's median, so the
    // target is the median. The line and the column read as the engine works
    // them out for the same position.
    void theTargetsChanceIsAdvice()
    {
        GameWindow game;
        AdvisorWindow *advisor = openAdvisor(game);
        QVERIFY(advisor);
        auto *targetOn = advisor->findChild<QCheckBox *>(QStringLiteral("CheckBoxTavoite"));
        QTest::mouseClick(targetOn, Qt::LeftButton, Qt::NoModifier, QPoint(8, targetOn->height() / 2));
        QVERIFY(game.program().target().on());
        QString asked;
        answerAdviceQuestion(game, QMessageBox::No, &asked);
        game.nameAnswers = {QStringLiteral("Ennätys")};
        game.throwDice({1, 1, 1, 1, 1});
        QTRY_VERIFY(!asked.isEmpty());
        QVERIFY(!label(advisor, "LabelOdotettu").contains(QStringLiteral("Mahdollisuus")));
        for (int category = 0; category < game::CategoryCount; ++category) {
            if (category > 0)
                game.throwDice({1, 1, 1, 1, 1});
            game.pressScore(game::rowOf(category));
        }
        QVERIFY(!game.form().assisted());
        QVERIFY(game.form().listChanged());
        QVERIFY(game.engine().total() < optimal::MedianTotal);
        const int target = optimal::MedianTotal;

        answerAdviceQuestion(game, QMessageBox::Yes);
        game.throwDice({1, 1, 1, 1, 1});
        QTRY_VERIFY(game.form().assisted());
        const QString aim = QStringLiteral("yltää optimaalisen pelaajan mediaaniin %1").arg(target);
        QVERIFY2(label(advisor, "LabelMahdollisuus").contains(aim), qPrintable(label(advisor, "LabelMahdollisuus")));

        // Every category but the last three, the upper ones with five of
        // their face for the bonus and the others with five ones, then a
        // throw for the three: the median is then in reach with a Yatzy.
        constexpr int Open = 3;
        game.pressScore(game::rowOf(0));
        for (int category = 1; category < game::CategoryCount - Open; ++category) {
            const int row = game::rowOf(category);
            const int face = game::isUpper(row) ? game::upperFace(row) : 1;
            game.throwDice({face, face, face, face, face});
            game.pressScore(row);
        }
        game.throwDice({6, 6, 6, 5, 5});
        const optimal::Position at = optimal::Position::after(game.engine().record());
        optimal::TargetChances engine;
        QVERIFY(engine.reach(at.filled, at.upper));
        const auto expected = engine.choices(at.filled, at.upper, target - at.recordedPoints, at.throwsMade, at.faces);
        QVERIFY(expected.front().chance > 0 && expected.front().chance < 1);
        const QString line = QStringLiteral("Mahdollisuus %1: %2").arg(aim, choicedisplay::chance(expected.front().chance));
        QTRY_COMPARE_WITH_TIMEOUT(label(advisor, "LabelMahdollisuus"), line, TableWait);
        // The benchmark's tool answers the same for the position, after a
        // line it cannot read.
        const QList<QByteArray> answers = benchTarget({"an unreadable line", positionLine(at, target)});
        QCOMPARE(answers.size(), 2);
        QVERIFY(answers[0].startsWith("error "));
        QVERIFY(std::abs(answers[1].split(' ').front().toDouble() - expected.front().chance) < 1e-10);
        QCOMPARE(line, QStringLiteral("Mahdollisuus %1: %2").arg(aim, choicedisplay::chance(answers[1].split(' ').front().toDouble())));

        QTableWidget *choices = table(advisor, "TaulukkoValinnat");
        QCOMPARE(choices->rowCount(), static_cast<int>(expected.size()));
        QVERIFY(!choices->isColumnHidden(Chance));
        QStringList shown;
        QStringList worked;
        for (int row = 0; row < choices->rowCount(); ++row) {
            shown.push_back(text(choices, row, Chance));
            worked.push_back(choicedisplay::chance(expected[static_cast<std::size_t>(row)].chance));
        }
        shown.sort();
        worked.sort();
        QCOMPARE(shown, worked);

        // Ranked by the chance, the likeliest choice comes first. (The last
        // game's end turned the advisor to its analysis.)
        QTabBar *tabs = advisor->findChild<QTabBar *>();
        QTest::mouseClick(tabs, Qt::LeftButton, Qt::NoModifier, tabs->tabRect(0).center());
        auto *byChance = advisor->findChild<QCheckBox *>(QStringLiteral("CheckBoxMahdollisuudenMukaan"));
        QVERIFY(byChance->isVisible());
        QTest::mouseClick(byChance, Qt::LeftButton, Qt::NoModifier, QPoint(8, byChance->height() / 2));
        QCOMPARE(text(choices, 0, Chance), choicedisplay::chance(expected.front().chance));

        // The game's end: the analysis tells the chance after each decision
        // its table knows, as the engine works it out, the last one whether
        // the game made the target.
        game.pressScore(game::rowOf(game::CategoryCount - Open));
        for (int category = game::CategoryCount - Open + 1; category < game::CategoryCount; ++category) {
            game.throwDice({6, 6, 6, 6, 6});
            game.pressScore(game::rowOf(category));
        }
        QVERIFY(game.engine().isOver());
        QTableWidget *decisions = table(advisor, "TaulukkoPaatokset");
        QVERIFY(!decisions->isColumnHidden(AfterChance));
        const optimal::TargetAnalysis along = optimal::analyseTarget(engine, game.engine().record(), target);
        QCOMPARE(decisions->rowCount(), static_cast<int>(along.decisions.size()) + 1);
        QVERIFY(along.decisions.back());
        QCOMPARE(along.decisions.back()->chosen, game.engine().total() >= target ? 1.0 : 0.0);
        for (std::size_t decision = 0; decision < along.decisions.size(); ++decision) {
            if (along.decisions[decision])
                QCOMPARE(text(decisions, static_cast<int>(decision) + 1, AfterChance), choicedisplay::chance(along.decisions[decision]->chosen));
        }
        QVERIFY2(label(advisor, "LabelYhteenveto").contains(QStringLiteral("Mahdollisuus %1: ").arg(aim)), qPrintable(label(advisor, "LabelYhteenveto")));
    }

    // The target as the list has it, chosen in the window: the list's aims
    // go past the result at their place, and where that falls below the
    // optimal player's median, or the place holds no number, they aim at the
    // median and say so; a total of the player's own is theirs.
    void theTargetReadsAsTheListHasIt_data()
    {
        QTest::addColumn<QStringList>("results");
        QTest::addColumn<int>("kind"); // the aim's row in the choice
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("words");
        QTest::addColumn<int>("total");
        constexpr int Median = optimal::MedianTotal;
        const QString median = QStringLiteral("yltää optimaalisen pelaajan mediaaniin %1").arg(Median);
        const auto number = [](int result) { return QString::number(result); };
        QTest::addRow("an empty list") << QStringList() << 0 << 0 << median << Median;
        QTest::addRow("a best below the median") << QStringList{number(Median - 2)} << 0 << 0 << median << Median;
        QTest::addRow("a best the median beats by one") << QStringList{number(Median - 1)} << 0 << 0
                                                        << QStringLiteral("lyödä paras tulos %1").arg(Median - 1) << Median;
        QTest::addRow("a best above the median") << QStringList{number(Median + 40)} << 0 << 0
                                                 << QStringLiteral("lyödä paras tulos %1").arg(Median + 40) << Median + 41;
        QTest::addRow("a best that is no number") << QStringList{QStringLiteral("abc")} << 0 << 0 << median << Median;
        QTest::addRow("a place above the median") << QStringList{number(Median + 60), number(Median + 50), number(Median + 40)} << 1 << 3
                                                  << QStringLiteral("päästä listalle sijalle 3 (yli %1)").arg(Median + 40) << Median + 41;
        QTest::addRow("a place below the median") << QStringList{number(Median + 40), number(Median - 40)} << 1 << 2 << median << Median;
        QTest::addRow("a place that holds no number") << QStringList{number(Median + 40), QStringLiteral("abc")} << 1 << 2 << median << Median;
        QTest::addRow("a total below the median") << QStringList{number(Median + 40)} << 2 << 100
                                                  << QStringLiteral("saada loppusummaksi vähintään 100") << 100;
    }

    void theTargetReadsAsTheListHasIt()
    {
        QFETCH(QStringList, results);
        QFETCH(int, kind);
        QFETCH(int, number);
        QFETCH(QString, words);
        QFETCH(int, total);
        QTemporaryDir folder;
        GameWindow game(results.isEmpty() ? folder.path() : folderWith(folder, resultsFile(results)));
        AdvisorWindow *advisor = openAdvisor(game);
        QVERIFY(advisor);
        auto *targetOn = advisor->findChild<QCheckBox *>(QStringLiteral("CheckBoxTavoite"));
        QTest::mouseClick(targetOn, Qt::LeftButton, Qt::NoModifier, QPoint(8, targetOn->height() / 2));
        auto *aimKind = advisor->findChild<QComboBox *>(QStringLiteral("ComboTavoite"));
        aimKind->setFocus();
        for (int row = 0; row < kind; ++row)
            QTest::keyClick(aimKind, Qt::Key_Down);
        if (number > 0) {
            auto *aimNumber = advisor->findChild<QSpinBox *>(QStringLiteral("SpinTavoite"));
            aimNumber->setFocus();
            QTest::keyClick(aimNumber, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(aimNumber, QString::number(number));
        }
        QVERIFY2(label(advisor, "LabelMahdollisuus").contains(words), qPrintable(label(advisor, "LabelMahdollisuus")));
        QCOMPARE(game.program().target().total(), total);
    }

    // The program's rule, from its state alone: advice wanted or not, a
    // throw to rank or none, the game assisted or declined, and which panel
    // the column shows (the advisor's panel in view, in the game's window or
    // in its own).
    void theAdviceRuleFollowsTheProgramsState_data()
    {
        using Now = play::AdviceRule::Now;
        QTest::addColumn<bool>("liveAdvice");
        QTest::addColumn<bool>("thrown");
        QTest::addColumn<int>("panel"); // -1: the column closed
        QTest::addColumn<bool>("detached");
        QTest::addColumn<int>("said"); // 0 nothing, 1 yes, -1 no
        QTest::addColumn<int>("expected");
        constexpr int None = -1;
        constexpr int Advisor = int(play::Panel::Advisor);
        constexpr int Statistics = int(play::Panel::Statistics);
        QTest::addRow("not wanted") << false << true << Advisor << false << 0 << int(Now::NotWanted);
        QTest::addRow("before a throw") << true << false << Advisor << false << 0 << int(Now::Free);
        QTest::addRow("the column closed") << true << true << None << false << 0 << int(Now::WaitsForView);
        QTest::addRow("another panel shown") << true << true << Statistics << false << 0 << int(Now::WaitsForView);
        QTest::addRow("the advisor in view") << true << true << Advisor << false << 0 << int(Now::ToAsk);
        QTest::addRow("in its own window") << true << true << Advisor << true << 0 << int(Now::ToAsk);
        QTest::addRow("said yes") << true << true << None << false << 1 << int(Now::Shown);
        QTest::addRow("said no") << true << true << Advisor << false << -1 << int(Now::Declined);
    }
    void theAdviceRuleFollowsTheProgramsState()
    {
        QFETCH(bool, liveAdvice);
        QFETCH(bool, thrown);
        QFETCH(int, panel);
        QFETCH(bool, detached);
        QFETCH(int, said);
        QFETCH(int, expected);
        GameWindow game;
        play::Program &program = game.program();
        program.solverTable().request();
        QTRY_VERIFY_WITH_TIMEOUT(program.solverTable().solver(), TableWait);
        program.session().setLiveAdvice(liveAdvice);
        if (thrown)
            game.throwDice({1, 2, 3, 4, 6});
        if (said > 0)
            program.session().markAssisted();
        if (said < 0)
            program.session().declineAdvice();
        program.panels().setDetached(detached);
        if (panel >= 0)
            program.panels().show(play::Panel(panel));
        QCOMPARE(int(program.adviceRule().now()), expected);
        // The advisor in view asks, at once.
        if (expected == int(play::AdviceRule::Now::ToAsk)) {
            QString asked;
            answerAdviceQuestion(game, QMessageBox::No, &asked);
            QTRY_VERIFY(!asked.isEmpty());
            QCOMPARE(int(program.adviceRule().now()), int(play::AdviceRule::Now::Declined));
        }
    }

    // Live advice on and the advisor closed: nothing is on the screen, so
    // nothing is asked and the game stays unassisted; shown again, the
    // advisor asks at once.
    void aHiddenAdvisorNeitherAsksNorAssists()
    {
        GameWindow game;
        AdvisorWindow *advisor = closedWithLiveAdviceOn(game);
        QVERIFY(advisor);
        QString asked;
        answerAdviceQuestion(game, QMessageBox::Yes, &asked);
        game.throwDice({1, 2, 3, 4, 6});
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        QVERIFY2(asked.isEmpty(), qPrintable(asked));
        QVERIFY(!game.form().assisted());

        QCOMPARE(openAdvisor(game), advisor);
        QTRY_VERIFY(!asked.isEmpty());
        QTRY_VERIFY(game.form().assisted());
        QVERIFY(table(advisor, "TaulukkoValinnat")->rowCount() > 0);
    }

    // A whole game played badly: fifteen recordings of five ones. Its
    // analysis lists them with their cost, the costliest marked, and ends at
    // the game's total; the first decision's cost is worked out here from
    // the values of the turns' starts alone.
    void theAnalysisOfAScriptedGame()
    {
        GameWindow game;
        AdvisorWindow *advisor = openAdvisor(game);
        QVERIFY(advisor);
        QTableWidget *decisions = table(advisor, "TaulukkoPaatokset");
        game.throwDice({1, 1, 1, 1, 1});
        game.pressScore(Ones);
        QVERIFY(decisions->isHidden());
        QVERIFY(label(advisor, "LabelYhteenveto").contains(QStringLiteral("kun peli on päättynyt")));

        QTest::mouseClick(static_cast<QWidget *>(game.buttonUusi()), Qt::LeftButton);
        game.playGame({6, 5, 4, 3, 2});
        QVERIFY(game.nameDialogsSeen.size() <= 1);
        QVERIFY(!decisions->isHidden());
        QCOMPARE(decisions->rowCount(), 1 + 15);
        const std::optional<optimal::Solver> solver = keptTable();
        QVERIFY(solver);
        QCOMPARE(text(decisions, 0, AfterTotal), points(solver->startValue()));
        QCOMPARE(text(decisions, 15, AfterTotal), points(game.engine().total()));
        // The spread and the bonus chance: as the tables say at the start,
        // none once the game is over.
        QCOMPARE(text(decisions, 0, AfterSpread), QLocale(QLocale::Finnish).toString(solver->startRisk().standardDeviation, 'f', 1));
        QCOMPARE(text(decisions, 15, AfterSpread), QStringLiteral("0,0"));
        QCOMPARE(text(decisions, 15, AfterBonusChance), game.engine().sheet().bonusReached() ? QStringLiteral("100,0\u00a0%") : QStringLiteral("0,0\u00a0%"));

        // Five ones in the first throw: Yatzy's 50 against the ones' 5.
        // The player's choice as done, the best as advice.
        QCOMPARE(text(decisions, 1, OwnChoice), QStringLiteral("kirjasit Ykköset (5)"));
        QCOMPARE(text(decisions, 1, Best), QStringLiteral("kirjaa Yatzy (50)"));
        const double best = 50 + solver->valueOf(filledWith({Yatzy}), 0);
        const double chosen = 5 + solver->valueOf(filledWith({Ones}), 5);
        QCOMPARE(text(decisions, 1, Cost), points(best - chosen));

        double givenAway = 0.0;
        double costliest = 0.0;
        int costliestRow = 0;
        for (int row = 1; row < decisions->rowCount(); ++row) {
            const double cost = number(text(decisions, row, Cost));
            givenAway += cost;
            if (cost > costliest) {
                costliest = cost;
                costliestRow = row;
            }
        }
        QCOMPARE(text(decisions, costliestRow, Mark), QStringLiteral("1."));
        int marked = 0;
        for (int row = 0; row < decisions->rowCount(); ++row)
            marked += text(decisions, row, Mark).isEmpty() ? 0 : 1;
        QCOMPARE(marked, 3);
        const QString summary = label(advisor, "LabelYhteenveto");
        QVERIFY2(summary.contains(QStringLiteral("15 päätöksessä")), qPrintable(summary));
        const double stated = number(summary.section(QLatin1Char(' '), 3, 3));
        QVERIFY2(std::abs(stated - givenAway) < 0.1, qPrintable(summary));

        // The total is the start's expected total, plus the luck of the
        // dice, less the points given away.
        QVERIFY2(summary.endsWith(QStringLiteral("+ tuuri + päätökset = loppusumma)")), qPrintable(summary));
        const QRegularExpressionMatch parts = QRegularExpression(QStringLiteral("Tuuri ([+−±][0-9 ,]+) · päätökset ([+−±][0-9 ,]+) ")).match(summary);
        QVERIFY2(parts.hasMatch(), qPrintable(summary));
        const auto signedNumber = [](QString text) { return number(text.replace(QStringLiteral("−"), QStringLiteral("-")).remove(QStringLiteral("±")).remove(QLatin1Char('+'))); };
        const double luck = signedNumber(parts.captured(1));
        const double skill = signedNumber(parts.captured(2));
        QVERIFY2(std::abs(skill + givenAway) < 0.11, qPrintable(summary));
        QVERIFY2(std::abs(solver->startValue() + luck + skill - game.engine().total()) < 0.11, qPrintable(summary));

        // Where the total stands among the optimal player's games.
        const int total = game.engine().total();
        QTRY_COMPARE(label(advisor, "LabelOptimaalinen"),
                     QStringLiteral("Loppusumma %1 on parempi kuin %2\u00a0% optimaalisen pelaajan peleistä (2\u00a0000 pelin otos).")
                         .arg(total)
                         .arg(std::floor(100 * optimalTotals_->shareBelow(total) + 1e-9)));
    }

    // A screen reader finds every figure of the chart in the analysis table,
    // and the chart's name says where.
    void theChartsFiguresAreInATable()
    {
        GameWindow game;
        AdvisorWindow *advisor = openAdvisor(game);
        QVERIFY(advisor);
        game.playGame({6, 6, 5, 5, 4});
        auto *chart = advisor->findChild<AnalysisChart *>(QStringLiteral("KaavioOdotettu"));
        QCOMPARE(chart->totals().size(), std::size_t(16));
        QCOMPARE(chart->totals().back(), double(game.engine().total()));
        // Between the decisions the line goes through the expected total
        // after each throw, from which a decision can only lose.
        const std::vector<double> &afterThrows = chart->afterThrows();
        QCOMPARE(afterThrows.size(), std::size_t(15));
        for (std::size_t decision = 0; decision < afterThrows.size(); ++decision)
            QVERIFY(afterThrows[decision] >= chart->totals()[decision + 1] - 1e-9);

        QAccessibleInterface *reader = QAccessible::queryAccessibleInterface(table(advisor, "TaulukkoPaatokset"));
        QVERIFY(reader && reader->tableInterface());
        QCOMPARE(reader->text(QAccessible::Name), QStringLiteral("Päätökset ja niiden hinta"));
        QAccessibleTableInterface *cells = reader->tableInterface();
        QCOMPARE(cells->rowCount(), 16);
        QCOMPARE(cells->columnDescription(AfterTotal), QStringLiteral("Odotettu loppusumma"));
        for (int row = 0; row < cells->rowCount(); ++row)
            QCOMPARE(cells->cellAt(row, AfterTotal)->text(QAccessible::Name), points(chart->totals()[static_cast<std::size_t>(row)]));
        const QString chartName = QAccessible::queryAccessibleInterface(chart)->text(QAccessible::Description);
        QVERIFY(chartName.contains(QStringLiteral("Odotettu loppusumma")));
    }

    // During a game the analysis shows once advice has been shown, holds
    // included.
    void holdsAreDecisionsToo()
    {
        GameWindow game;
        AdvisorWindow *advisor = openAdvisor(game);
        QVERIFY(advisor);
        turnLiveAdviceOn(advisor);
        QTableWidget *decisions = table(advisor, "TaulukkoPaatokset");
        answerAdviceQuestion(game, QMessageBox::Yes);
        game.throwDice({6, 6, 2, 3, 6});
        QTRY_VERIFY(game.form().assisted());
        game.clickDie(1);
        game.clickDie(2);
        game.throwDice({1, 1, 1});
        QVERIFY(!decisions->isHidden());
        QCOMPARE(decisions->rowCount(), 2);
        QCOMPARE(text(decisions, 1, Throw), QStringLiteral("1"));
        QCOMPARE(text(decisions, 1, OwnChoice), QStringLiteral("pidit 6 6"));
        QCOMPARE(text(decisions, 1, Best), QStringLiteral("pidä 6 6 6"));
        // The best hold has its dice drawn, as the player's has.
        QVERIFY(!decisions->item(1, Best)->icon().isNull());
        QVERIFY(!decisions->item(1, OwnChoice)->icon().isNull());
        QVERIFY(number(text(decisions, 1, Cost)) > 0.0);
        QCOMPARE(text(decisions, 1, Mark), QStringLiteral("1."));
    }

    // Esc closes the window; F2 brings it back as it was. It closes with the
    // game's window.
    void escClosesAndF2Returns()
    {
        GameWindow game;
        AdvisorWindow *advisor = closedWithLiveAdviceOn(game);
        QVERIFY(advisor);
        QVERIFY(game.form().isVisible());
        QCOMPARE(openAdvisor(game), advisor);
        QVERIFY(advisor->isVisible());
        QVERIFY(advisor->liveAdvice());
        game.form().close();
        QVERIFY(!advisor->isVisible());
    }

    // F1, F2 and F3 work from every window of the game; F2 and F3 open their
    // window and bring it up, or close it when it is the window in use. No
    // side window's mnemonic is one of the game window's (Alt+H, Alt+A).
    void theKeysWorkFromEveryWindow()
    {
        GameWindow game;
        AdvisorWindow *advisor = openAdvisor(game, false);
        QVERIFY(advisor && advisor->isVisible());
        QApplication::setActiveWindow(&game.form());
        QTest::keyClick(advisor, Qt::Key_F3);
        auto *statistics = game.form().findChild<StatisticsWindow *>();
        QVERIFY(statistics && statistics->isVisible() && !advisor->isVisible());

        QTest::keyClick(statistics, Qt::Key_F2);
        QVERIFY(advisor->isVisible() && !statistics->isVisible());
        QTest::keyClick(advisor, Qt::Key_F2);
        QVERIFY(!advisor->isVisible());
        QTest::keyClick(&game.form(), Qt::Key_F3);
        QVERIFY(statistics->isVisible());
        QTest::keyClick(statistics, Qt::Key_F1);
        QVERIFY(Application::instance()->helpWindow() && Application::instance()->helpWindow()->isVisible());
        Application::instance()->helpWindow()->close();
        QApplication::setActiveWindow(statistics);
        QTest::keyClick(statistics, Qt::Key_F3);
        QVERIFY(!statistics->isVisible());

        // Nor is any mnemonic two controls' in one window.
        const QList<QKeySequence> gamesOwn{QKeySequence(Qt::ALT | Qt::Key_H), QKeySequence(Qt::ALT | Qt::Key_A)};
        for (QWidget *window : std::initializer_list<QWidget *>{advisor, statistics}) {
            QStringList texts;
            for (const QAbstractButton *button : window->findChildren<QAbstractButton *>())
                texts << button->text();
            for (const QTabBar *tabs : window->findChildren<QTabBar *>()) {
                for (int tab = 0; tab < tabs->count(); ++tab)
                    texts << tabs->tabText(tab);
            }
            for (const QLabel *label : window->findChildren<QLabel *>()) {
                if (label->buddy())
                    texts << label->text();
            }
            QVERIFY(texts.size() > 3);
            QList<QKeySequence> seen;
            for (const QString &text : texts) {
                const QKeySequence mnemonic = QKeySequence::mnemonic(text);
                QVERIFY2(!gamesOwn.contains(mnemonic), qPrintable(text));
                QVERIFY2(mnemonic.isEmpty() || !seen.contains(mnemonic), qPrintable(text));
                seen << mnemonic;
            }
        }
    }

private:
    std::optional<optimal::TotalDistribution> optimalTotals_;
};

SILMURI_TEST_MAIN(AdvisorTest)
#include "advisor_test.moc"
