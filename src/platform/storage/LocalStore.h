#pragma once

#include "platform/object/Object.h"

#include <vector>

namespace platform {

class Host;
class StoredObject;

/// The stored objects that the program has opened. They stay open, and are flushed when the store goes away.
class LocalStore {
public:
    explicit LocalStore(Host& host) : _host(host) {}
    ~LocalStore();

    Ref<StoredObject> open(const std::string& name);

    /// See StoredObject.
    void flush();
    void flushChanges();

private:
    Host& _host;
    std::vector<Ref<StoredObject>> _objects;
};

} // namespace platform
