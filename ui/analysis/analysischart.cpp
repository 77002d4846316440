// SPDX-License-Identifier: GPL-3.0-or-later

#include "analysischart.h"

#include <QKeyEvent>
#include <QLineF>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

#include <algorithm>

namespace {

// Paints a line of figures over decision numbers and lets the user pick a point by mouse or
// keyboard. Painting and hit testing both go through geometry and pointOf, so a click lands on the
// point as drawn. showTotals replaces all the data and drops the current point. Clicks and keys
// meet in choose, which sets the current point, its accessible description and the repaint, and
// then emits decisionChosen.
constexpr int MostGridLines = 7;
// Grid lines 10, 25, 50 or 100 points apart, however little the total moves.
constexpr double FinestStep = 10;
// Decisions are counted whole.
constexpr double WholeDecisions = 1;
// The mouse is on a point this near it.
constexpr double HitRadius = 8;
// The ring around the current point.
constexpr double CurrentRadius = chartaxes::DotRadius + 3;
constexpr double CurrentWidth = 2;

} // namespace

const AnalysisChart::Words AnalysisChart::ExpectedTotal{
    {QStringLiteral("Odotettu loppusumma päätösten jälkeen"), QStringLiteral("Odotettu loppusumma"), QStringLiteral("Päätös")},
    QStringLiteral("Odotettu loppusumma")};

const AnalysisChart::Words AnalysisChart::TargetChance{
    {QStringLiteral("Mahdollisuus saavuttaa tavoite päätösten jälkeen"), QStringLiteral("Mahdollisuus (%)"), QStringLiteral("Päätös")},
    QStringLiteral("Mahdollisuus")};

AnalysisChart::AnalysisChart(const Words &words, QWidget *parent) : QWidget(parent), words_(words)
{
    setAccessibleName(words_.texts.title);
    setAccessibleDescription(pointerToTable());
    // Lets the chart take the focus by Tab as well as by click; without focus no key events
    // arrive.
    setFocusPolicy(Qt::StrongFocus);
    // Qt otherwise sends move events only while a button is down, and the tooltips need them
    // without one.
    setMouseTracking(true);
}

void AnalysisChart::showTotals(std::vector<double> totals, std::vector<int> marked, std::vector<QString> descriptions, std::vector<double> afterThrows)
{
    totals_ = std::move(totals);
    afterThrows_ = std::move(afterThrows);
    marked_ = std::move(marked);
    descriptions_ = std::move(descriptions);
    // The old current point could lie beyond the end of the new totals, where paintCurrent would
    // read it. The accessible description goes back to the general text for the same reason: it
    // spoke of a point that is gone. No decisionChosen is emitted here.
    current_.reset();
    setAccessibleDescription(pointerToTable());
    update();
}

QSize AnalysisChart::sizeHint() const
{
    return chartaxes::PreferredSize;
}

QSize AnalysisChart::minimumSizeHint() const
{
    return chartaxes::MinimumSize;
}

chartaxes::Key AnalysisChart::key(const chartaxes::ChartColours &colours) const
{
    // With nothing marked there are no dots to explain, so the key is empty.
    if (marked_.empty())
        return {};
    return {{chartaxes::Look::Dot, colours.mark, QStringLiteral("kalleimmat päätökset")}};
}

QString AnalysisChart::pointerToTable() const
{
    return QStringLiteral("Kaavion luvut ovat analyysitaulukon sarakkeessa %1. Nuolinäppäimet siirtävät pisteestä toiseen.").arg(words_.column);
}

AnalysisChart::Geometry AnalysisChart::geometry(const chartaxes::Key &key) const
{
    // Stays at its default when there are no totals, so that the empty chart can still get its
    // frame and title.
    chartaxes::RoundScale scale;
    if (!totals_.empty()) {
        // The scale has to cover the values after the throws too, as the line passes through them.
        // With totals 240 and 245 and 262 after the throw, the highest value is 262.
        std::vector<double> values = totals_;
        values.insert(values.end(), afterThrows_.begin(), afterThrows_.end());
        const auto [low, high] = std::minmax_element(values.begin(), values.end());
        scale = chartaxes::scaleFor(*low, *high, MostGridLines, FinestStep, chartaxes::OneTwoAndHalfFive);
    }
    // Converted before subtracting: an empty chart gives -1 here, not a wrapped unsigned number.
    // paintEvent returns before it would use that range.
    const double lastDecision = static_cast<double>(totals_.size()) - 1;
    return {chartaxes::frameFor(*this, words_.texts, key, scale), scale, {0, lastDecision}};
}

QPointF AnalysisChart::pointOf(const Geometry &geometry, std::size_t decision) const
{
    const QRectF &plot = geometry.frame.plot;
    return {geometry.decisions.x(plot, static_cast<double>(decision)), chartaxes::valueY(plot, geometry.scale, totals_[decision])};
}

std::optional<int> AnalysisChart::decisionAt(const QPointF &position) const
{
    // The frame depends on the key, so the same key as in paintEvent is built here; with another,
    // the points could be sought beside where they are painted.
    const Geometry at = geometry(key(chartaxes::chartColours(palette())));
    std::optional<int> nearest;
    // Starts at the hit radius and shrinks to the best distance so far, so one comparison tests
    // both nearness and reach. A point exactly 8 away still counts, and of two equally near the
    // later one wins.
    double nearestDistance = HitRadius;
    for (std::size_t decision = 0; decision < totals_.size(); ++decision) {
        const double distance = QLineF(position, pointOf(at, decision)).length();
        if (distance <= nearestDistance) {
            nearest = static_cast<int>(decision);
            nearestDistance = distance;
        }
    }
    return nearest;
}

