/*
 * Keeps unused objects in stacks, filed by class and then by text key, with their types erased.
 * Taking merely looks, so a request for something that was not stored creates no pool; storing
 * creates the pool it needs. The geometry helpers draw on the same pools and make a new object
 * when theirs is empty.
 */
#include "framework/util/ObjectPoolManager.h"

#include "framework/collections/Stack.h"

#include <map>
#include <string>
#include <typeindex>

namespace framework::inline util {

namespace {

using Pool = Stack<Ref<void>>;
using PoolsByKey = std::map<std::string, Pool, std::less<>>;

std::map<std::type_index, PoolsByKey>& poolsByClass()
{
    // Never destroyed: at exit, the destructors of pooled objects would reach for services that are gone.
    static auto* const pools = new std::map<std::type_index, PoolsByKey>();
    return *pools;
}

Pool* findPool(const std::type_info& type, std::string_view typeKey)
{
    const auto pools = poolsByClass().find(type);
    if (pools == poolsByClass().end())
        return nullptr;
    // The map compares without conversion, so looking up a view builds no string.
    const auto pool = pools->second.find(typeKey);
    return pool == pools->second.end() ? nullptr : &pool->second;
}

template <class T>
Ref<T> pooledCopyOf(const T& value)
{
    // A pooled object still has the values of its last use, so the new value is assigned over all
    // of it.
    Ref<T> object = ObjectPoolManager::getObject<T>();
    if (!object)
        return std::make_shared<T>(value);
    *object = value;
    return object;
}

} // namespace

Ref<Point> ObjectPoolManager::createPoint(double x, double y)
{
    return pooledCopyOf(Point{x, y});
}

Ref<Rectangle> ObjectPoolManager::createRectangle(double x, double y, double width, double height)
{
    return pooledCopyOf(Rectangle{x, y, width, height});
}

Ref<void> ObjectPoolManager::take(const std::type_info& type, std::string_view typeKey)
{
    Pool* pool = findPool(type, typeKey);
    // A missing pool and an empty one give the same null.
    return pool ? pool->pop().value_or(nullptr) : nullptr;
}

void ObjectPoolManager::store(const std::type_info& type, std::string_view typeKey, Ref<void> object)
{
    // Searched first, because indexing the map would build a string from the key on every call.
    Pool* pool = findPool(type, typeKey);
    if (!pool)
        pool = &poolsByClass()[type][std::string(typeKey)];
    pool->push(std::move(object));
}

void ObjectPoolManager::clear(const std::type_info& type)
{
    // Taken out of the map before they die, since their destructors may use the pools.
    const auto dropped = poolsByClass().extract(type);
}

} // namespace framework::inline util
