#pragma once

#include "framework/ui/controls/IResizeable.h"
#include "framework/ui/layout/LayoutDirection.h"
#include "platform/display/Clip.h"

namespace framework::inline ui {

/// Lays its children out one after another as they arrive on the stage, leave the list or send Event::RESIZE, and
/// sends Event::RESIZE itself after each layout.
///
/// Whatever its layout places is only a placeholder, which gives the list its size and is then removed.
class ListView : public Clip, public virtual IResizeable {
public:
    explicit ListView(Layout layout = nullptr);

    LayoutDirection layoutDirection() const { return _direction; }
    void setLayoutDirection(LayoutDirection direction);

    double itemSpacing() const { return _spacing; }
    void setItemSpacing(double spacing);

    /// A multiline list keeps its size and wraps at it; any other takes its length from its children.
    bool multiline() const { return _multiline; }
    void setMultiline(bool multiline);

    void setSize(double width = -1, double height = -1) override;
    Point getSize() const override { return _size; }
    std::optional<Point> getNaturalSize() const override { return std::nullopt; }

    /// Places the visible children from first to last; a negative last is the last child.
    void updateLayout(int first = 0, int last = -1, const DisplayObject* excluded = nullptr);

    /// Hidden children count, where they stand.
    void updateSize(const DisplayObject* excluded = nullptr);

    void clearChildren();

    const PropertyTable& propertyTable() const override;

private:
    /// Where the next child goes.
    struct Slot {
        double along = 0;
        double across = 0;
    };

    Slot slotAt(int index, const DisplayObject* excluded) const;
    Slot placeChild(DisplayObject& item, Slot slot) const;
    Rectangle boundsOf(const DisplayObject& item) const;

    /// The target of an event, if it is a child and no deeper descendant.
    DisplayObject* childOf(const Event& event) const;

    void onChildAdded(const Event& event);
    void onChildAddedToStage(const Event& event);
    void onChildResized(const Event& event);
    void onChildRemoved(const Event& event);

    LayoutDirection _direction = LayoutDirection::VERTICAL;
    double _spacing = 0;
    bool _multiline = false;
    Point _size;
    bool _clearing = false;
};

} // namespace framework::inline ui
