#pragma once

namespace platform {

class DisplayObject;
class Host;

/// The display objects that want frames, in the order in which they asked.
class FrameBroadcast {
public:
    static void join(DisplayObject& object);

    /// Gives one frame to each object that wants it now. An error in one of them is reported and the rest go on.
    static void send(Host& host);
};

} // namespace platform
