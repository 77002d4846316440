// SPDX-License-Identifier: GPL-3.0-or-later

#include "printjob.h"

#include <QPainter>
#include <QPrinter>

#include <stdexcept>

namespace print {

namespace {

// Draws placed texts on a printer as one job, with a single painter from start to end. Pages only
// move forward, so the texts must come in page order. A failure leaves as std::runtime_error.
constexpr int NoLimit = 1 << 20;

void drawText(QPainter &painter, QFont font, const PlacedText &text)
{
    font.setPointSize(text.points);
    painter.setFont(font);
    // The huge rectangle only fixes the top left corner; its far edges are too distant to cut the
    // text.
    painter.drawText(QRect(text.x, text.y, NoLimit, NoLimit), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                     QString::fromStdString(text.text));
}

} // namespace

Page pageOf(QPrinter &printer)
{
    return {printer.logicalDpiX(), printer.logicalDpiY(), printer.width(), printer.height()};
}

void printJob(QPrinter &printer, const QString &jobName, const QFont &font, const std::vector<PlacedText> &texts)
{
    printer.setDocName(jobName);
    QPainter painter;
    if (!painter.begin(&printer))
        throw std::runtime_error("The print job could not begin.");
    try {
        int page = 0;
        painter.setPen(Qt::black);
        for (const PlacedText &text : texts) {
            // begin() has opened page 0 already, so a first text on page 2 calls newPage() twice.
            for (; page < text.page; ++page) {
                if (!printer.newPage())
                    throw std::runtime_error("The printer could not begin a page.");
            }
            drawText(painter, font, text);
        }
    } catch (...) {
        // Aborted before the painter ends, since end() would otherwise finish the job.
        printer.abort();
        painter.end();
        throw;
    }
    if (!painter.end())
        throw std::runtime_error("The print job could not end.");
}

} // namespace print
