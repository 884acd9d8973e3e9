#pragma once

#include "platform/display/Sprite.h"

namespace platform {

/// An authored piece of screen: named children, and frames that are numbered from 1 and may have labels.
/// A clip of several frames plays them in a loop, one per frame event, until it is stopped.
class Clip : public Sprite {
public:
    /// Fills a clip with its children and frames. It runs in the Clip constructor, before any subclass exists, so that
    /// the subclass can bind its members with child<T>().
    using Layout = void (*)(Clip&);

    explicit Clip(Layout layout = nullptr);

    /// Appends a frame. Its objects are children only while it is the current frame, and then lie above the children
    /// that were placed before it. Several frames may share an object. An empty label is no label.
    void addFrame(std::string label, std::vector<Ref<DisplayObject>> objects = {});

    int currentFrame() const { return _currentFrame; }
    int totalFrames() const;

    /// Empty for a frame without a label of its own.
    std::string currentFrameLabel() const;

    /// A number beyond either end counts as that end; an unknown label throws.
    void gotoAndStop(int frame);
    void gotoAndStop(std::string_view label);
    void stop() { _playing = false; }
    bool playing() const { return _playing && totalFrames() > 1; }

protected:
    bool needsFrames() const override { return playing() || Sprite::needsFrames(); }
    void onFrame() override;

private:
    struct Frame {
        std::string label;
        std::vector<Ref<DisplayObject>> objects;
        int depth;
    };

    void goTo(int frame);
    void showObjectsOf(const Frame& frame);

    std::vector<Frame> _frames;
    int _currentFrame = 1;
    bool _playing = true;
};

} // namespace platform
