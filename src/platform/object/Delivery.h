#pragma once

#include "platform/object/Object.h"

namespace platform {

/// Marks the time in which an event is being delivered. Nothing made with make<T>() is destroyed until the outermost
/// Delivery ends, so a handler may let go of anything, its own owner included.
class Delivery {
public:
    Delivery();
    Delivery(const Delivery&) = delete;
    Delivery& operator=(const Delivery&) = delete;
    ~Delivery();

private:
    friend void release(Object* object);

    static bool underWay();
    static void park(Ref<Object> object);
};

} // namespace platform
