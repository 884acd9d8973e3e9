#pragma once

#include "framework/ui/layout/ILayoutConstraint.h"

#include <vector>

namespace framework::inline ui {

/// A screen's constraints. They are updated in the order of their addition, so a size goes before a position that
/// depends on it.
class LayoutManager : public virtual Object {
public:
    const std::vector<Ref<ILayoutConstraint>>& constraints() const { return _constraints; }

    /// Adding a constraint twice keeps one.
    void add(Ref<ILayoutConstraint> constraint);
    void remove(const ILayoutConstraint& constraint);

    /// Removes every constraint that has the object as its target or its anchor.
    void removeByObject(const DisplayObject& object);
    void clear() { _constraints.clear(); }

    void update();

private:
    std::vector<Ref<ILayoutConstraint>> _constraints;
};

} // namespace framework::inline ui
