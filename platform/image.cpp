// SPDX-License-Identifier: GPL-3.0-or-later

#include "image.h"

#include <QPainter>

// Draws one icon over the whole widget; setPicture asks for a repaint only when the new icon's
// cache key differs.
Image::Image(QWidget *parent) : QWidget(parent) {}

void Image::setPicture(const QIcon &picture)
{
    if (picture.cacheKey() == picture_.cacheKey())
        return;
    picture_ = picture;
    update();
}

void Image::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    picture_.paint(&painter, rect());
}
