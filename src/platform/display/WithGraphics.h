/*
 * Answers a display object's questions about its content, its bounds, hits and drawing, from one
 * Graphics member, so that different base classes can share the same code.
 */
#pragma once

#include "platform/drawing/Graphics.h"

namespace platform {

/// Gives a kind of display object a vector drawing as its content.
template <class Base>
class WithGraphics : public Base {
public:
    Graphics& graphics() { return _graphics; }
    const Graphics& graphics() const { return _graphics; }

protected:
    std::optional<Rectangle> contentBounds() const override { return _graphics.bounds(); }
    bool contentCovers(Point point) const override { return _graphics.covers(point); }
    void drawContent(Canvas& canvas, const DrawOptions& options) const override { _graphics.drawOn(canvas, options); }

    bool isContentCheap(const Matrix& matrix) const override
    {
        // Both conditions count: a plain rectangle turned by 30 degrees has slanted edges, and a
        // curved drawing is not cheap even when upright.
        return matrix.isAxisAligned() && _graphics.isPlainRectangle();
    }

private:
    Graphics _graphics{*this};
};

} // namespace platform
