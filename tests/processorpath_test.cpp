// SPDX-License-Identifier: GPL-3.0-or-later
// The solver's kernels on each of the processor's paths: the x86-64
// baseline's vector instructions, which every processor has, and AVX2's. A
// processor with AVX2 takes it unless told otherwise, so the baseline's are
// tested here by taking them by hand.

#include "solver/processorpath.h"
#include "solver/solver.h"
#include "testtables.h"

#include <QTest>

#include <algorithm>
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

    void cleanupTestCase()
    {
        optimal::takePath(optimal::widestPath());
    }
};

QTEST_APPLESS_MAIN(ProcessorPathTest)
#include "processorpath_test.moc"
