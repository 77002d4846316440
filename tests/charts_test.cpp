// SPDX-License-Identifier: GPL-3.0-or-later
// The statistics charts as they are painted: the bars of the histogram, the
// line of a long series and its average, and the round scale they share.

#include "testmain.h"
#include "ui/shared/chartaxes.h"
#include "ui/statistics/histogramchart.h"
#include "ui/statistics/serieschart.h"

#include <QImage>
#include <QTest>

#include <cmath>
#include <functional>

namespace {

const QSize ChartSize(480, 180);

bool nearlyEqual(double a, double b)
{
    return std::abs(a - b) < 1e-9;
}

QImage paintedAtFixedSize(QWidget &chart)
{
    chart.resize(ChartSize);
    return chart.grab().toImage();
}

int pixelsIn(const QImage &image, const std::function<bool(const QColor &)> &wanted)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            count += wanted(image.pixelColor(x, y));
    }
    return count;
}

// The rows of a colour in one column, top first; empty if it has none.
std::vector<int> rowsOfColour(const QImage &image, int x, const QColor &colour)
{
    std::vector<int> rows;
    for (int y = 0; y < image.height(); ++y) {
        if (image.pixelColor(x, y) == colour)
            rows.push_back(y);
    }
    return rows;
}

// A row of the picture, from the first to the last pixel of a colour in it.
struct Stroke {
    int row = -1;
    int left = 0;
    int right = -1;
};

// The row with the most pixels of a colour.
Stroke longestRowOf(const QImage &image, const QColor &colour)
{
    Stroke longest;
    int most = 0;
    for (int y = 0; y < image.height(); ++y) {
        std::vector<int> columns;
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y) == colour)
                columns.push_back(x);
        }
        if (static_cast<int>(columns.size()) > most) {
            most = static_cast<int>(columns.size());
            longest = {y, columns.front(), columns.back()};
        }
    }
    return longest;
}

// The highest pixel of a colour, and the lowest.
QPoint highestOf(const QImage &image, const QColor &colour)
{
    QPoint highest(-1, image.height());
    for (int x = 0; x < image.width(); ++x) {
        const std::vector<int> rows = rowsOfColour(image, x, colour);
        if (!rows.empty() && rows.front() < highest.y())
            highest = {x, rows.front()};
    }
    return highest;
}

QPoint lowestOf(const QImage &image, const QColor &colour)
{
    QPoint lowest(-1, -1);
    for (int x = 0; x < image.width(); ++x) {
        const std::vector<int> rows = rowsOfColour(image, x, colour);
        if (!rows.empty() && rows.back() > lowest.y())
            lowest = {x, rows.back()};
    }
    return lowest;
}

// Runs of neighbouring columns that hold the bar colour.
struct Bar {
    int left;
    int right;
    int height;
    double centre() const { return (left + right) / 2.0; }
};

std::vector<Bar> barsIn(const QImage &image)
{
    std::vector<Bar> bars;
    for (int x = 0; x < image.width(); ++x) {
        const int height = static_cast<int>(rowsOfColour(image, x, chartaxes::FigureColour).size());
        if (height == 0)
            continue;
        if (!bars.empty() && bars.back().right == x - 1) {
            bars.back().right = x;
            bars.back().height = std::max(bars.back().height, height);
        } else {
            bars.push_back({x, x, height});
        }
    }
    return bars;
}

bool bluish(const QColor &colour)
{
    return colour.blue() > colour.red() + 20;
}

} // namespace

class ChartsTest : public QObject {
    Q_OBJECT

private slots:
    void scaleHasRoundSteps_data()
    {
        QTest::addColumn<double>("low");
        QTest::addColumn<double>("high");
        QTest::addColumn<double>("finest");
        QTest::addColumn<chartaxes::StepDigits>("digits");
        QTest::addColumn<double>("bottom");
        QTest::addColumn<double>("top");
        QTest::addColumn<double>("step");
        QTest::addColumn<QString>("topLabel");
        const chartaxes::StepDigits plain = chartaxes::OneTwoFive;
        const chartaxes::StepDigits quarters = chartaxes::OneTwoAndHalfFive;
        QTest::addRow("a game's totals") << 152.4 << 258.0 << 10.0 << quarters << 150.0 << 275.0 << 25.0 << "275";
        QTest::addRow("quarter points") << 0.3 << 1.4 << 0.01 << quarters << 0.25 << 1.5 << 0.25 << "1,50";
        QTest::addRow("points given away") << 0.5 << 3.0 << 0.01 << plain << 0.5 << 3.0 << 0.5 << "3,0";
        QTest::addRow("small differences") << 0.03 << 0.071 << 0.01 << plain << 0.03 << 0.08 << 0.01 << "0,08";
        QTest::addRow("game counts") << 0.0 << 13.0 << 1.0 << plain << 0.0 << 15.0 << 5.0 << "15";
        QTest::addRow("no games") << 0.0 << 0.0 << 1.0 << plain << 0.0 << 1.0 << 1.0 << "1";
        QTest::addRow("all totals equal") << 245.0 << 245.0 << 10.0 << quarters << 240.0 << 250.0 << 10.0 << "250";
        QTest::addRow("all costs equal") << 2.5 << 2.5 << 0.01 << plain << 2.5 << 2.6 << 0.1 << "2,6";
        QTest::addRow("thousands of games") << 0.0 << 4321.0 << 1.0 << plain << 0.0 << 5000.0 << 1000.0 << QStringLiteral("5\u00a0000");
    }

