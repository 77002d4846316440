// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QIcon>
#include <QWidget>

// Shows one picture, scaled to the widget and drawn for the screen's density.
class Image : public QWidget {
    Q_OBJECT

public:
    explicit Image(QWidget *parent = nullptr);

    const QIcon &picture() const { return picture_; }
    void setPicture(const QIcon &picture);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QIcon picture_;
};
