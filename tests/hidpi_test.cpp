// SPDX-License-Identifier: GPL-3.0-or-later
// The window on a dense screen (run on a real display with QT_SCALE_FACTOR
// set): the layout keeps its logical size, and the pictures are drawn for the
// density rather than enlarged from their normal size.

#include "gamewindow.h"
#include "platform/grid/stringgrid.h"
#include "platform/helpwindow.h"
#include "platform/image.h"
#include "platform/application.h"
#include "testmain.h"

#include <QIcon>
#include <QPainter>
#include <QScreen>
#include <QTest>
#include <QToolButton>

namespace {

// How far two pictures of the same size are apart: the mean difference of
// their colour channels.
double difference(const QImage &a, const QImage &b)
{
    const QImage first = a.convertToFormat(QImage::Format_RGB32);
    const QImage second = b.convertToFormat(QImage::Format_RGB32);
    double total = 0;
    for (int y = 0; y < first.height(); ++y) {
        for (int x = 0; x < first.width(); ++x) {
            const QRgb p = first.pixel(x, y);
            const QRgb q = second.pixel(x, y);
            total += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
        }
    }
    return total / (3.0 * first.width() * first.height());
}

// The artwork drawn directly at the density, and drawn at its normal size
// and then enlarged, on the ground it is shown on.
struct Renderings {
    QImage sharp;
    QImage enlarged;
};

Renderings render(const QString &file, QSize logical, qreal ratio, QColor ground)
{
    const QSize device = (QSizeF(logical) * ratio).toSize();
    auto onGround = [&](const QPixmap &picture) {
        QImage image(device, QImage::Format_RGB32);
        image.fill(ground);
        QPainter painter(&image);
        painter.drawPixmap(QRect(QPoint(0, 0), device), picture);
        return image;
    };
    const QIcon icon(file);
    return {onGround(icon.pixmap(logical, ratio)), onGround(icon.pixmap(logical, 1.0))};
}

} // namespace

class HiDpiTest : public QObject {
    Q_OBJECT

private slots:
    // The help opens inside the screen, frame and all, at any scale.
    void theHelpFitsTheScreen()
    {
        GameWindow game;
        game.key(Qt::Key_F1);
        HelpWindow *help = Application::instance()->helpWindow();
        QVERIFY(help && QTest::qWaitForWindowExposed(help));
        const QRect screen = help->screen()->availableGeometry();
        QTRY_VERIFY2(screen.adjusted(-1, -1, 1, 1).contains(help->frameGeometry()),
                     qPrintable(QStringLiteral("%1x%2 at %3,%4 on %5x%6")
                                    .arg(help->frameGeometry().width())
                                    .arg(help->frameGeometry().height())
                                    .arg(help->frameGeometry().x())
                                    .arg(help->frameGeometry().y())
                                    .arg(screen.width())
                                    .arg(screen.height())));
        QCOMPARE(help->size(), HelpWindow::PreferredSize.boundedTo(screen.size() * 9 / 10));
        help->close();
    }

    void layoutKeepsItsLogicalSize()
    {
        GameWindow game;
        QVERIFY(game.form().devicePixelRatio() > 1.0);
        QCOMPARE(game.form().size(), QSize(575, 457));
        QCOMPARE(game.sheetGrid()->columnWidth(0), 126);
        QCOMPARE(game.resultsGrid()->columnWidth(1), 219);
        QCOMPARE(game.die(5)->geometry(), QRect(21 + 4 * 64, 8, 64, 64));
    }

    void diceAreDrawnForTheDensity()
    {
        GameWindow game;
        game.throwDice({3, 6, 1, 2, 5});
        game.clickDie(2);
        const qreal ratio = game.form().devicePixelRatio();
        const struct {
            int die;
            QString file;
        } dice[] = {{1, ":/art/die-free-3.svg"}, {2, ":/art/die-held-6.svg"}};
        for (const auto &[die, file] : dice) {
            const QImage shown = game.die(die)->grab().toImage();
            QCOMPARE(shown.size(), (QSizeF(64, 64) * ratio).toSize());
            const Renderings art = render(file, QSize(64, 64), ratio, QColor(192, 192, 192));
            const double fromSharp = difference(shown, art.sharp);
            const double fromEnlarged = difference(shown, art.enlarged);
            QVERIFY2(fromSharp < 0.5, qPrintable(QStringLiteral("die %1 differs by %2").arg(die).arg(fromSharp)));
            QVERIFY2(fromEnlarged > 2 * fromSharp + 0.1, qPrintable(QStringLiteral("die %1 looks enlarged").arg(die)));
        }
    }

    // The glyph on its raised button is the one drawn for the density, not
    // the normal one enlarged: wherever it best matches either, the sharp
    // one matches clearly better.
    void glyphsAreDrawnForTheDensity()
    {
        GameWindow game;
        auto *button = game.control<QToolButton>("ButtonOhje");
        const qreal ratio = game.form().devicePixelRatio();
        QImage shown = button->grab().toImage().convertToFormat(QImage::Format_RGB32);
        shown.setDevicePixelRatio(1.0);
        QImage sharp = button->icon().pixmap(QSize(16, 16), ratio).toImage();
        QCOMPARE(sharp.size(), (QSizeF(16, 16) * ratio).toSize());
        sharp.setDevicePixelRatio(1.0); // compared pixel for pixel
        const QImage enlarged = button->icon().pixmap(QSize(16, 16), 1.0).toImage().scaled(sharp.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        const auto bestMatch = [&](const QImage &glyph) {
            double best = 1e9;
            for (int y = 0; y + glyph.height() <= shown.height(); ++y) {
                for (int x = 0; x + glyph.width() <= shown.width(); ++x) {
                    const QImage region = shown.copy(x, y, glyph.width(), glyph.height());
                    QImage composed = region;
                    QPainter(&composed).drawImage(0, 0, glyph);
                    best = std::min(best, difference(region, composed));
                }
            }
            return best;
        };
        const double fromSharp = bestMatch(sharp);
        const double fromEnlarged = bestMatch(enlarged);
        QVERIFY2(fromEnlarged > 2 * fromSharp, qPrintable(QStringLiteral("sharp %1, enlarged %2").arg(fromSharp).arg(fromEnlarged)));
    }
};

SILMURI_TEST_MAIN(HiDpiTest)
#include "hidpi_test.moc"
