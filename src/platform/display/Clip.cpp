/*
 * Shows frames by adding and removing children. Each frame records its objects and the child index
 * at which they begin; goTo() takes away what the next frame does not share, and showObjectsOf()
 * puts in what is missing. Playing makes that same step from onFrame().
 */
#include "platform/display/Clip.h"

#include <algorithm>

namespace platform {

Clip::Clip(Layout layout)
{
    if (layout)
        layout(*this);
}

void Clip::addFrame(std::string label, std::vector<Ref<DisplayObject>> objects)
{
    // The current frame's objects are not counted, as they belong to that frame alone: with 3
    // children, 2 of them the frame's, the new depth is 1.
    const int objectsOfCurrentFrame = _frames.empty() ? 0 : static_cast<int>(_frames[_currentFrame - 1].objects.size());
    _frames.push_back({std::move(label), std::move(objects), childCount() - objectsOfCurrentFrame});
    if (_frames.size() == 1)
        showObjectsOf(_frames.front());
    else if (_playing)
        joinFrames();
}

int Clip::totalFrames() const
{
    return std::max(1, static_cast<int>(_frames.size()));
}

std::string Clip::currentFrameLabel() const
{
    return _frames.empty() ? "" : _frames[_currentFrame - 1].label;
}

void Clip::gotoAndStop(int frame)
{
    stop();
    goTo(std::clamp(frame, 1, totalFrames()));
}

void Clip::gotoAndStop(std::string_view label)
{
    const auto found = std::ranges::find(_frames, label, &Frame::label);
    if (found == _frames.end())
        throw Error(std::string("Frame label not found: ").append(label));
    gotoAndStop(static_cast<int>(found - _frames.begin()) + 1);
}

void Clip::onFrame()
{
    // With 3 frames, frame 2 leads to 3, and 3 leads to 3 % 3 + 1 = 1.
    if (playing())
        goTo(_currentFrame % totalFrames() + 1);
}

void Clip::goTo(int frame)
{
    // This also covers a clip without frames, whose one possible target is 1, so the empty list is
    // not indexed.
    if (frame == _currentFrame)
        return;
    const Frame& previous = _frames[_currentFrame - 1];
    const Frame& next = _frames[frame - 1];
    _currentFrame = frame;
    for (const Ref<DisplayObject>& object : previous.objects) {
        // A shared object stays in place instead of leaving and coming back. The program may have
        // removed an object itself, hence holds().
        if (holds(*object) && std::ranges::find(next.objects, object) == next.objects.end())
            removeChild(*object);
    }
    showObjectsOf(next);
}

void Clip::showObjectsOf(const Frame& frame)
{
    int depth = frame.depth;
    for (const Ref<DisplayObject>& object : frame.objects) {
        if (!holds(*object))
            addChildAt(object, depth);
        // Objects already present count too, so that the next one lands above them.
        ++depth;
    }
}

} // namespace platform
