// SPDX-License-Identifier: GPL-3.0-or-later

#include "choicedisplay.h"

#include "game/sheetrows.h"
#include "solver/analysis.h"

#include <QLocale>
#include <QStringList>

namespace choicedisplay {

// Turns a solver's choice and its figures into short Finnish phrases and numbers. choiceText picks
// between two wordings, one for dice to keep and one for a row to record, and difference formats
// through points, so that costs and totals share one look.
QString points(double value)
{
    return QLocale(QLocale::Finnish, QLocale::Finland).toString(value, 'f', 2);
}

// A difference so small that it is only rounding shows as none.
QString difference(double value)
{
    // Values above zero also end here, so the text shown is never above 0,00.
    return value > -optimal::LeastCost ? points(0.0) : points(value);
}

QString keepText(const optimal::KeepSpace::Counts &keep)
{
    QStringList faces;
    // The counts are indexed by the face itself, so two 3s and one 5 give "pidä 3 3 5".
    for (int face = game::LowestFace; face <= game::HighestFace; ++face) {
        for (int n = 0; n < keep.at(static_cast<std::size_t>(face)); ++n)
            faces << QString::number(face);
    }
    if (faces.isEmpty())
        return QStringLiteral("heitä kaikki uudelleen");
    return QStringLiteral("pidä ") + faces.join(QLatin1Char(' '));
}

QString recordText(int row, int points)
{
    const std::string_view label = game::sheetRow(row).label;
    // The label is a string_view, which need not end in a null, so its length is passed along.
    return QStringLiteral("kirjaa %1 (%2)").arg(QString::fromUtf8(label.data(), static_cast<qsizetype>(label.size()))).arg(points);
}

QString choiceText(const optimal::Solver::Choice &choice)
{
    return choice.keep ? keepText(*choice.keep) : recordText(choice.row, choice.points);
}

} // namespace choicedisplay
