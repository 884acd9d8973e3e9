#pragma once

#include "framework/gameEngine/physics/Contact.h"

#include <map>
#include <typeindex>

namespace framework::inline gameEngine {

/// The contact checkers by the exact classes of two shapes. A subclass does not find the rows of its base, and
/// (A, B) is another row than (B, A).
class ContactCheckerCollection {
public:
    /// Replaces an earlier row for the same two classes.
    void add(const Class& type1, const Class& type2, ContactChecker checker);

    /// Null when there is no such row.
    ContactChecker get(const Class& type1, const Class& type2) const;

    /// The row for the classes of two shapes. Throws when there is none.
    ContactChecker getContactChecker(const IPhysicsShape& shape1, const IPhysicsShape& shape2) const;

    ContactCheckerCollection clone() const { return *this; }

private:
    ContactChecker find(const std::type_info& type1, const std::type_info& type2) const;

    std::map<std::pair<std::type_index, std::type_index>, ContactChecker> _checkers;
};

} // namespace framework::inline gameEngine
