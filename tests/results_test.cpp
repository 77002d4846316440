// SPDX-License-Identifier: GPL-3.0-or-later
// The best-results list without the window: splitting a stored value, the
// place a total takes, the entry of a row, the difference and the name width.

#include "results/bestresults.h"
#include "results/entryname.h"

#include <QTest>

// Checks, without a window, how a stored text becomes a list row and back, where a total lands,
// how an entry shifts the rows and how a typed name is fitted to its width. Most tests come in
// pairs: a slot ending in _data lays out named rows, and Qt Test runs the slot without the ending
// once for each row, fetching the columns by name. The tests build their own lists and share no
// state, so they do not depend on their order.
class ResultsTest : public QObject {
    Q_OBJECT

private:
    static results::BestResults listOf(std::initializer_list<const char *> results)
    {
        // All places are filled with "-" and "0" before the given results go in from place 1, so
        // places past the given ones hold a known zero.
        results::BestResults list;
        for (int place = 1; place <= results::BestResults::Places; ++place)
            list.setRow(place, {"-", "0"});
        int place = 0;
        for (const char *result : results) {
            ++place;
            list.setRow(place, {"p" + std::to_string(place), result});
        }
        return list;
    }

private slots:
    void splittingAStoredValue_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("result");
        QTest::addRow("name and result") << "Maija;312" << "Maija" << "312";
        QTest::addRow("trailing spaces kept") << "Pekka   ;99" << "Pekka   " << "99";
        QTest::addRow("semicolon alone") << ";" << "" << "";
        // Without a semicolon the whole text is the result and the name is empty.
        QTest::addRow("no semicolon") << "250" << "" << "250";
        QTest::addRow("empty") << "" << "" << "";
        // The last semicolon divides the text, so a name may itself contain semicolons: "A;B;300"
        // gives "A;B" and "300".
        QTest::addRow("semicolon in the name") << "A;B;300" << "A;B" << "300";
        QTest::addRow("three pieces") << "x;y;z" << "x;y" << "z";
        QTest::addRow("letters as result") << "Ville;abc" << "Ville" << "abc";
        QTest::addRow("default") << "-;0" << "-" << "0";
    }

    void splittingAStoredValue()
    {
        QFETCH(QString, value);
        QFETCH(QString, name);
        QFETCH(QString, result);
        const results::ListRow row = results::splitListValue(value.toStdString());
        QCOMPARE(QString::fromStdString(row.name), name);
        QCOMPARE(QString::fromStdString(row.result), result);
        // Rows are compared, not texts, so "250" need not come back without a semicolon, only as
        // the same name and result.
        QCOMPARE(results::splitListValue(results::joinListValue(row)), row);
    }

    void placeOfATotal_data()
    {
        QTest::addColumn<QStringList>("results");
        QTest::addColumn<int>("total");
        QTest::addColumn<int>("place"); // 0: none
        // A total must beat a row to take its place: 0 does not beat the zeros of a fresh list.
        QTest::addRow("fresh list, nothing") << QStringList{} << 0 << 0;
        QTest::addRow("fresh list, one point") << QStringList{} << 1 << 1;
        QTest::addRow("equal goes below") << QStringList{"300", "200", "100"} << 200 << 3;
        // The first lower result from the top decides: 200 passes 300 and stops at 100, although
        // 250 follows.
        QTest::addRow("unsorted list") << QStringList{"300", "100", "250"} << 200 << 2;
        QTest::addRow("letters count as zero") << QStringList{"300", "abc"} << 1 << 2;
        QTest::addRow("negative results") << QStringList{"-5"} << -3 << 1;
    }

    void placeOfATotal()
    {
        QFETCH(QStringList, results);
        QFETCH(int, total);
        QFETCH(int, place);
        results::BestResults list;
        for (int row = 1; row <= results::BestResults::Places; ++row)
            list.setRow(row, {"-", row <= results.size() ? results.at(row - 1).toStdString() : std::string("0")});
        // Places start at 1, so 0 can stand for "no place" in the table.
        QCOMPARE(list.placeFor(total).value_or(0), place);
    }

    void entryMovesTheRowsBelowDown()
    {
        results::BestResults list = listOf({"300", "100", "250"});
        // 100 and 250 move from places 2 and 3 to 3 and 4 in their old order; inserting does not
        // sort.
        list.insert(2, {"Uusi", "200"});
        QCOMPARE(list.row(1).result, std::string("300"));
        QCOMPARE(list.row(2), (results::ListRow{"Uusi", "200"}));
        QCOMPARE(list.row(3).result, std::string("100"));
        QCOMPARE(list.row(4).result, std::string("250"));
        QCOMPARE(list.row(5).result, std::string("0"));

        list.setRow(100, {"Viimeinen", "1"});
        // At the last place nothing can move down: the old entry drops out and row 99 stays as it
        // was.
        list.insert(100, {"Sata", "2"});
        QCOMPARE(list.row(100), (results::ListRow{"Sata", "2"}));
        QCOMPARE(list.row(99).result, std::string("0"));
    }

    void differenceToTheBest_data()
    {
        QTest::addColumn<QString>("best");
        QTest::addColumn<int>("total");
        QTest::addColumn<int>("difference");
        QTest::addRow("behind") << "250" << 200 << -50;
        QTest::addRow("level") << "250" << 250 << 0;
        QTest::addRow("ahead") << "250" << 260 << 10;
        QTest::addRow("letters") << "abc" << 100 << 0;
        QTest::addRow("empty") << "" << 100 << 0;
        // 0 minus the lowest int is 2147483648, which no int holds, so 0 is expected.
        QTest::addRow("lowest best") << "-2147483648" << 0 << 0;
        // -5 - 2147483647 falls below the int range and also gives 0, while the next row just
        // fits.
        QTest::addRow("highest best") << "2147483647" << -5 << 0;
        QTest::addRow("highest best, no overflow") << "2147483647" << 0 << -2147483647;
    }

    void differenceToTheBest()
    {
        QFETCH(QString, best);
        QFETCH(int, total);
        QFETCH(int, difference);
        results::BestResults list;
        list.setRow(1, {"Paras", best.toStdString()});
        QCOMPARE(list.differenceToBest(total), difference);
    }

    void markingKeepsFiveRowsAbove_data()
    {
        QTest::addColumn<int>("place");
        QTest::addColumn<int>("top");
        QTest::addRow("3") << 3 << 1;
        QTest::addRow("6") << 6 << 1;
        // The top row is the place less five, but at least 1: 6 gives 1 and 7 gives 2.
        QTest::addRow("7") << 7 << 2;
        QTest::addRow("50") << 50 << 45;
    }

    void markingKeepsFiveRowsAbove()
    {
        QFETCH(int, place);
        QFETCH(int, top);
        QCOMPARE(results::topRowFor(place), top);
    }

    void entryNames_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");
        QTest::addRow("short") << "Maija" << "Maija" + QString(20, ' ');
        QTest::addRow("empty") << "" << QString(25, ' ');
        QTest::addRow("exactly the width") << QString(25, 'x') << QString(25, 'x');
        QTest::addRow("longer") << QString(26, 'y') + "z" << QString(25, 'y');
        QTest::addRow("dialog's longest") << QString(255, 'n') << QString(25, 'n');
        QTest::addRow("Finnish letters") << "Äijälä Öhman" << "Äijälä Öhman" + QString(13, ' ');
        QTest::addRow("line break") << "Ei\nrivinvaihtoa" << "Ei rivinvaihtoa" + QString(10, ' ');
        // Each control character becomes one space, so these four characters need 21 more to reach
        // 25.
        QTest::addRow("carriage return and tab") << "A\r\tB" << "A  B" + QString(21, ' ');
        // The emoji takes two UTF-16 units but counts as one character, so the stored text has 26
        // units and is not cut in the middle of the pair.
        QTest::addRow("emoji at the width") << QString(24, 'x') + QStringLiteral("\U0001F600") << QString(24, 'x') + QStringLiteral("\U0001F600");
        QTest::addRow("emoji past the width") << QString(25, 'x') + QStringLiteral("\U0001F600") << QString(25, 'x');
        // The letter and its accent together fill the last position; only the "z" is dropped.
        QTest::addRow("combining accent at the width") << QString(24, 'x') + QStringLiteral("e\u0301") + "z" << QString(24, 'x') + QStringLiteral("e\u0301");
        QTest::addRow("already stored") << "Maija" + QString(20, ' ') << "Maija" + QString(20, ' ');
    }

    void entryNames()
    {
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        QCOMPARE(results::entryName(typed), stored);
    }
};

QTEST_APPLESS_MAIN(ResultsTest)
#include "results_test.moc"
