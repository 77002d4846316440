// SPDX-License-Identifier: GPL-3.0-or-later
// The solver's kernels on each of the processor's paths: the x86-64
// baseline's vector instructions, which every processor has, and AVX2's. A
// processor with AVX2 takes it unless told otherwise, so the baseline's are
// tested here by taking them by hand.

#include "solver/processorpath.h"
#include "solver/solver.h"
#include "solver/targetchances.h"
#include "testtables.h"

#include <QTest>

#include <algorithm>
#include <array>
#include <cstring>
#include <sstream>
#include <stdexcept>
#include <string>

namespace {

// The table as its file keeps it, worked out on the path.
std::string tableOn(optimal::ProcessorPath path)
{
    optimal::takePath(path);
    const optimal::Solver solver(testtables::everyCore());
    std::ostringstream file;
    solver.write(file);
    return file.str();
}

// The chances of the target from a state with six categories open, every
// need at the start of its turn and every choice after a throw, worked out
// on the path.
std::vector<double> targetChancesOn(optimal::ProcessorPath path, optimal::TargetChances::Form form)
{
    optimal::takePath(path);
    constexpr optimal::TargetChances::Filled SixOpen = ((1u << game::CategoryCount) - 1) & ~0b100100111001u;
    constexpr int Upper = 12;
    optimal::TargetChances chances(2, form);
    chances.reach(SixOpen, Upper);
    std::vector<double> figures;
    for (int need = 0; need <= chances.mostToCome(SixOpen, Upper); ++need)
        figures.push_back(chances.atTurnStart(SixOpen, Upper, need));
    game::Faces faces;
    const std::array thrown{2, 2, 3, 5, 6};
    for (int die = 1; die <= game::DiceCount; ++die)
        faces[die] = thrown[static_cast<std::size_t>(die - 1)];
    for (const optimal::TargetChances::Choice &choice : chances.choices(SixOpen, Upper, 60, 1, faces))
        figures.push_back(choice.chance);
    return figures;
}

} // namespace

class ProcessorPathTest : public QObject {
    Q_OBJECT

private slots:
    // The environment is read when the first kernel runs, so it is set
    // before anything here runs one.
    void initTestCase()
    {
        qputenv("SILMURI_VECTORS", "baseline");
    }

    void theEnvironmentAsksForTheBaseline()
    {
        QCOMPARE(optimal::processorPath(), optimal::ProcessorPath::Baseline);
    }

    void thePathTakenIsThePathInForce_data()
    {
        QTest::addColumn<optimal::ProcessorPath>("path");
        QTest::addRow("baseline") << optimal::ProcessorPath::Baseline;
        QTest::addRow("AVX2") << optimal::ProcessorPath::Avx2;
    }

    void thePathTakenIsThePathInForce()
    {
        QFETCH(optimal::ProcessorPath, path);
        if (path == optimal::ProcessorPath::Avx2 && optimal::widestPath() != optimal::ProcessorPath::Avx2) {
            QVERIFY_THROWS_EXCEPTION(std::invalid_argument, optimal::takePath(path));
            return;
        }
        optimal::takePath(path);
        QCOMPARE(optimal::processorPath(), path);
    }

    // Both paths make the same choices and round alike, to the last bit of
    // every figure of every state.
    void bothPathsWorkOutTheSameTable()
    {
        if (optimal::widestPath() != optimal::ProcessorPath::Avx2)
            QSKIP("This processor has no AVX2.");
        const std::string baseline = tableOn(optimal::ProcessorPath::Baseline);
        const std::string avx2 = tableOn(optimal::ProcessorPath::Avx2);
        QCOMPARE(avx2.size(), baseline.size());
        const auto firstDifference = std::mismatch(baseline.begin(), baseline.end(), avx2.begin()).first;
        QVERIFY2(firstDifference == baseline.end(), qPrintable(QStringLiteral("The tables part at byte %1.").arg(firstDifference - baseline.begin())));
    }

    // So do the target's chances, worked out in floats for the game's
    // table and in doubles for the choices.
    void bothPathsWorkOutTheSameTargetChances_data()
    {
        QTest::addColumn<optimal::TargetChances::Form>("form");
        QTest::addRow("compact") << optimal::TargetChances::Form::Compact;
        QTest::addRow("exact") << optimal::TargetChances::Form::Exact;
    }

    void bothPathsWorkOutTheSameTargetChances()
    {
        QFETCH(optimal::TargetChances::Form, form);
        if (optimal::widestPath() != optimal::ProcessorPath::Avx2)
            QSKIP("This processor has no AVX2.");
        const std::vector<double> baseline = targetChancesOn(optimal::ProcessorPath::Baseline, form);
        const std::vector<double> avx2 = targetChancesOn(optimal::ProcessorPath::Avx2, form);
        QCOMPARE(avx2.size(), baseline.size());
        for (std::size_t figure = 0; figure < baseline.size(); ++figure)
            QVERIFY2(std::memcmp(&baseline[figure], &avx2[figure], sizeof(double)) == 0,
                     qPrintable(QStringLiteral("figure %1: %2 against %3").arg(figure).arg(baseline[figure], 0, 'g', 17).arg(avx2[figure], 0, 'g', 17)));
    }

    void cleanupTestCase()
    {
        optimal::takePath(optimal::widestPath());
    }
};

QTEST_APPLESS_MAIN(ProcessorPathTest)
#include "processorpath_test.moc"
