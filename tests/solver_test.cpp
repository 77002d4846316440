// The optimal-play solver's table: the expected final total at the start and
// at positions whose value can be worked out by hand.

#include "game/solver.h"

#include <QTest>

#include <memory>
#include <thread>

namespace {

constexpr game::Solver::Filled AllFilled = (1u << game::Solver::CategoryCount) - 1;

// Every category filled but these, by their places in the sheet's order.
game::Solver::Filled allBut(std::initializer_list<int> open)
{
    game::Solver::Filled filled = AllFilled;
    for (int category : open)
        filled = static_cast<game::Solver::Filled>(filled & ~(1u << category));
    return filled;
}

constexpr int Kuutoset = 5;
constexpr int Sattuma = 13;

} // namespace

class SolverTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        solver_ = std::make_unique<game::Solver>(std::max(1u, std::thread::hardware_concurrency()));
    }

    void theStartOfAGame()
    {
        QVERIFY(std::abs(solver_->startValue() - 248.4399893779) < 1e-6);
    }

    // With only Sattuma open and the bonus reached, the turn is kept or
    // thrown again die by die: 73 1/3 points to come. With only Kuutoset open
    // and 45 upper points, three sixes reach the bonus.
    void positionsWorkedOutByHand_data()
    {
        QTest::addColumn<int>("filled");
        QTest::addColumn<int>("upper");
        QTest::addColumn<double>("value");
        QTest::addRow("only Sattuma, bonus reached") << int(allBut({Sattuma})) << 63 << 73.333333;
        QTest::addRow("only Kuutoset, 45 upper points") << int(allBut({Kuutoset})) << 45 << 30.381389;
        QTest::addRow("Kuutoset and Sattuma, 45 upper points") << int(allBut({Kuutoset, Sattuma})) << 45 << 65.333325;
        QTest::addRow("the end, bonus reached") << int(AllFilled) << 70 << 50.0;
        QTest::addRow("the end, no bonus") << int(AllFilled) << 62 << 0.0;
    }

    void positionsWorkedOutByHand()
    {
        QFETCH(int, filled);
        QFETCH(int, upper);
        QFETCH(double, value);
        QVERIFY2(std::abs(solver_->valueOf(static_cast<game::Solver::Filled>(filled), upper) - value) < 1e-6,
                 qPrintable(QString::number(solver_->valueOf(static_cast<game::Solver::Filled>(filled), upper), 'f', 8)));
    }

    void theTableFitsInNineMegabytes()
    {
        QVERIFY(solver_->tableBytes() <= 9'000'000);
    }

private:
    std::unique_ptr<game::Solver> solver_;
};

QTEST_APPLESS_MAIN(SolverTest)
#include "solver_test.moc"
