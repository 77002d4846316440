// SPDX-License-Identifier: GPL-3.0-or-later
// The charts as they are painted and used: the bars of the histogram, the
// line of a long series and its average, the round scales they share, their
// words and keys, their colours under a light and a dark palette, and the
// analysis chart's points under the mouse and the keys.

#include "darktheme.h"
#include "game/recordtext.h"
#include "game/replay.h"
#include "solver/analysis.h"
#include "testmain.h"
#include "testtables.h"
#include "ui/analysis/analysischart.h"
#include "ui/analysis/analysisview.h"
#include "ui/charts/chartaxes.h"
#include "ui/tables/figuretable.h"
#include "ui/statistics/histogramchart.h"
#include "ui/shared/panelwidth.h"
#include "ui/statistics/serieschart.h"

#include <QAccessible>
#include <QImage>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTabBar>
#include <QTest>
#include <QToolTip>
#include <QVBoxLayout>

#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <numeric>

namespace {

const QSize ChartSize(480, 180);

// The main figure's colour under the application's palette.
QColor figureColour()
{
    return chartaxes::chartColours(QPalette()).figure;
}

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
        const int height = static_cast<int>(rowsOfColour(image, x, figureColour()).size());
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

// A run of rows, or of columns, from first to last.
struct Run {
    int first;
    int last;
    int length() const { return last - first + 1; }
    double middle() const { return (first + last) / 2.0; }
};

// Bluish with no red mixed in, as at the edge of a red dot on a line.
bool plainBlue(const QColor &colour)
{
    return bluish(colour) && colour.red() <= colour.green() + 10;
}

bool reddish(const QColor &colour)
{
    return colour.red() > std::max(colour.green(), colour.blue()) + 30;
}

// Neither bluish nor reddish: the text's, the grid's or the ground's.
bool grey(const QColor &colour)
{
    return std::max({colour.red(), colour.green(), colour.blue()}) - std::min({colour.red(), colour.green(), colour.blue()}) < 30;
}

QPalette lightPalette()
{
    QPalette light;
    light.setColor(QPalette::Window, QColor(239, 239, 239));
    light.setColor(QPalette::WindowText, Qt::black);
    light.setColor(QPalette::Base, Qt::white);
    light.setColor(QPalette::Text, Qt::black);
    return light;
}

// The commonest colour of the pixels in some rows that pass a test; invalid
// when none does.
QColor commonestIn(const QImage &image, const Run &rows, const std::function<bool(const QColor &)> &wanted)
{
    std::map<QRgb, int> counts;
    for (int y = std::max(rows.first, 0); y <= std::min(rows.last, image.height() - 1); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (wanted(image.pixelColor(x, y)))
                ++counts[image.pixel(x, y)];
        }
    }
    if (counts.empty())
        return {};
    return QColor(std::max_element(counts.begin(), counts.end(), [](const auto &a, const auto &b) { return a.second < b.second; })->first);
}

// The colour that covers most of a picture: the chart's ground.
QColor groundOf(const QImage &image)
{
    return commonestIn(image, {0, image.height() - 1}, [](const QColor &) { return true; });
}

// The pixel in some rows that passes a test and stands out most from the
// ground.
QColor strongestIn(const QImage &image, const Run &rows, const QColor &ground, const std::function<bool(const QColor &)> &wanted)
{
    QColor strongest = ground;
    for (int y = std::max(rows.first, 0); y <= std::min(rows.last, image.height() - 1); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            if (wanted(pixel) && chartaxes::contrastRatio(pixel, ground) > chartaxes::contrastRatio(strongest, ground))
                strongest = pixel;
        }
    }
    return strongest;
}

int pixelsOfColourIn(const QImage &image, const Run &rows, const QColor &colour)
{
    int count = 0;
    for (int y = std::max(rows.first, 0); y <= std::min(rows.last, image.height() - 1); ++y) {
        for (int x = 0; x < image.width(); ++x)
            count += image.pixelColor(x, y) == colour ? 1 : 0;
    }
    return count;
}

// Pixels that stand out from the ground as text and figures do; a grid line
// does not.
bool inkOn(const QColor &ground, const QColor &pixel)
{
    return chartaxes::contrastRatio(pixel, ground) >= 2;
}

