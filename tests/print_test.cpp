// SPDX-License-Identifier: GPL-3.0-or-later
// The printouts: their layout in the printer's pixels, and the real print
// job of the window's buttons and keys, printed to PDF and read back.

#include "gamewindow.h"
#include "pdftext.h"
#include "print/printlayout.h"
#include "results/bestresultsfile.h"
#include "testmain.h"

#include <QDate>
#include <QMessageBox>
#include <QPageLayout>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

namespace {

constexpr int Dpi = 300;

// pdftotext's box of a word starts a little below the top of the line that
// the text was drawn in; a point and a half covers it.
constexpr double Tolerance = 1.5;

double points(int pixels)
{
    return pixels * 72.0 / Dpi;
}

const QString Today = QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"));

} // namespace

class PrintTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir folder_;
    int dialogs_ = 0;
    bool busyAtTheDialog_ = false;
    bool answer_ = true;
    QSizeF pageSize_; // in points; A4 when empty

    QString pdf() const { return folder_.filePath(QStringLiteral("tuloste.pdf")); }

    // Answers the print dialog and sends the printout to a PDF file: 300
    // pixels per inch, no page margins.
    void answerPrintDialog(GameWindow &game, const QString &output = {})
    {
        const QString file = output.isEmpty() ? pdf() : output;
        game.form().usePrintDialog([this, file](QPrinter &printer) {
            ++dialogs_;
            busyAtTheDialog_ = QApplication::overrideCursor() != nullptr;
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(file);
            printer.setResolution(Dpi);
            if (pageSize_.isValid())
                printer.setPageSize(QPageSize(pageSize_, QPageSize::Point));
            printer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Point);
            return answer_;
        });
    }

    static void enterTheList(GameWindow &game)
    {
        game.nameAnswers = {QStringLiteral("Maija")};
        game.playGame({1, 1, 1, 1, 2});
        QVERIFY(game.control<QToolButton>("ButtonPrint2")->isVisible());
    }

