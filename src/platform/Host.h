#pragma once

#include "platform/geometry/PixelRect.h"
#include "platform/object/Delivery.h"
#include "platform/object/Object.h"

#include <exception>
#include <span>
#include <string>

namespace platform {

class BitmapData;

enum class PointerLook { ARROW, HAND, HIDDEN };

/// All that the runtime needs from the world outside: a window with SDL behind it, or the test host.
class Host {
public:
    virtual ~Host() = default;

    /// What the stage paints into, of the stage's size: the window's own pixels where they can take the painting.
    /// It is the same bitmap until the host has to change it; a new one is painted whole. The runtime keeps it no
    /// longer than a painting and its showing, so that the host may free the pixels once it has let go of it.
    virtual Ref<BitmapData> screen(int width, int height) = 0;

    /// Shows the changed areas of the screen; there is at least one. On a new screen they cover all of it.
    virtual void present(const BitmapData& screen, std::span<const PixelRect> changed) = 0;
    virtual void setPointerLook(PointerLook look) = 0;

    /// Asked once a frame while a sound plays: how many samples keep the loudspeaker fed until the next frame.
    virtual std::size_t samplesWanted() = 0;
    virtual void playSamples(std::span<const float> samples) = 0;

    /// Milliseconds since the epoch.
    virtual double now() = 0;

    /// Uniform in [0, 1).
    virtual double random() = 0;

    /// Empty while the user has no folder for data and none can be made.
    virtual std::string storeFolder() = 0;
    virtual std::string systemDescription() = 0;
    virtual void openLink(const std::string& address) = 0;

    /// Ends the program once the current event has been handled.
    virtual void quit() = 0;

    /// Takes an error that has escaped a handler. It is called inside the catch clause.
    virtual void reportError(const std::exception& error) = 0;

    /// Runs the program's code as one Delivery, so that an error in it ends no more than that.
    template <class Work>
    void guard(const Work& work)
    {
        try {
            const Delivery delivery;
            work();
        } catch (const std::exception& error) {
            reportError(error);
        }
    }
};

} // namespace platform
