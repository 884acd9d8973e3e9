#include "platform/object/Delivery.h"

#include <vector>

namespace platform {

namespace {

int depth = 0;
constinit std::vector<Ref<Object>> parked;

} // namespace

Delivery::Delivery()
{
    ++depth;
}

Delivery::~Delivery()
{
    if (--depth > 0)
        return;
    // One at a time, since a destructor may deliver events and park objects in its turn.
    while (!parked.empty()) {
        const Ref<Object> last = std::move(parked.back());
        parked.pop_back();
    }
}

bool Delivery::underWay()
{
    return depth > 0;
}

void Delivery::park(Ref<Object> object)
{
    parked.push_back(std::move(object));
}

} // namespace platform
