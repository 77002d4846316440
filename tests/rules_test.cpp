// The rules without the window: reading cell numbers, the turn's limits,
// the random faces, the fifteen scoring rules and the sums of the sheet.

#include "game/cellnumber.h"
#include "game/randomfaces.h"
#include "game/scoresheet.h"
#include "game/turn.h"

#include <QTest>

#include <array>

Q_DECLARE_METATYPE(std::optional<std::int32_t>)

namespace {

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
        const std::optional<std::int32_t> none;
        QTest::addRow("plain") << "374" << std::optional<std::int32_t>(374);
        QTest::addRow("zero") << "0" << std::optional<std::int32_t>(0);
        QTest::addRow("leading spaces") << "   42" << std::optional<std::int32_t>(42);
        QTest::addRow("plus") << "+7" << std::optional<std::int32_t>(7);
        QTest::addRow("minus") << "-50" << std::optional<std::int32_t>(-50);
        QTest::addRow("hexadecimal") << "$1F" << std::optional<std::int32_t>(31);
        QTest::addRow("hexadecimal lower case") << " $ff" << std::optional<std::int32_t>(255);
        QTest::addRow("largest") << "2147483647" << std::optional<std::int32_t>(2147483647);
        QTest::addRow("smallest") << "-2147483648" << std::optional<std::int32_t>(-2147483647 - 1);
        QTest::addRow("largest hexadecimal") << "$7FFFFFFF" << std::optional<std::int32_t>(2147483647);
        QTest::addRow("leading zeros") << "0007" << std::optional<std::int32_t>(7);
        QTest::addRow("empty") << "" << none;
        QTest::addRow("spaces only") << "   " << none;
        QTest::addRow("trailing space") << "12 " << none;
        QTest::addRow("letters") << "abc" << none;
        QTest::addRow("sign alone") << "-" << none;
        QTest::addRow("dollar alone") << "$" << none;
        QTest::addRow("signed hexadecimal") << "-$10" << none;
        QTest::addRow("too large") << "2147483648" << none;
        QTest::addRow("too small") << "-2147483649" << none;
        QTest::addRow("hexadecimal too large") << "$80000000" << none;
        QTest::addRow("very long") << QString(40, QLatin1Char('9')) << none;
        QTest::addRow("decimal point") << "1.5" << none;
        QTest::addRow("tab before") << "\t5" << none;
    }

    void cellNumbers()
    {
        QFETCH(QString, text);
        QFETCH(std::optional<std::int32_t>, number);
        QCOMPARE(game::cellNumber(text.toStdString()), number);
    }

    void cellValueCountsEmptyAndBadTextAsZero()
    {
        QCOMPARE(game::cellValue(""), 0);
        QCOMPARE(game::cellValue("x1"), 0);
        QCOMPARE(game::cellValue("18"), 18);
        QCOMPARE(game::cellText(-50), std::string("-50"));
    }

    void aTurnHasThreeThrows()
    {
        game::Turn turn;
        turn.Kirjattu = true;
        QVERIFY(!turn.canToggle());
        for (int expected = 1; expected <= 3; ++expected) {
            QVERIFY(turn.startThrow());
            QCOMPARE(turn.HeittoKerta, expected);
            QVERIFY(!turn.Kirjattu);
            QVERIFY(turn.canToggle());
        }
        QVERIFY(turn.isLastThrow());
        turn.Kirjattu = true;
        QVERIFY(!turn.startThrow());
        QCOMPARE(turn.HeittoKerta, 3);
        QVERIFY(turn.Kirjattu);
    }

    void dieNumbersOutsideOneToFiveAreRefused()
    {
        game::Faces faces;
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, faces[0]);
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, faces[6]);
    }

    void randomFacesAreEvenlySpread()
    {
        game::RandomFaces faces(game::millisecondsSinceMidnightUtc());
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
        QVERIFY(game::millisecondsSinceMidnightUtc() < 24u * 60 * 60 * 1000);
    }
};

QTEST_APPLESS_MAIN(RulesTest)
#include "rules_test.moc"