// The runs of indexes that pass a test, a gap of more than gap apart.
std::vector<Run> runsOf(int count, int gap, const std::function<bool(int)> &holds)
{
    std::vector<Run> runs;
    for (int index = 0; index < count; ++index) {
        if (!holds(index))
            continue;
        if (!runs.empty() && index - runs.back().last <= gap + 1)
            runs.back().last = index;
        else
            runs.push_back({index, index});
    }
    return runs;
}

bool rowHasInk(const QImage &image, const QColor &ground, int y)
{
    for (int x = 0; x < image.width(); ++x) {
        if (inkOn(ground, image.pixelColor(x, y)))
            return true;
    }
    return false;
}

bool columnHasInk(const QImage &image, const QColor &ground, int x, const Run &rows)
{
    for (int y = rows.first; y <= rows.last; ++y) {
        if (inkOn(ground, image.pixelColor(x, y)))
            return true;
    }
    return false;
}

// The lines of text and figures down a picture, top first.
std::vector<Run> inkRows(const QImage &image, const QColor &ground)
{
    return runsOf(image.height(), 0, [&](int y) { return rowHasInk(image, ground, y); });
}

// The words in some rows of a picture, left first: runs of columns with ink
// that keep further apart than the letters and words of a text.
std::vector<Run> textsIn(const QImage &image, const QColor &ground, const Run &rows)
{
    constexpr int WordsGap = 10;
    return runsOf(image.width(), WordsGap, [&](int x) { return columnHasInk(image, ground, x, rows); });
}

// The line along the bottom of the plot: the lowest row with ink unbroken
// across most of the picture.
Stroke axisOf(const QImage &image, const QColor &ground)
{
    for (int y = image.height() - 1; y >= 0; --y) {
        for (const Run &run : runsOf(image.width(), 0, [&](int x) { return inkOn(ground, image.pixelColor(x, y)); })) {
            if (run.length() > image.width() / 2)
                return {y, run.first, run.last};
        }
    }
    return {};
}

// The short ticks under the axis, left first.
std::vector<Run> ticksUnder(const QImage &image, const QColor &ground, const Stroke &axis)
{
    return runsOf(image.width(), 0, [&](int x) { return x >= axis.left && x <= axis.right && inkOn(ground, image.pixelColor(x, axis.row + 2)); });
}

// Whether some rows hold ink within a few columns of x, as a label centred
// on x does.
bool inkNear(const QImage &image, const QColor &ground, int x, const Run &rows)
{
    for (int column = x - 4; column <= x + 4; ++column) {
        if (columnHasInk(image, ground, column, rows))
            return true;
    }
    return false;
}

// The top of the plot: the first row with a line unbroken across most of
// the picture, the top grid line.
int plotTopOf(const QImage &image, const QColor &ground)
{
    for (int y = 0; y < image.height(); ++y) {
        for (const Run &run : runsOf(image.width(), 0, [&](int x) { return image.pixelColor(x, y) != ground; })) {
            if (run.length() > image.width() / 2)
                return y;
        }
    }
    return image.height();
}

// The middles of the separate patches of the pixels below a row that pass
// a test, left first.
std::vector<QPoint> patchesBelow(const QImage &image, int top, const std::function<bool(const QColor &)> &wanted)
{
    std::vector<QRect> patches;
    for (int y = top; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (!wanted(image.pixelColor(x, y)))
                continue;
            const auto near = std::find_if(patches.begin(), patches.end(), [&](const QRect &patch) { return patch.adjusted(-2, -2, 2, 2).contains(x, y); });
            if (near == patches.end())
                patches.emplace_back(x, y, 1, 1);
            else
                *near = near->united(QRect(x, y, 1, 1));
        }
    }
    std::vector<QPoint> middles;
    for (const QRect &patch : patches)
        middles.push_back(patch.center());
    std::sort(middles.begin(), middles.end(), [](const QPoint &a, const QPoint &b) { return a.x() < b.x(); });
    return middles;
}

// The pixels of text colour in a ring around a point, where the current
// point's highlight is drawn.
int ringPixelsAround(const QImage &image, const QColor &ground, const QPoint &middle)
{
    int count = 0;
    for (int y = middle.y() - 10; y <= middle.y() + 10; ++y) {
        for (int x = middle.x() - 10; x <= middle.x() + 10; ++x) {
            const double distance = std::hypot(x - middle.x(), y - middle.y());
            const QColor pixel = image.pixelColor(x, y);
            count += distance >= 5.5 && distance <= 9.5 && grey(pixel) && chartaxes::contrastRatio(pixel, ground) >= 3 ? 1 : 0;
        }
    }
    return count;
}

