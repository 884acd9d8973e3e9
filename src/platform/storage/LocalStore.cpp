/*
 * Keeps one shared StoredObject per name, so that everyone who opens a name works on the same
 * properties. Unlike flushChanges(), the flush at destruction also retries writes that failed
 * earlier.
 */
#include "platform/storage/LocalStore.h"

#include "platform/Host.h"
#include "platform/storage/StoredObject.h"

#include <algorithm>

namespace platform {

LocalStore::~LocalStore()
{
    flush();
}

Ref<StoredObject> LocalStore::open(const std::string& name)
{
    const auto found = std::ranges::find(_objects, name, &StoredObject::name);
    if (found != _objects.end())
        return *found;
    return _objects.emplace_back(make<StoredObject>([&host = _host] { return host.storeFolder(); }, name));
}

void LocalStore::flush()
{
    for (const Ref<StoredObject>& object : _objects)
        object->flush();
}

void LocalStore::flushChanges()
{
    for (const Ref<StoredObject>& object : _objects)
        object->flushChanges();
}

} // namespace platform
