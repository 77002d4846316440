// SPDX-License-Identifier: GPL-3.0-or-later

#include "pdftext.h"

#include <QProcess>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace {

// Gives the program's standard output, or an empty string if it cannot start, takes over 30
// seconds or exits with an error. Callers cannot tell these from a program that printed nothing.
QString run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

QString unescaped(QString text)
{
    // The ampersand has to come last: "&amp;lt;" stands for the text "&lt;", and replacing it
    // first would turn that into "<".
    return text.replace(QStringLiteral("&lt;"), QStringLiteral("<"))
        .replace(QStringLiteral("&gt;"), QStringLiteral(">"))
        .replace(QStringLiteral("&quot;"), QStringLiteral("\""))
        .replace(QStringLiteral("&amp;"), QStringLiteral("&"));
}

} // namespace

QString PdfLine::text() const
{
    QStringList texts;
    for (const PdfWord &word : words)
        texts << word.text;
    return texts.join(QLatin1Char(' '));
}

PdfText readPdf(const QString &path)
{
    PdfText pdf;
    const QString info = run(QStringLiteral("pdfinfo"), {path});
    pdf.title = QRegularExpression(QStringLiteral("^Title:\\s*(.*)$"), QRegularExpression::MultilineOption).match(info).captured(1).trimmed();

    const QString boxes = run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), path, QStringLiteral("-")});
    // Matches either the start of a page or a whole word. Matches come in document order, so the
    // pages counted so far give the number, from 1, of the page a word is on.
    static const QRegularExpression element(QStringLiteral(
        "<page |<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"[\\d.]+\" yMax=\"[\\d.]+\">([^<]*)</word>"));
    std::vector<std::pair<int, PdfWord>> words; // page, word
    for (auto match = element.globalMatch(boxes); match.hasNext();) {
        const auto found = match.next();
        if (found.captured(0).startsWith(QStringLiteral("<page")))
            ++pdf.pages;
        else
            words.push_back({pdf.pages, {found.captured(1).toDouble(), found.captured(2).toDouble(), unescaped(found.captured(3))}});
    }
    // Words whose tops lie within a point of each other share a line.
    std::stable_sort(words.begin(), words.end(), [](const auto &a, const auto &b) {
        return a.first != b.first ? a.first < b.first : a.second.y < b.second.y;
    });
    for (const auto &[page, word] : words) {
        // Compared with the top of the line's first word, not the previous word: tops of 100.0,
        // 100.6 and 101.2 make two lines.
        const bool sameLine = !pdf.lines.empty() && pdf.lines.back().page == page && std::abs(pdf.lines.back().y - word.y) < 1.0;
        if (!sameLine)
            pdf.lines.push_back({page, word.y, {}});
        pdf.lines.back().words.push_back(word);
    }
    // Words were gathered by their tops, so slightly uneven ones may be out of reading order until
    // sorted from left to right.
    for (PdfLine &line : pdf.lines)
        std::sort(line.words.begin(), line.words.end(), [](const PdfWord &a, const PdfWord &b) { return a.x < b.x; });
    return pdf;
}
