#include "platform/object/Object.h"

#include "platform/object/Class.h"
#include "platform/object/Delivery.h"
#include "platform/object/PropertyTable.h"

namespace platform {

Object::~Object() = default;

const PropertyTable& Object::propertyTable() const
{
    static const PropertyTable none;
    return none;
}

std::string Object::toString() const
{
    return Class::qualifiedNameOf(typeid(*this));
}

std::weak_ptr<const void> Object::lifetime() const
{
    if (!_lifetime)
        _lifetime = std::make_shared<char>();
    return _lifetime;
}

void release(Object* object)
{
    // A parked object gets an owner of its own, so that refTo() still works in the handler that let it go.
    if (Delivery::underWay())
        Delivery::park(Ref<Object>(object, &release));
    else
        delete object;
}

} // namespace platform
