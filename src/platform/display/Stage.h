#pragma once

#include "platform/ApplicationDescriptor.h"
#include "platform/display/Container.h"
#include "platform/display/Damage.h"
#include "platform/object/WeakRef.h"

namespace platform {

class BitmapData;

/// The top of the display tree. Its coordinates are the window's pixels: it never moves or scales its content, and
/// sends Event::RESIZE so that the content can fit itself.
class Stage : public Container {
public:
    Stage(const ApplicationDescriptor& descriptor, int width, int height);
    ~Stage() override;

    /// Never less than 1.
    int stageWidth() const;
    int stageHeight() const;

    /// The size that the content was authored for.
    double designWidth() const { return _descriptor.designWidth; }
    double designHeight() const { return _descriptor.designHeight; }

    /// The largest uniform scale at which the design size fits the stage.
    double fitScale() const;

    double frameRate() const { return _descriptor.frameRate; }

    /// An object loses the focus when it leaves the stage, and cannot get it while it is off the stage.
    InteractiveObject* focus() const { return _focus.get(); }
    void setFocus(InteractiveObject* object);

    /// Moves the focus one step along the tab indices of the visible, enabled objects, wrapping at the ends.
    void moveFocusByTab(bool backward);

    /// The stage itself takes the pointer wherever nothing else does.
    InteractiveObject* pointerTargetAt(Point point) override;
    void setPointerPosition(Point position) { _pointerPosition = position; }

    void resize(int width, int height);

    bool needsPainting() const { return _changed || _changedBelow || !_damage.areas().empty(); }

    /// Repaints into the screen what has changed, and tells where: all of it on a screen that it has not painted
    /// before. The screen has the stage's size. The answer holds until the next call.
    std::span<const PixelRect> paint(BitmapData& screen);

    /// What the last painting went into. Its pixels are the host's, maybe the window's own, and the host may make
    /// them anew whenever the window changes: the stage keeps no share in them. Throws once the host has let go of
    /// them, or before the first painting.
    const BitmapData& screen() const;

private:
    friend class DisplayObject;

    void useScreen(BitmapData& screen);

    ApplicationDescriptor _descriptor;
    int _width;
    int _height;
    WeakRef<BitmapData> _screen;
    Damage _damage;
    Damage _painted;
    WeakRef<InteractiveObject> _focus;
    Point _pointerPosition;
};

} // namespace platform
