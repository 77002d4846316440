// SPDX-License-Identifier: GPL-3.0-or-later
// The progress gauge as it is painted: a bar in whole-percent steps and the
// percentage in text that inverts what lies beneath it.

#include "platform/gauge.h"
#include "testmain.h"

#include <QImage>
#include <QTest>

namespace {

// Grabs the gauge into an image and measures it pixel by pixel: barWidth gives the length of the
// bar, countOf the amount of text in each colour. The colours are exact opposites, as blue
// inverted is yellow and white inverted is black, so the text's colour tells what lies under it.
// The repaint test instead shows the gauge and counts its paint events through an event filter.
const QColor Blue(0, 0, 255);
const QColor Yellow(255, 255, 0);

int countOf(const QImage &image, const QColor &colour)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            count += image.pixelColor(x, y) == colour;
    }
    return count;
}

// Starts at 1 and stops one short of the right edge to leave out the frame.
int barWidth(const QImage &image)
{
    int width = 0;
    const int y = 2; // above the text
    for (int x = 1; x < image.width() - 1; ++x)
        width += image.pixelColor(x, y) == Blue;
    return width;
}

} // namespace

class GaugeTest : public QObject {
    Q_OBJECT

private slots:
    void paintsThePercentage_data()
    {
        QTest::addColumn<int>("progress");
        QTest::addColumn<int>("percent");
        QTest::addColumn<bool>("blackText");
        QTest::addColumn<bool>("yellowText");
        QTest::addRow("nothing") << 0 << 0 << true << false;
        QTest::addRow("three points") << 3 << 0 << true << false;
        QTest::addRow("half") << 187 << 50 << true << true;
        // 373 of 374 is 99.7 percent and is cut to 99, not rounded up. The bar is then long enough
        // to lie under all of the text, so no black is left.
        QTest::addRow("one short") << 373 << 99 << false << true;
        QTest::addRow("all") << 374 << 100 << false << true;
        QTest::addRow("beyond the maximum") << 500 << 100 << false << true;
        QTest::addRow("below the minimum") << -5 << 0 << true << false;
    }

    void paintsThePercentage()
    {
        QFETCH(int, progress);
        QFETCH(int, percent);
        QFETCH(bool, blackText);
        QFETCH(bool, yellowText);
        Gauge gauge;
        gauge.setRange(0, 374);
        gauge.setForeColor(Blue);
        QFont bold = gauge.font();
        bold.setPointSize(10);
        bold.setBold(true);
        gauge.setFont(bold);
        gauge.resize(158, 27);
        gauge.setProgress(progress);
        QCOMPARE(gauge.percentDone(), percent);

        const QImage image = gauge.grab().toImage();
        const int innerWidth = 156;
        // The width follows the whole percentage, not the progress: 99 percent gives 156 * 99 /
        // 100 = 154 pixels.
        QCOMPARE(barWidth(image), innerWidth * percent / 100);
        QCOMPARE(image.pixelColor(0, 13), QColor(Qt::black));
        QCOMPARE(image.pixelColor(157, 13), QColor(Qt::black));

        // Text over white is black; over the blue bar it is yellow.
        const int black = countOf(image, Qt::black) - 2 * (158 + 27) + 4;
        const int yellow = countOf(image, Yellow);
        // The frame, one pixel wide, has 2 * (158 + 27) - 4 = 366 black pixels. They are already
        // taken off, so what remains is text.
        QCOMPARE(black > 0, blackText);
        QCOMPARE(yellow > 0, yellowText);
        // Any blended shade inside the frame fails here, so the text has to be drawn without
        // smoothing.
        for (int y = 1; y < image.height() - 1; ++y) {
            for (int x = 1; x < image.width() - 1; ++x) {
                const QColor colour = image.pixelColor(x, y);
                QVERIFY2(colour == Qt::white || colour == Blue || colour == Qt::black || colour == Yellow,
                         qPrintable(QStringLiteral("stray colour at %1,%2").arg(x).arg(y)));
            }
        }
    }

    void repaintsOnlyWhenThePercentageChanges()
    {
        Gauge gauge;
        gauge.setRange(0, 374);
        gauge.resize(158, 27);
        gauge.show();
        QVERIFY(QTest::qWaitForWindowExposed(&gauge));
        int paints = 0;
        struct PaintCounter : QObject {
            int *paints;
            explicit PaintCounter(int *p) : paints(p) {}
            bool eventFilter(QObject *, QEvent *event) override
            {
                *paints += event->type() == QEvent::Paint;
                return false;
            }
        } counter(&paints);
        // Installed once the window is exposed, so that the first painting is not counted.
        gauge.installEventFilter(&counter);
        gauge.setProgress(3); // still 0%
        // Lets a pending repaint arrive; without this the count would be 0 even if one had been
        // asked for.
        QCoreApplication::processEvents();
        QCOMPARE(paints, 0);
        // 4 of 374 is 1.07 percent, the first whole step; 3 is still 0.8.
        gauge.setProgress(4); // 1%
        QTRY_COMPARE(paints, 1);
    }
};

SILMURI_TEST_MAIN(GaugeTest)
#include "gauge_test.moc"
