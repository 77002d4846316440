// SPDX-License-Identifier: GPL-3.0-or-later

#include "diepictures.h"

#include <QString>

// Makes each picture at the first request for its kind and face, then returns the stored one.
const QIcon &DiePictures::free(int face)
{
    return picture(free_, "free", face);
}

const QIcon &DiePictures::held(int face)
{
    return picture(held_, "held", face);
}

const QIcon &DiePictures::picture(std::array<QIcon, 6> &pictures, const char *kind, int face)
{
    // Faces run from 1 to 6; at() throws for others.
    QIcon &picture = pictures.at(static_cast<std::size_t>(face - 1));
    if (picture.isNull())
        picture = QIcon(QStringLiteral(":/art/die-%1-%2.svg").arg(QLatin1String(kind)).arg(face));
    return picture;
}
