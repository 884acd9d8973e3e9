#pragma once

#include "framework/configuration/IConfigurable.h"
#include "framework/gameEngine/graphics/GraphicBase.h"
#include "framework/gameEngine/graphics/Raster.h"

namespace framework::inline gameEngine {

/// Shows a display object, through a raster of it where "cache" is configured. The raster is made at the owner's
/// scale while it can be copied, and while it has to be drawn transformed at scale 1, or 2 if that magnifies it.
class CachingGraphic : public GraphicBase, public virtual IConfigurable {
public:
    /// Reads "cache" and "smoothing".
    void configure(const Value& configuration) override;

    /// Makes the raster anew.
    virtual void updateGraphicData(double scaleX, double scaleY);

protected:
    /// Null when there is nothing to show.
    virtual const DisplayObject* content() const = 0;

    bool cached() const { return _cache; }
    bool smoothing() const { return _smoothing; }
    void dropGraphicData() { _graphicData = {}; }

    /// Around whatever the two functions below may paint, in the content's coordinates.
    Rectangle contentBounds() const;

    /// The matrix maps from the content's coordinates, and neither turns nor skews.
    void copyContent(BitmapData& target, const Matrix& matrix, const std::optional<Rectangle>& clip = {});
    void drawContent(BitmapData& target, const DrawOptions& options);

private:
    bool prepareGraphicData(Point scale);

    bool _cache = false;
    bool _smoothing = false;
    Raster _graphicData;
    Point _graphicScale{1, 1};
};

} // namespace framework::inline gameEngine
