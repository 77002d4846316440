// SPDX-License-Identifier: GPL-3.0-or-later
// The figures a player reads for a chance: never certain where it is not,
// never none where it is not, a lost chance in percentage points; and the
// choices whose chances differ only by the rounding of their sums, or read
// alike, ranked by the expected total and not named apart.

#include "testmain.h"
#include "ui/tables/rankedchoices.h"
#include "ui/texts/choicedisplay.h"

#include <QTest>

namespace {

// A recording in the row, worth the expected total given.
optimal::Option recording(int row, double total)
{
    optimal::Option option;
    option.choice.row = row;
    option.choice.points = 1;
    option.total = total;
    return option;
}

} // namespace

class ChoiceFiguresTest : public QObject {
    Q_OBJECT

private slots:
    void aChanceReadsAsItIs_data()
    {
        QTest::addColumn<double>("probability");
        QTest::addColumn<QString>("read");
        QTest::addRow("certain") << 1.0 << QStringLiteral("100,0\u00a0%");
        QTest::addRow("certain but for the sums' rounding") << 1 - 1.8e-15 << QStringLiteral("100,0\u00a0%");
        QTest::addRow("nearly certain") << 0.99996 << QStringLiteral("yli 99,9\u00a0%");
        QTest::addRow("nearly certain, rounding up") << 0.9995 << QStringLiteral("yli 99,9\u00a0%");
        QTest::addRow("a chance") << 0.2227817 << QStringLiteral("22,3\u00a0%");
        QTest::addRow("nearly never") << 0.0004 << QStringLiteral("alle 0,1\u00a0%");
        QTest::addRow("never but for the sums' rounding") << 1e-16 << QStringLiteral("0,0\u00a0%");
        QTest::addRow("never") << 0.0 << QStringLiteral("0,0\u00a0%");
    }
    void aChanceReadsAsItIs()
    {
        QFETCH(double, probability);
        QFETCH(QString, read);
        QCOMPARE(choicedisplay::chance(probability), read);
    }

    void aLostChanceIsInPercentagePoints()
    {
        QCOMPARE(choicedisplay::chancePoints(0.0123), QStringLiteral("1,2\u00a0%-yks."));
        QCOMPARE(choicedisplay::chancePointsFigure(1.223), QStringLiteral("122,3"));
    }

    // Two recordings: the first the better for the total, the second as
    // likely to reach the target or likelier.
    void theLikeliestIsNamedOnlyWhereItReadsApart_data()
    {
        QTest::addColumn<double>("first");
        QTest::addColumn<double>("second");
        QTest::addColumn<bool>("namedApart");
        QTest::addRow("alike to sixteen digits") << 0.3 << 0.3 + 1e-16 << false;
        QTest::addRow("certain, and a keep rounding short of it") << 1 - 1.8e-15 << 1.0 << false;
        QTest::addRow("likelier, but reading alike") << 0.98096 << 0.98104 << false;
        QTest::addRow("likelier as read") << 0.5 << 0.6 << true;
    }
    void theLikeliestIsNamedOnlyWhereItReadsApart()
    {
        QFETCH(double, first);
        QFETCH(double, second);
        QFETCH(bool, namedApart);
        const std::vector<optimal::Option> ranked{recording(0, 250), recording(1, 240)};
        const std::vector<double> chances{first, second};
        QCOMPARE(RankedChoices::likelier(ranked[1], second, ranked[0], first), RankedChoices::tieStep(second) > RankedChoices::tieStep(first));
        RankedChoices choices;
        optimal::Position at;
        at.throwsMade = 3;
        at.faces.fill(1);
        choices.showChoices(at, ranked, {}, std::nullopt, chances);
        const QString best = choices.item(0, RankedChoices::ChoiceColumn)->text();
        const QString likeliest = choices.item(1, RankedChoices::ChoiceColumn)->text();
        QCOMPARE(likeliest.endsWith(QStringLiteral(" – paras tavoitteelle")), namedApart);
        QCOMPARE(best.endsWith(QStringLiteral(" – paras loppusummalle")), namedApart);
        // Figures that read alike are alike in bold, too.
        const bool firstBold = choices.item(0, RankedChoices::ChanceColumn)->font().bold();
        const bool secondBold = choices.item(1, RankedChoices::ChanceColumn)->font().bold();
        QCOMPARE(secondBold, namedApart);
        QVERIFY(!firstBold);
    }
};

SILMURI_TEST_MAIN(ChoiceFiguresTest)
#include "choicefigures_test.moc"