private slots:
    void init()
    {
        QFile::remove(pdf());
        dialogs_ = 0;
        answer_ = true;
        pageSize_ = QSizeF();
    }

    void layoutOnA300DpiPrinter()
    {
        const print::Page page{300, 300, 2480, 3508};
        QCOMPARE(print::fontHeight(14, 300), 58);
        QCOMPARE(print::fontHeight(12, 300), 50);
        QCOMPARE(print::fontHeight(12, 96), 16);
        const auto placed = print::layOut(page, "Otsikko", {print::listLine(page, 1, "A", "5"), print::listLine(page, 2, "B", "4")});
        QCOMPARE(placed.size(), std::size_t(5));
        QCOMPARE(placed[0].y, 300);
        QCOMPARE(placed[0].points, 14);
        QCOMPARE(placed[1].text, std::string("1.  A"));
        QCOMPARE(placed[1].y, 416);
        QCOMPARE(placed[2].x, 300 + 1240);
        QCOMPARE(placed[3].y, 466);
        QCOMPARE(placed[3].points, 12);
    }

    void resultColumnAtHalfTheWidth_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("half");
        QTest::addRow("even") << 2480 << 1240;
        QTest::addRow("odd, even half below") << 2481 << 1240;
        QTest::addRow("odd, odd half below") << 2483 << 1242;
    }

    void resultColumnAtHalfTheWidth()
    {
        QFETCH(int, width);
        QFETCH(int, half);
        const print::Page page{100, 100, width, 1000};
        QCOMPARE(print::listLine(page, 10, "N", "7")[1].x, 100 + half);
        QCOMPARE(print::listLine(page, 10, "N", "7")[0].text, std::string("10. N"));
        QCOMPARE(print::listLine(page, 100, "N", "7")[0].text, std::string("100. N"));
    }

    // A page is full once a line would start within the bottom margin; when
    // the last line fills a page, no empty page follows.
    void pagesBreakAndNeverEndEmpty()
    {
        // After the heading y is 416; after n lines 416 + 50 n. With a height
        // of 1616 the page is full after 18 lines (1316 >= 1316).
        const print::Page page{300, 300, 2480, 1616};
        std::vector<print::Line> lines(18, print::sheetLine(page, "Rivi", "1"));
        auto placed = print::layOut(page, "Otsikko", lines);
        QCOMPARE(placed.back().page, 0);

        lines.push_back(print::sheetLine(page, "Yksi lisää", ""));
        placed = print::layOut(page, "Otsikko", lines);
        QCOMPARE(placed.back().page, 1);
        QCOMPARE(placed.back().y, 300);
        QCOMPARE(placed.back().text, std::string("Yksi lisää"));
        QCOMPARE(placed[placed.size() - 2].page, 0);
    }

    void theListComesOutOfItsButtonAndCtrlL()
    {
        QTemporaryDir config;
        QFile file(config.filePath(results::BestResultsFile::FileName));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("[Silmuri Parhaat]\n1=Maija                    ;312\n10=Pekka;99\n");
        file.close();
        GameWindow game(config.path());
        answerPrintDialog(game);
        QTest::mouseClick(game.control<QToolButton>("ButtonPrint"), Qt::LeftButton);
        QCOMPARE(dialogs_, 1);
        QVERIFY(!QApplication::overrideCursor());
        const PdfText byButton = readPdf(pdf());

        QVERIFY(QFile::remove(pdf()));
        game.key(Qt::Key_L, Qt::ControlModifier);
        const PdfText byKey = readPdf(pdf());
        QCOMPARE(byKey.lines.size(), byButton.lines.size());
        for (std::size_t line = 0; line < byKey.lines.size(); ++line)
            QCOMPARE(byKey.lines[line].text(), byButton.lines[line].text());

        QCOMPARE(byButton.title, QStringLiteral("Silmuri 1.22 parhaat tulokset"));
        QCOMPARE(byButton.lines.size(), std::size_t(101));
        const PdfLine &heading = byButton.lines.front();
        QCOMPARE(heading.text(), QStringLiteral("Silmuri 1.22: parhaat tulokset ") + Today);
        QCOMPARE(heading.page, 1);
        QVERIFY(qAbs(heading.words.front().x - points(300)) < Tolerance);
        QVERIFY(qAbs(heading.y - points(300)) < 4);

        const PdfLine &first = byButton.lines[1];
        QCOMPARE(first.text(), QStringLiteral("1. Maija 312"));
        QVERIFY(qAbs(first.y - points(416)) < 4);
        QVERIFY(qAbs(first.words.front().x - points(300)) < Tolerance);
        QVERIFY(qAbs(first.words.back().x - points(300 + 1240)) < Tolerance);
        QCOMPARE(byButton.lines[2].text(), QStringLiteral("2. - 0"));
        QVERIFY(qAbs(byButton.lines[2].y - first.y - points(50)) < 0.5);
        QCOMPARE(byButton.lines[10].text(), QStringLiteral("10. Pekka 99"));
        QCOMPARE(byButton.lines[100].text(), QStringLiteral("100. - 0"));

        // One place number is followed by two spaces, two digits by one.
        const double gapAfter9 = byButton.lines[9].words[1].x - byButton.lines[9].words[0].x;
        const double gapAfter11 = byButton.lines[11].words[1].x - byButton.lines[11].words[0].x;
        QVERIFY(gapAfter9 > 0 && gapAfter11 > gapAfter9);

        // A4 at 300 per inch is 3508 pixels high: 56 lines on the first page
        // and the rest on the next, which starts at the top margin.
        QCOMPARE(byButton.pages, 2);
        QCOMPARE(byButton.lines[56].page, 1);
        QCOMPARE(byButton.lines[57].page, 2);
        QCOMPARE(byButton.lines[57].text(), QStringLiteral("57. - 0"));
        QVERIFY(qAbs(byButton.lines[57].y - points(300)) < 4);
    }

    void theTopResultComesOutOnlyWhileItsButtonIsShown()
    {
        GameWindow game;
        answerPrintDialog(game);
        game.key(Qt::Key_T, Qt::ControlModifier);
        QCOMPARE(dialogs_, 1);
        QVERIFY(!QFile::exists(pdf()));
        QVERIFY(!QApplication::overrideCursor());

        enterTheList(game);
        QTest::mouseClick(game.control<QToolButton>("ButtonPrint2"), Qt::LeftButton);
        const PdfText byButton = readPdf(pdf());
        QVERIFY(QFile::remove(pdf()));
        game.key(Qt::Key_T, Qt::ControlModifier);
        const PdfText byKey = readPdf(pdf());

        QCOMPARE(byButton.title, QStringLiteral("Silmuri 1.22 huipputulos"));
        QCOMPARE(byKey.title, byButton.title);
        QCOMPARE(byButton.lines.size(), std::size_t(19));
        QCOMPARE(byButton.lines.front().text(), QStringLiteral("Silmuri 1.22: Maija ") + Today);
        // The stored name's trailing spaces keep the date well to the right.
        const PdfLine &heading = byButton.lines.front();
        QVERIFY(heading.words.back().x - heading.words[1].x > 100);

        const QStringList expected = {
            "Ykköset 5", "Kakkoset 0", "Kolmoset 0", "Neloset 0", "Viitoset 0", "Kuutoset 0", "SUMMA 5", "BONUS 0",
            "Pari 2", "Kaksi paria 0", "Kolme samaa 3", "Neljä samaa 4", "Pieni suora 0", "Iso suora 0",
            "Täyskäsi 0", "Sattuma 6", "Yatzy 50", "YHTEENSÄ 70",
        };
        for (int row = 0; row < 18; ++row) {
            const PdfLine &line = byButton.lines[std::size_t(row + 1)];
            QCOMPARE(line.text(), expected.at(row));
            QVERIFY(qAbs(line.words.back().x - points(900)) < Tolerance);
            QCOMPARE(byKey.lines[std::size_t(row + 1)].text(), expected.at(row));
        }
        QCOMPARE(byButton.pages, 1);
    }

    void aShortPageBreaksAndNeverEndsEmpty()
    {
        GameWindow game;
        enterTheList(game);
        // After the heading y is 416, after n lines 416 + 50 n, and the page
        // is full from its height less 300. A page of 384 points (1600
        // pixels) is filled by the 18th line of the sheet, the last one.
        pageSize_ = QSizeF(595, 384);
        answerPrintDialog(game);
        game.key(Qt::Key_T, Qt::ControlModifier);
        PdfText printed = readPdf(pdf());
        QCOMPARE(printed.pages, 1);
        QCOMPARE(printed.lines.back().text(), QStringLiteral("YHTEENSÄ 70"));

        // On a page of 372 points (1550 pixels) the 17th line fills it, and
        // the last line goes to the top of a second page.
        QVERIFY(QFile::remove(pdf()));
        pageSize_ = QSizeF(595, 372);
        answerPrintDialog(game);
        game.key(Qt::Key_T, Qt::ControlModifier);
        printed = readPdf(pdf());
        QCOMPARE(printed.pages, 2);
        QCOMPARE(printed.lines.back().text(), QStringLiteral("YHTEENSÄ 70"));
        QCOMPARE(printed.lines.back().page, 2);
        QVERIFY(qAbs(printed.lines.back().y - points(300)) < 4);
    }

    void otherModifiersPrintNothing()
    {
        GameWindow game;
        answerPrintDialog(game);
        game.key(Qt::Key_L, Qt::ControlModifier | Qt::ShiftModifier);
        game.key(Qt::Key_L, Qt::AltModifier);
        game.key(Qt::Key_T, Qt::AltModifier);
        game.key(Qt::Key_L);
        QCOMPARE(dialogs_, 0);
    }

    void cancellingPrintsNothing()
    {
        GameWindow game;
        answer_ = false;
        answerPrintDialog(game);
        game.key(Qt::Key_L, Qt::ControlModifier);
        QCOMPARE(dialogs_, 1);
        QVERIFY(!busyAtTheDialog_);
        QVERIFY(!QFile::exists(pdf()));
        QVERIFY(!QApplication::overrideCursor());
    }

    void aFailedJobPrintsAndSaysNothing()
    {
        GameWindow game;
        answerPrintDialog(game, folder_.filePath(QStringLiteral("ei/ole/kansiota.pdf")));
        game.key(Qt::Key_L, Qt::ControlModifier);
        QCOMPARE(dialogs_, 1);
        QVERIFY(!QApplication::activeModalWidget());
        QVERIFY(!QApplication::overrideCursor());
        game.throwDice({1, 2, 3, 4, 5});
        QCOMPARE(game.engine().throwsMade(), 1);
    }

    void withoutAPrinterTheErrorBoxSaysSo()
    {
        if (!QPrinterInfo::availablePrinterNames().isEmpty())
            QSKIP("This machine has a printer.");
        GameWindow game;
        SeenBox seen;
        game.answerNextDialog([&](QDialog *box) { seen = GameWindow::pressOk(box); });
        game.key(Qt::Key_L, Qt::ControlModifier);
        QCOMPARE(seen.text, QStringLiteral("Tulostinta ei ole asennettu."));
        QVERIFY(!QApplication::overrideCursor());
        QVERIFY(game.form().isVisible());
    }
};

SILMURI_TEST_MAIN(PrintTest)
#include "print_test.moc"