// A step along the bottom that a reader counts in: 1, 2 or 5 at some power
// of ten.
bool roundStep(double step)
{
    constexpr std::array<double, 4> RoundDigits{1, 2, 5, 10};
    const double digit = step / std::pow(10.0, std::floor(std::log10(step)));
    return std::any_of(RoundDigits.begin(), RoundDigits.end(), [&](double round) { return std::abs(digit - round) < 0.05 * round; });
}

// Ten decisions, the expected total falling from 245 to 205, and the words
// of each point.
const std::vector<double> FallingTotals{245, 243, 240, 236, 236, 230, 225, 222, 215, 205};

std::vector<QString> pointTexts(std::size_t count)
{
    std::vector<QString> texts;
    for (std::size_t point = 0; point < count; ++point)
        texts.push_back(QStringLiteral("Päätös %1: kirjaa Kuutoset (18) – hinta 0,00, odotettu loppusumma %2").arg(point).arg(FallingTotals[point]));
    return texts;
}

// Totals from 160 to 289 in bands of ten points, most of them near 225.
std::vector<int> spreadOfTotals()
{
    std::vector<int> counts(38, 0);
    for (std::size_t bin = 16; bin < 29; ++bin)
        counts[bin] = 12 - static_cast<int>(std::abs(static_cast<double>(bin) - 22.5));
    return counts;
}

// Each of the charts with its words and figures.
enum class Chart { Histogram, Series, Analysis };

const chartaxes::ChartTexts HistogramTexts{QStringLiteral("Loppusummien jakauma"), QStringLiteral("Pelejä"), QStringLiteral("Loppusumma")};
const chartaxes::ChartTexts SeriesTexts{QStringLiteral("Loppusumma peleittäin"), QStringLiteral("Loppusumma"), QStringLiteral("Peli")};
const chartaxes::ChartTexts AnalysisTexts{QStringLiteral("Odotettu loppusumma päätösten jälkeen"), QStringLiteral("Odotettu loppusumma"),
                                          QStringLiteral("Päätös")};

// Twenty games at 1,3 under their average at 2,7: the average's line runs
// above the games' line.
std::unique_ptr<QWidget> flatSeriesChart()
{
    auto chart = std::make_unique<SeriesChart>();
    chart->setTexts(SeriesTexts);
    chart->setLineNames(QStringLiteral("yksittäinen peli"), QStringLiteral("20 pelin liukuva keskiarvo"));
    chart->showSeries(std::vector<double>(20, 1.3), std::vector<double>(20, 2.7));
    return chart;
}

std::unique_ptr<QWidget> chartOf(Chart kind)
{
    switch (kind) {
    case Chart::Histogram: {
        auto chart = std::make_unique<HistogramChart>();
        chart->setTexts(HistogramTexts);
        chart->showCounts(10, spreadOfTotals());
        return chart;
    }
    case Chart::Series: return flatSeriesChart();
    case Chart::Analysis: break;
    }
    auto chart = std::make_unique<AnalysisChart>(AnalysisChart::ExpectedTotal);
    chart->showTotals(FallingTotals, {3, 7}, pointTexts(FallingTotals.size()));
    return chart;
}

QImage paintedUnder(QWidget &chart, const QPalette &palette, const QSize &size = QSize(480, 240))
{
    chart.setPalette(palette);
    chart.resize(size);
    return chart.grab().toImage();
}

// What each test of the colours looks at: a chart's figure or its title.
enum class Figure { Bars, SingleGames, Average, ExpectedTotal, CostliestMarks, Title };

Chart chartWith(Figure figure)
{
    switch (figure) {
    case Figure::SingleGames:
    case Figure::Average: return Chart::Series;
    case Figure::ExpectedTotal:
    case Figure::CostliestMarks: return Chart::Analysis;
    case Figure::Bars:
    case Figure::Title: break;
    }
    return Chart::Histogram;
}

// The lines of the flat series across the middle of the plot, top first:
// the average, then the single games.
std::vector<Run> flatLinesOf(const QImage &image)
{
    const int x = image.width() / 2;
    const int plotTop = plotTopOf(image, groundOf(image));
    return runsOf(image.height(), 0, [&](int y) { return y > plotTop && bluish(image.pixelColor(x, y)); });
}