    void scaleHasRoundSteps()
    {
        QFETCH(double, low);
        QFETCH(double, high);
        QFETCH(double, finest);
        QFETCH(chartaxes::StepDigits, digits);
        QFETCH(double, bottom);
        QFETCH(double, top);
        QFETCH(double, step);
        QFETCH(QString, topLabel);
        const chartaxes::RoundScale scale = chartaxes::scaleFor(low, high, 7, finest, digits);
        QVERIFY(nearlyEqual(scale.bottom, bottom));
        QVERIFY(nearlyEqual(scale.top, top));
        QVERIFY(nearlyEqual(scale.step, step));
        QCOMPARE(scale.label(scale.lineValue(scale.steps())), topLabel);
    }

    // Bins 0, 5 and 30 of 38 with 6, 12 and 3 games: three bars, as high as
    // their counts are to each other, as far apart as their bins.
    void barsStandOnTheirBinsAsHighAsTheirCounts()
    {
        std::vector<int> counts(38, 0);
        counts[0] = 6;
        counts[5] = 12;
        counts[30] = 3;
        HistogramChart chart;
        chart.showCounts(10, counts);
        const std::vector<Bar> bars = barsIn(paintedAtFixedSize(chart));

        QCOMPARE(bars.size(), std::size_t(3));
        QVERIFY(std::abs(bars[1].height - 2 * bars[0].height) <= 2);
        QVERIFY(std::abs(bars[1].height - 4 * bars[2].height) <= 2);
        const double binPixels = (bars[1].centre() - bars[0].centre()) / 5;
        QVERIFY(std::abs(bars[2].centre() - bars[0].centre() - 30 * binPixels) <= 2);
        QVERIFY(bars[0].right - bars[0].left + 1 >= binPixels - 3);
        QVERIFY(38 * binPixels > 0.8 * ChartSize.width());
    }

    void noBarsWithoutGames_data()
    {
        QTest::addColumn<std::vector<int>>("counts");
        QTest::addRow("no bins") << std::vector<int>();
        QTest::addRow("no games in any bin") << std::vector<int>(38, 0);
    }

    void noBarsWithoutGames()
    {
        QFETCH(std::vector<int>, counts);
        HistogramChart chart;
        chart.showCounts(10, counts);
        const QImage image = paintedAtFixedSize(chart);
        QCOMPARE(pixelsIn(image, bluish), 0);
        QVERIFY(pixelsIn(image, [](const QColor &colour) { return colour == Qt::black; }) > 0);
    }

    // A hundred thousand games at 1 with one at 3 half way and one at 0
    // three quarters of the way, their average at 2 throughout: the columns
    // of those two games reach 3 and 0, a third of the height apart and the
    // whole height apart from the average.
    void aLongSeriesKeepsEveryColumnsExtremes()
    {
        std::vector<double> values(100000, 1.0);
        values[50000] = 3.0;
        values[75000] = 0.0;
        SeriesChart chart;
        chart.showSeries(values, std::vector<double>(values.size(), 2.0));
        const QImage image = paintedAtFixedSize(chart);

        const Stroke average = longestRowOf(image, chartaxes::FigureColour);
        QVERIFY(average.right - average.left > 0.8 * ChartSize.width());
        const QPoint highest = highestOf(image, SeriesChart::ValueColour);
        const QPoint lowest = lowestOf(image, SeriesChart::ValueColour);
        const double plotWidth = average.right - average.left;
        QVERIFY(std::abs(highest.x() - (average.left + plotWidth / 2)) <= 3);
        QVERIFY(std::abs(lowest.x() - (average.left + plotWidth * 3 / 4)) <= 3);
        QVERIFY(std::abs((average.row - highest.y()) - (lowest.y() - highest.y()) / 3.0) <= 2);
    }

    void aFlatSeriesDrawsItsAverageAcrossThePlot_data()
    {
        QTest::addColumn<int>("games");
        QTest::addColumn<double>("value");
        QTest::addRow("ten games at 2,5") << 10 << 2.5;
        QTest::addRow("a thousand games at 0") << 1000 << 0.0;
        QTest::addRow("a thousand games at 245") << 1000 << 245.0;
    }

    void aFlatSeriesDrawsItsAverageAcrossThePlot()
    {
        QFETCH(int, games);
        QFETCH(double, value);
        const std::vector<double> values(static_cast<std::size_t>(games), value);
        SeriesChart chart;
        chart.showSeries(values, values);
        const Stroke average = longestRowOf(paintedAtFixedSize(chart), chartaxes::FigureColour);
        QVERIFY(average.right - average.left > 0.8 * ChartSize.width());
    }
};

SILMURI_TEST_MAIN(ChartsTest)
#include "charts_test.moc"
