#pragma once

#include "platform/display/DisplayObject.h"

namespace platform {

class BitmapData;

/// Whether a bitmap's corner is put on a whole pixel: AUTO does so while it is neither scaled nor turned.
enum class PixelSnapping { NEVER, AUTO, ALWAYS };

/// Shows a BitmapData and follows its changes. It takes no input.
class Bitmap : public DisplayObject {
public:
    explicit Bitmap(Ref<BitmapData> bitmapData = nullptr, PixelSnapping pixelSnapping = PixelSnapping::AUTO,
                    bool smoothing = false);
    ~Bitmap() override;

    const Ref<BitmapData>& bitmapData() const { return _bitmapData; }
    void setBitmapData(Ref<BitmapData> bitmapData);

protected:
    std::optional<Rectangle> contentBounds() const override;
    void drawContent(Canvas& canvas, const DrawOptions& options) const override;
    bool isContentCheap(const Matrix& matrix) const override;

private:
    Matrix snapped(Matrix matrix) const;

    Ref<BitmapData> _bitmapData;
    PixelSnapping _pixelSnapping;
    bool _smoothing;
};

} // namespace platform
