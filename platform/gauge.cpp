// SPDX-License-Identifier: GPL-3.0-or-later

#include "gauge.h"

#include <QAccessible>
#include <QImage>
#include <QPainter>

#include <algorithm>

// Keeps a progress value within a range and paints it as a bar with its percentage on top. The
// setters compare the whole percentage before and after a change, so a screen reader is told only
// when the shown figure moves. Bar, text and comparison all take their figure from percentOf, so
// they agree on the rounding.
Gauge::Gauge(QWidget *parent) : QWidget(parent) {}

void Gauge::setRange(int minimum, int maximum)
{
    const int shownBefore = percentDone();
    minimum_ = minimum;
    // A maximum below the minimum is raised to it, as std::clamp needs ordered bounds.
    maximum_ = std::max(minimum, maximum);
    progress_ = std::clamp(progress_, minimum_, maximum_);
    update();
    if (percentDone() != shownBefore)
        tellPercentChange();
}

void Gauge::setProgress(int progress)
{
    const int shownBefore = percentDone();
    progress_ = std::clamp(progress, minimum_, maximum_);
    if (percentDone() != shownBefore) {
        update();
        tellPercentChange();
    }
}

// Tells a screen reader, if one is listening, that the shown value changed.
void Gauge::tellPercentChange()
{
    if (!QAccessible::isActive())
        return;
    QAccessibleValueChangeEvent event(this, progress_);
    QAccessible::updateAccessibility(&event);
}

int Gauge::percentDone() const
{
    return percentOf(progress_);
}

QString Gauge::percentText() const
{
    return QString::number(percentDone()) + QLatin1Char('%');
}

int Gauge::percentOf(int progress) const
{
    const long long span = static_cast<long long>(maximum_) - minimum_;
    // An empty range counts as finished, which also avoids dividing by zero.
    if (span == 0)
        return 100;
    // Multiplied before dividing to keep the fraction, then rounded down: 2 of 3 gives 200 / 3 =
    // 66.
    return static_cast<int>((static_cast<long long>(progress) - minimum_) * 100 / span);
}

void Gauge::paintEvent(QPaintEvent *)
{
    // Painted off screen first: XOR needs the pixels beneath the text.
    const qreal ratio = devicePixelRatioF();
    QImage image((QSizeF(size()) * ratio).toSize(), QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);

    QPainter painter(&image);
    const QRect frame = rect();
    const QRect inner = frame.adjusted(1, 1, -1, -1);
    painter.fillRect(frame, Qt::black);
    painter.fillRect(inner, Qt::white);

    const int percent = percentDone();
    // Rounded down to whole pixels: 57 percent of 198 is 112.
    const int barWidth = inner.width() * percent / 100;
    painter.fillRect(QRect(inner.left(), inner.top(), barWidth, inner.height()), foreColor_);

    painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    painter.setPen(Qt::white);
    // Smoothed edges would blend instead of invert.
    QFont textFont = font();
    textFont.setStyleStrategy(QFont::NoAntialias);
    painter.setFont(textFont);
    painter.drawText(inner, Qt::AlignCenter, percentText());
    painter.end();

    QPainter(this).drawImage(0, 0, image);
}
