/*
 * Stores contact checkers by pairs of classes and looks them up either by class or by the shapes
 * themselves. All lookups go through find(), which reports a missing pair as null, and
 * getContactChecker() alone turns that into an error.
 */
#include "framework/gameEngine/physics/simple/ContactCheckerCollection.h"

#include "platform/object/Class.h"

namespace framework::inline gameEngine {

void ContactCheckerCollection::add(const Class& type1, const Class& type2, ContactChecker checker)
{
    // Fills one order of the pair only. Shapes that may come in either order need a second call
    // with the classes swapped.
    _checkers[{type1.type(), type2.type()}] = checker;
}

ContactChecker ContactCheckerCollection::get(const Class& type1, const Class& type2) const
{
    return find(type1.type(), type2.type());
}

ContactChecker ContactCheckerCollection::getContactChecker(const IPhysicsShape& shape1,
                                                           const IPhysicsShape& shape2) const
{
    // Applied to a reference to a polymorphic object, typeid gives the object's actual class, not
    // IPhysicsShape.
    if (const ContactChecker checker = find(typeid(shape1), typeid(shape2)))
        return checker;
    throw Error("No contact checker found: " + Class::qualifiedNameOf(typeid(shape1)) + " + " +
                Class::qualifiedNameOf(typeid(shape2)));
}

ContactChecker ContactCheckerCollection::find(const std::type_info& type1, const std::type_info& type2) const
{
    // Uses find() and not the index operator, which would insert a row for each failed lookup.
    const auto row = _checkers.find({type1, type2});
    return row == _checkers.end() ? nullptr : row->second;
}

} // namespace framework::inline gameEngine
