// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QWidget>

// A horizontal progress bar that fills in whole-percent steps and shows the
// percentage in its middle, the text inverting whatever lies beneath it.
class Gauge : public QWidget {
    Q_OBJECT

public:
    explicit Gauge(QWidget *parent = nullptr);

    void setRange(int minimum, int maximum);
    int minimum() const { return minimum_; }
    int maximum() const { return maximum_; }
    int progress() const { return progress_; }
    // Repaints, and tells a screen reader, only when the shown percentage
    // changes.
    void setProgress(int progress);
    // Whole percent of the way from the minimum to the maximum, 0 to 100.
    int percentDone() const;
    // The percentage as shown, e.g. "57%".
    QString percentText() const;

    void setForeColor(const QColor &color) { foreColor_ = color; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int percentOf(int progress) const;
    void tellPercentChange();

    int minimum_ = 0;
    int maximum_ = 100;
    int progress_ = 0;
    QColor foreColor_ = Qt::black;
};