// The colour a figure is painted in, as its pixels show it: the fill of the
// bars and the dots; the middle of a line, past the antialiasing of its
// edges; the title's strongest pixel.
QColor colourOf(Figure figure, const QImage &image)
{
    const QColor ground = groundOf(image);
    const Run plot{plotTopOf(image, ground), image.height() - 1};
    switch (figure) {
    case Figure::Bars: return commonestIn(image, plot, bluish);
    case Figure::CostliestMarks: return commonestIn(image, plot, reddish);
    case Figure::ExpectedTotal: return strongestIn(image, plot, ground, plainBlue);
    case Figure::Average:
    case Figure::SingleGames: {
        const std::vector<Run> lines = flatLinesOf(image);
        if (lines.size() != 2)
            return {};
        return strongestIn(image, lines[figure == Figure::Average ? 0 : 1], ground, plainBlue);
    }
    case Figure::Title: break;
    }
    return strongestIn(image, inkRows(image, ground).front(), ground, grey);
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

        const Stroke average = longestRowOf(image, figureColour());
        QVERIFY(average.right - average.left > 0.8 * ChartSize.width());
        const QColor singleGames = chartaxes::chartColours(chart.palette()).faintFigure;
        const QPoint highest = highestOf(image, singleGames);
        const QPoint lowest = lowestOf(image, singleGames);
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
        const Stroke average = longestRowOf(paintedAtFixedSize(chart), figureColour());
        QVERIFY(average.right - average.left > 0.8 * ChartSize.width());
    }

    // The ratios of WCAG 2's own examples.
    void contrastIsMeasuredAsWcagMeasuresIt_data()
    {
        QTest::addColumn<QColor>("first");
        QTest::addColumn<QColor>("second");
        QTest::addColumn<double>("ratio");
        QTest::addRow("black on white") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
        QTest::addRow("white on black") << QColor(Qt::white) << QColor(Qt::black) << 21.0;
        QTest::addRow("the same colour") << QColor(30, 30, 30) << QColor(30, 30, 30) << 1.0;
        QTest::addRow("the lightest grey for text on white") << QColor(0x76, 0x76, 0x76) << QColor(Qt::white) << 4.54;
        QTest::addRow("pure red on white") << QColor(Qt::red) << QColor(Qt::white) << 4.0;
        QTest::addRow("pure blue on white") << QColor(Qt::blue) << QColor(Qt::white) << 8.59;
    }

    void contrastIsMeasuredAsWcagMeasuresIt()
    {
        QFETCH(QColor, first);
        QFETCH(QColor, second);
        QFETCH(double, ratio);
        QVERIFY2(std::abs(chartaxes::contrastRatio(first, second) - ratio) < 0.01, qPrintable(QString::number(chartaxes::contrastRatio(first, second))));
    }

    // Under a light and a dark palette, the ground is the palette's and
    // every figure stands out from it by 3:1 at least, the text by 4.5:1.
    void everyFigureStandsOutFromTheGround_data()
    {
        QTest::addColumn<Figure>("figure");
        QTest::addColumn<QPalette>("palette");
        QTest::addColumn<double>("least");
        const std::vector<std::pair<const char *, QPalette>> palettes{{"light", lightPalette()}, {"dark", darkTheme()}};
        const std::vector<std::pair<const char *, Figure>> figures{{"histogram's bars", Figure::Bars},
                                                                   {"single games' line", Figure::SingleGames},
                                                                   {"moving average", Figure::Average},
                                                                   {"expected total's line", Figure::ExpectedTotal},
                                                                   {"costliest decisions' dots", Figure::CostliestMarks}};
        for (const auto &[ground, palette] : palettes) {
            for (const auto &[name, figure] : figures)
                QTest::addRow("%s, %s", name, ground) << figure << palette << 3.0;
            QTest::addRow("title, %s", ground) << Figure::Title << palette << 4.5;
        }
    }

    void everyFigureStandsOutFromTheGround()
    {
        QFETCH(Figure, figure);
        QFETCH(QPalette, palette);
        QFETCH(double, least);
        const std::unique_ptr<QWidget> chart = chartOf(chartWith(figure));
        const QImage image = paintedUnder(*chart, palette);
        const QColor ground = groundOf(image);
        QCOMPARE(ground, palette.color(QPalette::Base));
        const QColor colour = colourOf(figure, image);
        QVERIFY(colour.isValid());
        const double contrast = chartaxes::contrastRatio(colour, ground);
        QVERIFY2(contrast >= least, qPrintable(QStringLiteral("%1 on %2: %3").arg(colour.name(), ground.name()).arg(contrast)));
    }

    // The key above the plot shows each line, or the dots, in the colour
    // that the plot draws it in.
    void theKeyShowsTheFiguresInTheirColours_data()
    {
        QTest::addColumn<QPalette>("palette");
        QTest::addRow("light") << lightPalette();
        QTest::addRow("dark") << darkTheme();
    }

    void theKeyShowsTheFiguresInTheirColours()
    {
        QFETCH(QPalette, palette);
        const std::unique_ptr<QWidget> series = chartOf(Chart::Series);
        const QImage lines = paintedUnder(*series, palette);
        const Run linesKey{0, plotTopOf(lines, groundOf(lines)) - 1};
        QVERIFY(pixelsOfColourIn(lines, linesKey, colourOf(Figure::SingleGames, lines)) >= 15);
        QVERIFY(pixelsOfColourIn(lines, linesKey, colourOf(Figure::Average, lines)) >= 30);

        const std::unique_ptr<QWidget> analysis = chartOf(Chart::Analysis);
        const QImage dots = paintedUnder(*analysis, palette);
        const QColor mark = colourOf(Figure::CostliestMarks, dots);
        QCOMPARE(commonestIn(dots, {0, plotTopOf(dots, groundOf(dots)) - 1}, reddish), mark);
    }

    // A chart too narrow for its key on one line puts an entry on each
    // line, from the left: nothing of it is cut at the left edge.
    void aNarrowChartStacksItsKey()
    {
        const std::unique_ptr<QWidget> series = chartOf(Chart::Series);
        series->resize(panelwidth::Least - 40, chartaxes::PreferredSize.height());
        const QImage image = series->grab().toImage();
        const QColor ground = groundOf(image);
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < 2; ++x)
                QCOMPARE(image.pixelColor(x, y), ground);
        }
        QVERIFY(pixelsOfColourIn(image, {0, plotTopOf(image, ground) - 1}, colourOf(Figure::Average, image)) >= 30);
    }

    // Each chart says what it shows: its title in bold at the top left,
    // what the values are over the scale, and what runs along the bottom
    // centred under the plot, each whole.
    void everyChartSaysWhatItShows_data()
    {
        QTest::addColumn<Chart>("kind");
        QTest::addColumn<chartaxes::ChartTexts>("texts");
        QTest::addRow("histogram") << Chart::Histogram << HistogramTexts;
        QTest::addRow("series") << Chart::Series << SeriesTexts;
        QTest::addRow("analysis") << Chart::Analysis << AnalysisTexts;
    }

    void everyChartSaysWhatItShows()
    {
        QFETCH(Chart, kind);
        QFETCH(chartaxes::ChartTexts, texts);
        const std::unique_ptr<QWidget> chart = chartOf(kind);
        const QImage image = paintedUnder(*chart, lightPalette(), QSize(740, 240));
        const QColor ground = groundOf(image);
        const std::vector<Run> lines = inkRows(image, ground);
        QVERIFY(lines.size() >= 4);
        QFont bold = chart->font();
        bold.setBold(true);
        const Run title = textsIn(image, ground, lines[0]).front();
        QVERIFY2(std::abs(title.length() - QFontMetrics(bold).horizontalAdvance(texts.title)) <= 3, qPrintable(QString::number(title.length())));
        QVERIFY(title.first <= 8);
        const Run valueAxis = textsIn(image, ground, lines[1]).front();
        QVERIFY2(std::abs(valueAxis.length() - QFontMetrics(chart->font()).horizontalAdvance(texts.valueAxis)) <= 3,
                 qPrintable(QString::number(valueAxis.length())));
        const std::vector<Run> bottomTexts = textsIn(image, ground, lines.back());
        QCOMPARE(bottomTexts.size(), std::size_t(1));
        QVERIFY(std::abs(bottomTexts[0].length() - QFontMetrics(chart->font()).horizontalAdvance(texts.horizontalAxis)) <= 3);
        const Stroke axis = axisOf(image, ground);
        QVERIFY(std::abs(bottomTexts[0].middle() - (axis.left + axis.right) / 2.0) <= 3);
    }

    // The ticks under the plot are a round step apart, three at least and
    // not crowded, each with its label under it; a scale from 0 starts with
    // a tick at the left.
    void theBottomIsLabelledAtRoundSteps_data()
    {
        QTest::addColumn<Chart>("kind");
        QTest::addColumn<int>("width");
        QTest::addColumn<double>("first");
        QTest::addColumn<double>("last");
        QTest::addRow("points of 38 bands") << Chart::Histogram << 480 << 0.0 << 380.0;
        QTest::addRow("points, wide") << Chart::Histogram << 900 << 0.0 << 380.0;
        QTest::addRow("20 games") << Chart::Series << 480 << 1.0 << 20.0;
        QTest::addRow("20 games, narrow") << Chart::Series << 240 << 1.0 << 20.0;
        QTest::addRow("9 decisions") << Chart::Analysis << 480 << 0.0 << 9.0;
    }

    void theBottomIsLabelledAtRoundSteps()
    {
        QFETCH(Chart, kind);
        QFETCH(int, width);
        QFETCH(double, first);
        QFETCH(double, last);
        const std::unique_ptr<QWidget> chart = chartOf(kind);
        const QImage image = paintedUnder(*chart, lightPalette(), QSize(width, 240));
        const QColor ground = groundOf(image);
        const Stroke axis = axisOf(image, ground);
        const std::vector<Run> ticks = ticksUnder(image, ground, axis);
        QVERIFY(ticks.size() >= 3);
        QVERIFY(ticks.size() <= 11);
        const double spacing = ticks[1].middle() - ticks[0].middle();
        for (std::size_t tick = 1; tick < ticks.size(); ++tick)
            QVERIFY(std::abs(ticks[tick].middle() - ticks[tick - 1].middle() - spacing) <= 1);
        const double step = spacing / (axis.right - axis.left) * (last - first);
        QVERIFY2(roundStep(step), qPrintable(QString::number(step)));
        if (first == 0)
            QVERIFY(std::abs(ticks[0].middle() - axis.left) <= 1);
        const Run labels{axis.row + 5, axis.row + 4 + QFontMetrics(chart->font()).height()};
        for (const Run &tick : ticks)
            QVERIFY(inkNear(image, ground, static_cast<int>(tick.middle()), labels));
    }

    // Under the mouse a point tells its decision, also from a few pixels
    // off; away from every point, nothing.
    void hoveringAPointTellsItsDecision()
    {
        AnalysisChart chart(AnalysisChart::ExpectedTotal);
        const std::vector<QString> texts = pointTexts(FallingTotals.size());
        chart.showTotals(FallingTotals, {3, 7}, texts);
        chart.resize(480, 240);
        chart.show();
        QVERIFY(QTest::qWaitForWindowExposed(&chart));
        const QImage image = chart.grab().toImage();
        const int plotTop = plotTopOf(image, groundOf(image));
        const std::vector<QPoint> marks = patchesBelow(image, plotTop, reddish);
        QCOMPARE(marks.size(), std::size_t(2));

        QTest::mouseMove(&chart, marks[0]);
        QCOMPARE(QToolTip::text(), texts[3]);
        QTest::mouseMove(&chart, marks[1] + QPoint(3, -3));
        QCOMPARE(QToolTip::text(), texts[7]);
        QTest::mouseMove(&chart, QPoint(image.width() - 30, plotTop + 5));
        QTRY_VERIFY(!QToolTip::isVisible());
    }

    // A click on a costliest decision's dot, on the line's page, selects
    // that decision's row in the analysis table on its page.
    void clickingAPointSelectsItsDecisionInTheTable()
    {
        const std::optional<optimal::Solver> solver = testtables::solver();
        QVERIFY(solver);
        // A Yatzy thrown away in Sixes and a large straight in Ones, then a
        // Yatzy where it belongs.
        const std::optional<game::GameRecord> record = game::recordFromText("11111 r5 23456 r0 66666 r16");
        QVERIFY(record);
        AnalysisView view;
        view.showAnalysis(*solver, game::replay(*record), optimal::analyse(*solver, *record));
        view.resize(800, 600);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        auto *chart = view.findChild<AnalysisChart *>(QStringLiteral("KaavioOdotettu"));
        auto *table = view.findChild<FigureTable *>(QStringLiteral("TaulukkoPaatokset"));
        // The table's page first, then the line's.
        QTabBar *pages = view.findChild<QTabBar *>();
        QCOMPARE(pages->tabText(0), QStringLiteral("Päätökset"));
        QCOMPARE(pages->tabText(1), QStringLiteral("Odotettu loppusumma"));
        QVERIFY(table->isVisible() && !chart->isVisible());
        QTest::mouseClick(pages, Qt::LeftButton, Qt::NoModifier, pages->tabRect(1).center());
        QTRY_VERIFY(chart->isVisible());
        std::vector<int> costliestRows;
        for (int row = 0; row < table->rowCount(); ++row) {
            if (!table->text(row, AnalysisView::MarkColumn).isEmpty())
                costliestRows.push_back(row);
        }
        QCOMPARE(costliestRows, (std::vector<int>{1, 2}));

        const QImage image = chart->grab().toImage();
        const std::vector<QPoint> marks = patchesBelow(image, plotTopOf(image, groundOf(image)), reddish);
        QCOMPARE(marks.size(), costliestRows.size());
        for (std::size_t mark = 0; mark < marks.size(); ++mark) {
            QTest::mouseClick(chart, Qt::LeftButton, Qt::NoModifier, marks[mark]);
            const QModelIndexList selected = table->selectionModel()->selectedRows();
            QCOMPARE(selected.size(), 1);
            QCOMPARE(selected.front().row(), costliestRows[mark]);
        }
    }

    // Tab reaches the chart; Left, Right, Home and End move its current
    // point, which is drawn in a ring, chosen, and told to a screen reader.
    void keysMoveTheCurrentPoint_data()
    {
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<int>("current");
        QTest::addRow("Home") << QList<int>{Qt::Key_Home} << 0;
        QTest::addRow("Right from none") << QList<int>{Qt::Key_Right} << 0;
        QTest::addRow("End") << QList<int>{Qt::Key_End} << 9;
        QTest::addRow("End, Left") << QList<int>{Qt::Key_End, Qt::Key_Left} << 8;
        QTest::addRow("Home, Right, Right") << QList<int>{Qt::Key_Home, Qt::Key_Right, Qt::Key_Right} << 2;
        QTest::addRow("Left at the start") << QList<int>{Qt::Key_Home, Qt::Key_Left} << 0;
        QTest::addRow("Right at the end") << QList<int>{Qt::Key_End, Qt::Key_Right} << 9;
    }

    void keysMoveTheCurrentPoint()
    {
        QFETCH(QList<int>, keys);
        QFETCH(int, current);
        QWidget window;
        auto *before = new QLineEdit(&window);
        auto *chart = new AnalysisChart(AnalysisChart::ExpectedTotal, &window);
        auto *layout = new QVBoxLayout(&window);
        layout->addWidget(before);
        layout->addWidget(chart);
        const std::vector<QString> texts = pointTexts(FallingTotals.size());
        // Every point marked, so that each can be found by its dot.
        std::vector<int> everyPoint(FallingTotals.size());
        std::iota(everyPoint.begin(), everyPoint.end(), 0);
        chart->showTotals(FallingTotals, everyPoint, texts);
        window.resize(520, 320);
        window.show();
        QApplication::setActiveWindow(&window);
        QVERIFY(QTest::qWaitForWindowActive(&window));
        before->setFocus();
        QTest::keyClick(before, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), chart);

        QSignalSpy chosen(chart, &AnalysisChart::decisionChosen);
        for (const int key : keys)
            QTest::keyClick(chart, static_cast<Qt::Key>(key));
        QCOMPARE(chosen.size(), keys.size());
        QCOMPARE(chosen.last().at(0).toInt(), current);
        QCOMPARE(QAccessible::queryAccessibleInterface(chart)->text(QAccessible::Description), texts[static_cast<std::size_t>(current)]);

        const QImage image = chart->grab().toImage();
        const QColor ground = groundOf(image);
        const std::vector<QPoint> points = patchesBelow(image, plotTopOf(image, ground), reddish);
        QCOMPARE(points.size(), FallingTotals.size());
        for (std::size_t point = 0; point < points.size(); ++point) {
            const int ring = ringPixelsAround(image, ground, points[point]);
            QVERIFY2(static_cast<int>(point) == current ? ring > 40 : ring < 15, qPrintable(QStringLiteral("point %1: %2").arg(point).arg(ring)));
        }
    }
};

SILMURI_TEST_MAIN(ChartsTest)
#include "charts_test.moc"
