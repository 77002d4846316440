// SPDX-License-Identifier: GPL-3.0-or-later

#include "wrappedtext.h"

#include <QFontMetricsF>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace wrappedtext {

bool fits(const QString &text, const QFont &font, qreal width, int lines)
{
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    int count = 0;
    bool within = true;
    for (QTextLine line = layout.createLine(); line.isValid() && within; line = layout.createLine()) {
        line.setLineWidth(width);
        within = ++count <= lines && line.naturalTextWidth() <= width;
    }
    layout.endLayout();
    return within;
}

// The text's width on one line is enough; fewer lines need less, down to
// its widest word.
int leastWidth(const QString &text, const QFont &font, int lines)
{
    int enough = std::max(1, static_cast<int>(std::ceil(QFontMetricsF(font).horizontalAdvance(text))));
    while (!fits(text, font, enough, 1))
        enough *= 2; // where the layout's measure exceeds the font's
    int tooLittle = 0;
    while (enough - tooLittle > 1) {
        const int middle = (tooLittle + enough) / 2;
        if (fits(text, font, middle, lines))
            enough = middle;
        else
            tooLittle = middle;
    }
    return enough;
}

} // namespace wrappedtext
