#pragma once

#include "framework/Prelude.h"
#include "platform/audio/Sound.h"

namespace framework::inline media {

/// A sound together with a volume of its own.
class ISoundResource : public virtual Object {
public:
    virtual Sound* sound() const = 0;
    virtual void setSound(Ref<Sound> sound) = 0;

    virtual double volume() const = 0;
    virtual void setVolume(double volume) = 0;
};

} // namespace framework::inline media
