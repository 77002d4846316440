// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace game {

// Where the faces of rolled dice come from.
class FaceSource {
public:
    virtual ~FaceSource() = default;
    // The face of one rolled die, 1 to 6.
    virtual int nextFace() = 0;
};

} // namespace game
