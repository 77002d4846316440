// SPDX-License-Identifier: GPL-3.0-or-later

#include "choicedisplay.h"

#include "game/sheetrows.h"
#include "solver/analysis.h"

#include <QLocale>
#include <QStringList>
#include <QTableWidget>

#include <cmath>
#include <map>

namespace choicedisplay {

// Turns the solver's numbers and choices into Finnish text for tables and sentences. The number
// functions format with an explicit Finnish locale, so decimals get a comma whatever the system's
// language; the longer phrases are built on them or on shared helpers for dice faces and category
// names. A choice goes through choiceText, which hands it on as a keep or a recording. Apart from
// explainRiskColumns, which writes into the table it is given, these functions only return
// strings.
QString points(double value)
{
    return QLocale(QLocale::Finnish, QLocale::Finland).toString(value, 'f', 2);
}

QString signedPoints(double value)
{
    // The absolute value is rounded first and the sign added by hand, so the sign follows what is
    // shown: both 0.04 and -0.04 round to "0,0" and read "±0,0".
    const QString figure = QLocale(QLocale::Finnish, QLocale::Finland).toString(std::abs(value), 'f', 1);
    if (figure == QLocale(QLocale::Finnish, QLocale::Finland).toString(0.0, 'f', 1))
        return QStringLiteral("±") + figure;
    return (value > 0 ? QStringLiteral("+") : QStringLiteral("−")) + figure;
}

QString spread(double standardDeviation)
{
    return QLocale(QLocale::Finnish, QLocale::Finland).toString(standardDeviation, 'f', 1);
}

QString chance(double probability)
{
    const QLocale finnish(QLocale::Finnish, QLocale::Finland);
    const QString shown = finnish.toString(100 * probability, 'f', 1);
    // Certainty is judged on the probability, not on the rounded text. 0.9996 rounds to "100,0"
    // but is not certain, so it reads "yli 99,9 %"; 0.0004 rounds to "0,0" and reads "alle 0,1 %".
    // Only values within ChanceRounding of 1 or 0 may show the plain "100,0 %" or "0,0 %".
    const bool certain = probability >= 1 - ChanceRounding;
    const bool never = probability <= ChanceRounding;
    if (!certain && shown == finnish.toString(100.0, 'f', 1))
        return QStringLiteral("yli ") + finnish.toString(99.9, 'f', 1) + QStringLiteral("\u00a0%");
    if (!never && shown == finnish.toString(0.0, 'f', 1))
        return QStringLiteral("alle ") + finnish.toString(0.1, 'f', 1) + QStringLiteral("\u00a0%");
    return shown + QStringLiteral("\u00a0%");
}

QString chancePointsFigure(double difference)
{
    return QLocale(QLocale::Finnish, QLocale::Finland).toString(100 * difference, 'f', 1);
}

QString chancePoints(double difference)
{
    return chancePointsFigure(difference) + QStringLiteral("\u00a0%-yks.");
}

QString shareBeaten(const optimal::TotalDistribution &totals, int total)
{
    // Both tests below allow for floating-point error. A share of 0.29 may come out as
    // 28.999999999999996 percent, which a bare floor would show as 28; the added 1e-9 gives 29.
    // The same margin in the first test lets a share just short of 1 percent through to the floor,
    // which makes it 1.
    const double percent = 100 * totals.shareBelow(total);
    if (percent > 0 && percent < 1 - 1e-9)
        return QStringLiteral("alle 1\u00a0%");
    return QStringLiteral("%1\u00a0%").arg(std::floor(percent + 1e-9), 0, 'f', 0);
}

QString standingAmongOptimal(const optimal::TotalDistribution &totals, int total)
{
    return QStringLiteral("parempi kuin %1 optimaalisen pelaajan peleistä").arg(shareBeaten(totals, total));
}

// A cost so small that it is only rounding shows as none.
QString cost(double value)
{
    return points(optimal::asGoodAsTheBest(value) ? 0.0 : value);
}

namespace {

// The counts are indexed by the face itself, and each face is repeated as often as it is kept,
// lowest first: two threes and a six give "3 3 6". Keeping nothing gives an empty string, which
// keepText and keptText take to mean that all dice are thrown again.
QString facesKept(const optimal::KeepSpace::Counts &keep)
{
    QStringList faces;
    for (int face = game::LowestFace; face <= game::HighestFace; ++face) {
        for (int n = 0; n < keep.at(static_cast<std::size_t>(face)); ++n)
            faces << QString::number(face);
    }
    return faces.join(QLatin1Char(' '));
}

QString labelOf(int row)
{
    // The length is passed along because a string_view need not end in a null character.
    const std::string_view label = game::sheetRow(row).label;
    return QString::fromUtf8(label.data(), static_cast<qsizetype>(label.size()));
}

// A category's name as the object of a deed done, "kirjasit Yatzyn": the
// names in the plural and those with a numeral stay as they are.
QString labelAsObject(int row)
{
    // The keys must match the sheet's labels exactly; a label not found here is returned
    // unchanged.
    static const std::map<QString, QString> objects{
        {QStringLiteral("Pari"), QStringLiteral("Parin")},           {QStringLiteral("Pieni suora"), QStringLiteral("Pienen suoran")},
        {QStringLiteral("Iso suora"), QStringLiteral("Ison suoran")}, {QStringLiteral("Täyskäsi"), QStringLiteral("Täyskäden")},
        {QStringLiteral("Sattuma"), QStringLiteral("Sattuman")},     {QStringLiteral("Yatzy"), QStringLiteral("Yatzyn")},
    };
    const QString label = labelOf(row);
    const auto object = objects.find(label);
    return object == objects.end() ? label : object->second;
}

} // namespace

QString keepText(const optimal::KeepSpace::Counts &keep)
{
    const QString faces = facesKept(keep);
    return faces.isEmpty() ? QStringLiteral("heitä kaikki uudelleen") : QStringLiteral("pidä ") + faces;
}

QString recordText(int row, std::optional<int> points)
{
    const QString category = QStringLiteral("kirjaa ") + labelOf(row);
    // The test is whether points were given, not their value, so a recording worth nothing still
    // shows "(0)".
    return points ? QStringLiteral("%1 (%2)").arg(category).arg(*points) : category;
}

QString keptText(const optimal::KeepSpace::Counts &keep)
{
    const QString faces = facesKept(keep);
    return faces.isEmpty() ? QStringLiteral("heitit kaikki uudelleen") : QStringLiteral("pidit ") + faces;
}

QString recordedText(int row, int points)
{
    return QStringLiteral("kirjasit %1 (%2)").arg(labelAsObject(row)).arg(points);
}

void explainRiskColumns(QTableWidget &table, int spreadColumn, int bonusColumn)
{
    // The header items must exist before this runs, since the table returns null for a column that
    // has none.
    table.horizontalHeaderItem(spreadColumn)
        ->setToolTip(QStringLiteral("Loppusumman keskihajonta, kun tästä eteenpäin pelataan parhaalla tavalla: mitä suurempi, sitä enemmän loppusumma vaihtelee."));
    table.horizontalHeaderItem(bonusColumn)->setToolTip(QStringLiteral("Todennäköisyys saada bonus, kun tästä eteenpäin pelataan parhaalla tavalla."));
}

QString choiceText(const optimal::Solver::Choice &choice, Points points)
{
    // A choice with a keep is a keep; only without one are its row and points read. Points::Apart
    // drops the points from the text.
    if (choice.keep)
        return keepText(*choice.keep);
    return recordText(choice.row, points == Points::Shown ? std::optional(choice.points) : std::nullopt);
}

} // namespace choicedisplay
