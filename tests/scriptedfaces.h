// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/facesource.h"

#include <deque>
#include <functional>
#include <initializer_list>
#include <stdexcept>

// Faces that a test lays out in advance; a roll with none left is an error.
class ScriptedFaces final : public game::FaceSource {
public:
    void add(std::initializer_list<int> faces) { faces_.insert(faces_.end(), faces); }
    bool empty() const { return faces_.empty(); }
    std::size_t remaining() const { return faces_.size(); }
    // Called on every roll, before the face is taken.
    std::function<void()> onRoll;

    int nextFace() override
    {
        if (onRoll)
            onRoll();
        if (faces_.empty())
            throw std::runtime_error("No scripted face left.");
        const int face = faces_.front();
        faces_.pop_front();
        return face;
    }

private:
    std::deque<int> faces_;
};
