// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>

class QWidget;

// Reports clicks on a widget that has no click of its own: a left press and
// a release on the widget. Owned by the widget.
class Clicks : public QObject {
    Q_OBJECT

public:
    explicit Clicks(QWidget *widget);

signals:
    void clicked();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool pressed_ = false;
};
