/*
 * Holds weak references to the objects that asked for frames, so that being listed does not keep
 * them alive. Before each round, send() drops those that are gone or need no more frames;
 * resetting _joinedFrames lets the latter join again later. While set, that flag keeps join() from
 * listing an object twice.
 */
#include "platform/display/FrameBroadcast.h"

#include "platform/Host.h"
#include "platform/display/DisplayObject.h"
#include "platform/object/WeakRef.h"

#include <utility>

namespace platform {

namespace {

constinit std::vector<WeakRef<DisplayObject>> members;

} // namespace

void FrameBroadcast::join(DisplayObject& object)
{
    if (!std::exchange(object._joinedFrames, true))
        members.emplace_back(&object);
}

void FrameBroadcast::send(Host& host)
{
    std::erase_if(members, [](const WeakRef<DisplayObject>& member) {
        if (member)
            member->_joinedFrames = member->needsFrames();
        return !member || !member->_joinedFrames;
    });

    // By index, and no further than now: whoever joins during this frame starts with the next.
    // NOLINTNEXTLINE(modernize-loop-convert)
    for (std::size_t index = 0, count = members.size(); index < count; ++index) {
        // Checked again here, because an earlier member's listeners may have destroyed this one
        // since the list was cleaned.
        if (DisplayObject* member = members[index].get()) {
            host.guard([member] {
                member->onFrame();
                member->dispatchLocally(Event(Event::ENTER_FRAME));
            });
        }
    }
}

} // namespace platform
