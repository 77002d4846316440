// SPDX-License-Identifier: GPL-3.0-or-later
// The window under a dark desktop theme with a serif face: its explicit
// colours still stand on the light ground they were chosen for and its face
// stays DejaVu Sans, while its dialogs keep the theme.

#include "darktheme.h"
#include "gamewindow.h"
#include "platform/grid/stringgrid.h"
#include "testmain.h"

#include <QDialog>
#include <QLabel>
#include <QTest>

namespace {

// The lightest and the darkest pixels in a rectangle of an image, by their
// luminance.
std::pair<int, int> lightnessRange(const QImage &image, const QRect &area)
{
    int lightest = 0;
    int darkest = 255;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const int lightness = qGray(image.pixel(x, y));
            lightest = std::max(lightest, lightness);
            darkest = std::min(darkest, lightness);
        }
    }
    return {lightest, darkest};
}

} // namespace

class PaletteTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QApplication::setPalette(darkTheme());
        QApplication::setFont(QFont(QStringLiteral("DejaVu Serif"), 11));
    }

    void theWindowKeepsItsFace_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addRow("title") << "Label1";
        QTest::addRow("throw button") << "ButtonHeita";
        QTest::addRow("score sheet") << "StringGridPisteet";
        QTest::addRow("best results, and their printout") << "StringGridParhaat";
        QTest::addRow("gauge") << "GaugePisteetMaksimista";
        QTest::addRow("difference") << "Panel4";
    }

    void theWindowKeepsItsFace()
    {
        QFETCH(QString, control);
        GameWindow game;
        auto *widget = game.form().findChild<QWidget *>(control);
        QVERIFY(widget);
        QCOMPARE(QFontInfo(widget->font()).family(), QStringLiteral("DejaVu Sans"));
    }

    // The sheet's labels are black on the light button face, the scores on
    // the light base, and the blue title on the light window.
    void theWindowKeepsItsLightGround_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("row");
        QTest::addRow("a label") << 0 << 1;
        QTest::addRow("the total's label") << 0 << 17;
        QTest::addRow("a score") << 1 << 17;
    }

    void theWindowKeepsItsLightGround()
    {
        QFETCH(int, column);
        QFETCH(int, row);
        GameWindow game;
        StringGrid *sheet = game.sheetGrid();
        const QImage grab = sheet->viewport()->grab().toImage();
        const QRect cell = sheet->cellRect(column, row).adjusted(2, 2, -2, -2);
        const auto [lightest, darkest] = lightnessRange(grab, cell);
        QVERIFY2(lightest > 200, qPrintable(QStringLiteral("ground %1").arg(lightest)));
        QVERIFY2(darkest < 110, qPrintable(QStringLiteral("text %1").arg(darkest)));
    }

    void theTitleStandsOnTheLightWindow()
    {
        GameWindow game;
        auto *title = game.control<QLabel>("Label1");
        const QImage grab = title->grab().toImage();
        const auto [lightest, darkest] = lightnessRange(grab, grab.rect());
        QVERIFY(lightest > 200);
        QVERIFY(title->palette().color(QPalette::Window).lightness() > 200);
        QCOMPARE(title->palette().color(QPalette::WindowText), QColor(0, 0, 255));
        QVERIFY(darkest < 150);
    }

    void dialogsKeepTheTheme()
    {
        GameWindow game;
        QColor ground;
        game.answerNextDialog([&](QDialog *box) {
            ground = box->palette().color(QPalette::Window);
            GameWindow::pressOk(box);
        });
        QTest::mouseClick(game.control<QLabel>("Label1"), Qt::LeftButton);
        QCOMPARE(ground, darkTheme().color(QPalette::Window));
    }
};

SILMURI_TEST_MAIN(PaletteTest)
#include "palette_test.moc"
