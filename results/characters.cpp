// SPDX-License-Identifier: GPL-3.0-or-later

#include "characters.h"

#include <QTextBoundaryFinder>

namespace results {

qsizetype characterCount(const QString &text)
{
    QTextBoundaryFinder boundaries(QTextBoundaryFinder::Grapheme, text);
    qsizetype count = 0;
    // The finder starts at position 0 and gives -1 once it is at the end, so an empty text counts
    // 0.
    while (boundaries.toNextBoundary() != -1)
        ++count;
    return count;
}

QString firstCharacters(const QString &text, qsizetype count)
{
    QTextBoundaryFinder boundaries(QTextBoundaryFinder::Grapheme, text);
    qsizetype end = 0;
    for (qsizetype taken = 0; taken < count; ++taken) {
        const qsizetype next = boundaries.toNextBoundary();
        if (next == -1)
            break;
        // The last real boundary is kept, so a text with fewer characters comes back whole and a
        // count of 0 gives an empty text.
        end = next;
    }
    return text.left(end);
}

} // namespace results
