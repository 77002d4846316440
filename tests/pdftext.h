// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>

#include <vector>

// The text of a PDF file as poppler's pdftotext reads it back: words with
// their boxes, in points from the page's top left corner, gathered into
// lines.
struct PdfWord {
    double x = 0;
    double y = 0;
    QString text;
};

struct PdfLine {
    int page = 0;
    double y = 0;
    std::vector<PdfWord> words;
    QString text() const;
};

struct PdfText {
    int pages = 0;
    QString title;
    std::vector<PdfLine> lines;
};

// Reads the file with pdftotext and pdfinfo; an empty result when it cannot.
PdfText readPdf(const QString &path);
