#pragma once

#include "platform/display/InteractiveObject.h"
#include "platform/object/Error.h"

namespace platform {

/// A display object with children, which it owns and draws from the first to the last.
class Container : public InteractiveObject {
public:
    ~Container() override;

    /// Valid until a child is added or removed.
    std::span<const Ref<DisplayObject>> children() const { return _children; }
    int childCount() const { return static_cast<int>(_children.size()); }

    /// Null when there is no such child.
    DisplayObject* getChildAt(int index) const;
    DisplayObject* getChildByName(std::string_view name) const;

    /// -1 for an object that is not a child.
    int getChildIndex(const DisplayObject& child) const;

    /// The first child of that name; null when there is none or it is no T.
    template <class T = DisplayObject>
    T* findChild(std::string_view name) const
    {
        return dynamic_cast<T*>(getChildByName(name));
    }

    /// Like findChild(), for a child that must be there.
    template <class T = DisplayObject>
    T& child(std::string_view name) const
    {
        if (T* found = findChild<T>(name))
            return *found;
        throw Error(std::string("Child not found: ").append(name));
    }

    /// The child leaves its old parent first. An index beyond either end counts as that end.
    void addChild(const Ref<DisplayObject>& child);
    void addChildAt(const Ref<DisplayObject>& child, int index);

    /// Adds a child under a name and at a position, for layouts.
    template <class T>
    T& place(const std::string& name, const Ref<T>& child, Point position = {})
    {
        child->setName(name);
        child->setPosition(position);
        addChild(child);
        return *child;
    }

    /// Throws for an object that is not a child.
    void removeChild(DisplayObject& child);

    /// When off, the container is the pointer's target in place of its descendants.
    bool pointerChildren() const { return _pointerChildren; }
    void setPointerChildren(bool enabled) { _pointerChildren = enabled; }

    InteractiveObject* pointerTargetAt(Point point) override;

protected:
    std::span<const Ref<DisplayObject>> shownChildren() const override { return _children; }

private:
    std::vector<Ref<DisplayObject>> _children;
    bool _pointerChildren = true;
};

} // namespace platform