QString AnalysisChart::description(int decision) const
{
    const auto index = static_cast<std::size_t>(decision);
    // A point without a description gives an empty text, so descriptions may be shorter than
    // totals.
    return index < descriptions_.size() ? descriptions_[index] : QString();
}

// Expects a decision within totals_, since paintCurrent uses it as an index unchecked; the mouse
// and key handlers pass only such numbers.
void AnalysisChart::choose(int decision)
{
    current_ = decision;
    setAccessibleDescription(description(decision));
    update();
    emit decisionChosen(decision);
}

void AnalysisChart::mouseMoveEvent(QMouseEvent *event)
{
    if (const std::optional<int> decision = decisionAt(event->position()))
        QToolTip::showText(event->globalPosition().toPoint(), description(*decision), this);
    else
        QToolTip::hideText();
    QWidget::mouseMoveEvent(event);
}

void AnalysisChart::mousePressEvent(QMouseEvent *event)
{
    const std::optional<int> decision = decisionAt(event->position());
    if (event->button() == Qt::LeftButton && decision)
        choose(*decision);
    QWidget::mousePressEvent(event);
}

// Left and Right step from point to point, Home and End go to the first and
// the last; with no current point yet, a step starts from the first.
void AnalysisChart::keyPressEvent(QKeyEvent *event)
{
    // With no totals, last would be -1 and End would choose it.
    if (totals_.empty()) {
        QWidget::keyPressEvent(event);
        return;
    }
    const int last = static_cast<int>(totals_.size()) - 1;
    const int current = current_.value_or(0);
    switch (event->key()) {
    // With no current point, current is 0 and the step back is held at 0 too, so Left also begins
    // at the first point.
    case Qt::Key_Left: choose(std::max(current - 1, 0)); break;
    // Needs the test on current_ itself: value_or(0) alone would make the first press skip point 0
    // and go to 1. At the last point the step stays there, and choose still emits the signal.
    case Qt::Key_Right: choose(current_ ? std::min(current + 1, last) : 0); break;
    case Qt::Key_Home: choose(0); break;
    case Qt::Key_End: choose(last); break;
    // Other keys go to the base class, so that a parent widget can still act on them.
    default: QWidget::keyPressEvent(event);
    }
}

void AnalysisChart::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const chartaxes::ChartColours colours = chartaxes::chartColours(palette());
    const chartaxes::Key chartKey = key(colours);
    const Geometry at = geometry(chartKey);
    chartaxes::paintFrame(painter, at.frame, words_.texts, chartKey, at.scale, colours);
    // Drawn before the return for an empty chart, which can hold the focus as well.
    if (hasFocus()) {
        painter.setPen(QPen(colours.text, 1, Qt::DotLine));
        // Moved in by half a pixel, so that a pen one pixel wide stays inside the widget on all
        // sides.
        painter.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
    }
    if (totals_.empty())
        return;
    chartaxes::paintHorizontalScale(painter, at.frame.plot, at.decisions, WholeDecisions, colours);
    paintTotals(painter, at, colours);
    paintCurrent(painter, at, colours);
}

void AnalysisChart::paintTotals(QPainter &painter, const Geometry &geometry, const chartaxes::ChartColours &colours) const
{
    // points has one entry for each decision, while line also takes in the values after the
    // throws. With three totals and two such values line has five entries, and decision 2 is
    // points[2] but line[4]; the dots below therefore look in points.
    std::vector<QPointF> points;
    std::vector<QPointF> line;
    for (std::size_t decision = 0; decision < totals_.size(); ++decision) {
        // The start has no throw before it. Where afterThrows_ is shorter or empty, the line runs
        // straight from one decision to the next.
        if (decision > 0 && decision <= afterThrows_.size()) {
            // Halfway between the decisions: the throw before decision 3 is drawn at 2.5, from
            // afterThrows_[2].
            const double x = geometry.decisions.x(geometry.frame.plot, static_cast<double>(decision) - 0.5);
            line.emplace_back(x, chartaxes::valueY(geometry.frame.plot, geometry.scale, afterThrows_[decision - 1]));
        }
        points.push_back(pointOf(geometry, decision));
        line.push_back(points.back());
    }
    chartaxes::paintLine(painter, line, chartaxes::Look::ThickLine, colours.figure);
    for (const int decision : marked_) {
        const auto index = static_cast<std::size_t>(decision);
        // Skips numbers outside the line; a negative one has become a huge index by the cast.
        if (index < totals_.size())
            chartaxes::paintDot(painter, points[index], colours.mark);
    }
}

void AnalysisChart::paintCurrent(QPainter &painter, const Geometry &geometry, const chartaxes::ChartColours &colours) const
{
    if (!current_)
        return;
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(colours.text, CurrentWidth));
    // Leaves the ring hollow, so the line and any dot at this point show through it.
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(pointOf(geometry, static_cast<std::size_t>(*current_)), CurrentRadius, CurrentRadius);
}
