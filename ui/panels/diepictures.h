// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QIcon>

#include <array>

// The twelve die faces: green for a free die, dark red for a held one. The
// pictures are vector drawings, made only when first shown.
class DiePictures {
public:
    const QIcon &free(int face);
    const QIcon &held(int face);

private:
    const QIcon &picture(std::array<QIcon, 6> &pictures, const char *kind, int face);

    std::array<QIcon, 6> free_;
    std::array<QIcon, 6> held_;
};
