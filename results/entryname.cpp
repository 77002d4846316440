// SPDX-License-Identifier: GPL-3.0-or-later

#include "entryname.h"

#include "characters.h"

namespace results {

QString entryName(const QString &typed)
{
    QString name = typed;
    for (QChar &c : name) {
        if (c.category() == QChar::Other_Control)
            c = QLatin1Char(' ');
    }
    // A whole width of spaces is enough for any short name, and the cut below removes the surplus:
    // 4 characters become 29, then 25.
    if (characterCount(name) < NameWidth)
        name += QString(NameWidth, QLatin1Char(' '));
    return firstCharacters(name, NameWidth);
}

} // namespace results
