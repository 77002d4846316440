// SPDX-License-Identifier: GPL-3.0-or-later
// The rules without the window: reading cell numbers, the turn's limits,
// the random faces, the fifteen scoring rules and the sums of the sheet.

#include "game/cellnumber.h"
#include "game/randomfaces.h"
#include "game/scoresheet.h"

#include <QTest>

#include <array>

// Checks the rules directly on their types: cell text read as a number, a throw scored in a row,
// the sums, bonus and colours that follow from it, and the spread of the random faces. Throws are
// written as text such as "1-1-6-6-6", turned into faces and recorded in a fresh sheet, whose
// scores are read back as text. The declaration here must come before the tests, because it lets
// an optional number serve as a column of test data.
Q_DECLARE_METATYPE(std::optional<std::int32_t>)

namespace {

// Dice are numbered from 1, so the first face goes to die 1. The text must hold five faces: a
// sixth would ask for die 6, which throws std::out_of_range, and an empty text would still set die
// 1, to 0.
game::Faces facesOf(const QString &throwText)
{
    game::Faces faces;
    int die = 1;
    for (const QString &face : throwText.split(QLatin1Char('-')))
        faces[die++] = face.toInt();
    return faces;
}

} // namespace

class RulesTest : public QObject {
    Q_OBJECT

private slots:
    void cellNumbers_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<std::optional<std::int32_t>>("number");
        // Given a type of its own because Qt Test checks each value against the type of its
        // column.
        const std::optional<std::int32_t> none;
        QTest::addRow("plain") << "374" << std::optional<std::int32_t>(374);
        QTest::addRow("zero") << "0" << std::optional<std::int32_t>(0);
        QTest::addRow("leading spaces") << "   42" << std::optional<std::int32_t>(42);
        QTest::addRow("plus") << "+7" << std::optional<std::int32_t>(7);
        QTest::addRow("minus") << "-50" << std::optional<std::int32_t>(-50);
        // A dollar sign starts a hexadecimal number: 1 x 16 + 15 = 31.
        QTest::addRow("hexadecimal") << "$1F" << std::optional<std::int32_t>(31);
        QTest::addRow("hexadecimal lower case") << " $ff" << std::optional<std::int32_t>(255);
        QTest::addRow("largest") << "2147483647" << std::optional<std::int32_t>(2147483647);
        // 2147483648 does not fit an int even before the minus is applied, so the lowest value is
        // written as a subtraction.
        QTest::addRow("smallest") << "-2147483648" << std::optional<std::int32_t>(-2147483647 - 1);
        QTest::addRow("largest hexadecimal") << "$7FFFFFFF" << std::optional<std::int32_t>(2147483647);
        QTest::addRow("leading zeros") << "0007" << std::optional<std::int32_t>(7);
        QTest::addRow("empty") << "" << none;
        QTest::addRow("spaces only") << "   " << none;
        // Spaces are accepted before the number but not after it.
        QTest::addRow("trailing space") << "12 " << none;
        QTest::addRow("letters") << "abc" << none;
        QTest::addRow("sign alone") << "-" << none;
        QTest::addRow("dollar alone") << "$" << none;
        QTest::addRow("signed hexadecimal") << "-$10" << none;
        QTest::addRow("too large") << "2147483648" << none;
        QTest::addRow("too small") << "-2147483649" << none;
        // This is 2147483648, one past the largest value; it must be refused, not wrapped round to
        // a negative number.
        QTest::addRow("hexadecimal too large") << "$80000000" << none;
        QTest::addRow("very long") << QString(40, QLatin1Char('9')) << none;
        QTest::addRow("decimal point") << "1.5" << none;
        QTest::addRow("tab before") << "\t5" << none;
    }

    void cellNumbers()
    {
        QFETCH(QString, text);
        QFETCH(std::optional<std::int32_t>, number);
        // The optionals themselves are compared, so an unreadable text and a real 0 stay apart
        // here.
        QCOMPARE(game::cellNumber(text.toStdString()), number);
    }

    void cellValueCountsEmptyAndBadTextAsZero()
    {
        // Unlike cellNumber, cellValue gives 0 both for a missing number and for a written zero,
        // which lets empty cells take part in sums.
        QCOMPARE(game::cellValue(""), 0);
        QCOMPARE(game::cellValue("x1"), 0);
        QCOMPARE(game::cellValue("18"), 18);
        QCOMPARE(game::cellText(-50), std::string("-50"));
    }

    void dieNumbersOutsideOneToFiveAreRefused()
    {
        game::Faces faces;
        // 0 and 6 are the nearest numbers outside the range, so an index counted from 0 would be
        // caught.
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, faces[0]);
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, faces[6]);
    }

    void scoringRules_data()
    {
        QTest::addColumn<QString>("dice");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("score");
        // Adds one test for each pair of row and score, named after the throw and the row's label
        // so that a failure tells both. The label goes to %s as a bare pointer, so its text must
        // end in a zero byte.
        const auto rows = [](const char *dice, std::initializer_list<std::pair<int, int>> scores) {
            for (const auto &[row, score] : scores)
                QTest::addRow("%s in %s", dice, game::sheetRow(row).label.data()) << QString::fromLatin1(dice) << row << score;
        };
        // A full house: it is also two pairs, and a pair of its higher face.
        rows("1-1-6-6-6", {{0, 2}, {5, 18}, {8, 12}, {9, 14}, {10, 18}, {11, 0}, {12, 0}, {13, 0}, {14, 20}, {15, 20}, {16, 0}});
        // Five of a kind: one face only, so no two pairs and no full house.
        rows("3-3-3-3-3", {{2, 15}, {8, 6}, {9, 0}, {10, 9}, {11, 12}, {14, 0}, {15, 15}, {16, 50}});
        // With two pairs the higher one counts in row 8, 5 + 5 = 10, and row 9 takes both, 4 + 10
        // = 14.
        rows("2-2-5-5-6", {{1, 4}, {4, 10}, {8, 10}, {9, 14}, {10, 0}, {14, 0}, {15, 20}});
        // Four equal faces are not two pairs, so row 9 gives 0; row 10 counts three of them, 12,
        // and row 11 all four, 16.
        rows("4-4-4-4-1", {{0, 1}, {3, 16}, {8, 8}, {9, 0}, {10, 12}, {11, 16}, {14, 0}});
        // The faces are out of order on purpose: a straight is found whatever die shows which
        // face.
        rows("5-3-1-4-2", {{12, 15}, {13, 0}, {8, 0}, {15, 15}});
        rows("6-2-5-3-4", {{12, 0}, {13, 20}, {15, 20}});
        rows("1-2-3-4-6", {{12, 0}, {13, 0}});
        // The pair is chosen by face, not by count: two threes give 6 although there are three
        // twos.
        rows("2-3-3-2-2", {{9, 10}, {10, 6}, {14, 12}, {8, 6}});
        rows("6-6-5-5-5", {{8, 12}, {9, 22}, {14, 27}});
        rows("1-2-3-5-6", {{0, 1}, {1, 2}, {2, 3}, {3, 0}, {4, 5}, {5, 6}, {8, 0}, {16, 0}});
    }

    void scoringRules()
    {
        QFETCH(QString, dice);
        QFETCH(int, row);
        QFETCH(int, score);
        game::ScoreSheet sheet;
        QVERIFY(sheet.canRecord(row));
        sheet.record(row, facesOf(dice));
        // A score of 0 must read "0", not an empty text, since a row with no text is still open;
        // the next check relies on that.
        QCOMPARE(sheet.score(row), std::to_string(score));
        QVERIFY(!sheet.canRecord(row));
    }

    void computedRowsTakeNoRecording()
    {
        game::ScoreSheet sheet;
        // These rows hold the upper sum, the bonus and the total, which the sheet works out from
        // the others.
        for (int row : {6, 7, 17})
            QVERIFY(!sheet.canRecord(row));
    }

    void sumsAndBonus()
    {
        game::ScoreSheet sheet;
        sheet.record(0, facesOf("1-1-1-2-2"));   // 3
        sheet.record(1, facesOf("2-2-2-1-1"));   // 6
        sheet.record(2, facesOf("3-3-3-1-1"));   // 9
        sheet.record(3, facesOf("4-4-4-1-1"));   // 12
        sheet.record(4, facesOf("5-5-5-1-1"));   // 15
        QVERIFY(!sheet.bonusReached());
        QCOMPARE(sheet.score(6), std::string("45"));
        QCOMPARE(sheet.score(7), std::string("0"));
        QCOMPARE(sheet.score(17), std::string("45"));
        // The call returns the points it recorded. These 18 lift the upper sum from 45 to 63,
        // which earns the bonus of 50.
        QCOMPARE(sheet.record(5, facesOf("6-6-6-1-1")), 18);
        QVERIFY(sheet.bonusReached());
        QCOMPARE(sheet.score(6), std::string("63"));
        QCOMPARE(sheet.score(7), std::string("50"));
        QCOMPARE(sheet.record(16, facesOf("2-2-2-2-2")), 50);
        // 63 from the upper rows, 50 for the bonus and 50 for five of a kind make 163.
        QCOMPARE(sheet.score(17), std::string("163"));
        QCOMPARE(sheet.total(), 163);
        QVERIFY(!sheet.isComplete());
    }

    void theHighestTotalComesFromTheRules()
    {
        // Five of each face give 105, the bonus 50, and rows 8 to 16 at their best 12 + 22 + 18 +
        // 24 + 15 + 20 + 28 + 30 + 50 = 219; together 374.
        QCOMPARE(game::ScoreSheet::highestTotal(), 374);
    }

    // A recorded 0 is a score: the sheet is complete once every category
    // holds text, zeros included.
    void recordedZerosCompleteTheSheet()
    {
        game::ScoreSheet sheet;
        for (int row = 0; row < 17; ++row) {
            // Tested before each row, so the sheet may not count as complete until row 16, the
            // last category, has been recorded.
            QVERIFY(!sheet.isComplete());
            if (sheet.canRecord(row))
                sheet.record(row, facesOf("6-6-6-5-4"));
        }
        QCOMPARE(sheet.score(0), std::string("0"));
        QCOMPARE(sheet.score(16), std::string("0"));
        QVERIFY(sheet.isComplete());
        sheet.clearScores();
        QVERIFY(!sheet.isComplete());
        // After clearing, a computed row reads "0" while a category is empty, which makes it open
        // again.
        QCOMPARE(sheet.score(6), std::string("0"));
        QCOMPARE(sheet.score(0), std::string());
    }

    void colours_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("upper");
        QTest::addColumn<int>("colour");
        using C = game::TextColour;
        // An upper score is red until it reaches three of its face: two ones are too few, three
        // are enough, and two fours give 8 against 12. An empty row is red as well.
        QTest::addRow("two ones") << 1 << 0 << "1-1-2-3-4" << int(C::Red);
        QTest::addRow("three ones") << 1 << 0 << "1-1-1-3-4" << int(C::Black);
        QTest::addRow("empty ones") << 1 << 0 << "" << int(C::Red);
        QTest::addRow("two fours") << 1 << 3 << "4-4-2-3-1" << int(C::Red);
        QTest::addRow("label of ones") << 0 << 0 << "1-2-2-3-4" << int(C::Black);
        QTest::addRow("sum label") << 0 << 6 << "" << int(C::Blue);
        QTest::addRow("sum") << 1 << 6 << "" << int(C::Blue);
        QTest::addRow("bonus label") << 0 << 7 << "" << int(C::Red);
        QTest::addRow("bonus") << 1 << 7 << "" << int(C::Red);
        QTest::addRow("pair") << 1 << 8 << "" << int(C::Black);
        QTest::addRow("yatzy label") << 0 << 16 << "" << int(C::Black);
        QTest::addRow("total") << 1 << 17 << "" << int(C::Blue);
        QTest::addRow("total label") << 0 << 17 << "" << int(C::Blue);
    }

    void colours()
    {
        QFETCH(int, column);
        QFETCH(int, row);
        QFETCH(QString, upper);
        QFETCH(int, colour);
        game::ScoreSheet sheet;
        // Only the upper rows get a throw here; the other cases check the colour on an empty
        // sheet.
        if (!upper.isEmpty() && row < 6)
            sheet.record(row, facesOf(upper));
        QCOMPARE(int(sheet.textColour(column, row)), colour);
    }

    void bonusTurnsGreenInBothColumns()
    {
        game::ScoreSheet sheet;
        for (int row = 0; row < 6; ++row)
            sheet.record(row, facesOf(QStringLiteral("%1-%1-%1-%1-%1").arg(row + 1)));
        QCOMPARE(sheet.textColour(0, 7), game::TextColour::Green);
        QCOMPARE(sheet.textColour(1, 7), game::TextColour::Green);
    }

    void randomFacesAreEvenlySpread()
    {
        game::RandomFaces faces(game::millisecondsSinceMidnightUtc());
        // Seven slots let a face serve as its own index; slot 0 stays unused.
        std::array<int, 7> seen{};
        const int rolls = 60000;
        for (int roll = 0; roll < rolls; ++roll) {
            const int face = faces.nextFace();
            QVERIFY(face >= 1 && face <= 6);
            ++seen.at(static_cast<std::size_t>(face));
        }
        // Each face is expected 10000 times; 600 is over six standard deviations.
        for (int face = 1; face <= 6; ++face)
            QVERIFY2(std::abs(seen.at(static_cast<std::size_t>(face)) - rolls / 6) < 600, qPrintable(QString::number(face)));
        // A day has 86400000 milliseconds, and the count must start again before reaching that.
        QVERIFY(game::millisecondsSinceMidnightUtc() < 24u * 60 * 60 * 1000);
    }
};

// Runs the tests without an application object, which is enough as no widget or event loop is
// used.
QTEST_APPLESS_MAIN(RulesTest)
#include "rules_test.moc"
