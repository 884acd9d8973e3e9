#pragma once

#include "framework/Prelude.h"
#include "platform/geometry/Rectangle.h"

#include <vector>

namespace framework::inline gameEngine {

/// Works out what a frame has to repaint: where things are drawn now, and where they were in the frame before.
class DirtyRectangle {
public:
    /// Something is drawn here in the coming frame.
    void add(const Rectangle& bounds);

    /// Something stands still here in the coming frame. The area is repainted only when it comes or goes.
    void keep(const Rectangle& bounds) { _kept.push_back(bounds); }

    /// Turns what was added and kept into the area.
    void finishFrame();

    /// Has the coming frame repaint everything.
    void reset();

    /// In whole pixels; none stands for everything.
    const std::optional<Rectangle>& area() const { return _area; }

private:
    void addMissing(const std::vector<Rectangle>& wanted, const std::vector<Rectangle>& present);

    std::optional<Rectangle> _area;
    std::optional<Rectangle> _bounds;
    std::optional<Rectangle> _lastBounds;
    std::vector<Rectangle> _kept;
    std::vector<Rectangle> _lastKept;
};

} // namespace framework::inline gameEngine
