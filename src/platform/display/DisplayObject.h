#pragma once

#include "platform/display/RasterCache.h"
#include "platform/drawing/Drawable.h"
#include "platform/events/EventDispatcher.h"

#include <span>
#include <string>
#include <vector>

namespace platform {

class BitmapFilter;
class Container;
class Damage;
class InteractiveObject;
class Stage;

/// A node of the display tree. Its position, scale and rotation place it in its parent's coordinates.
///
/// It gets Event::ENTER_FRAME in every frame for as long as it has a listener for it, on the stage or not.
class DisplayObject : public virtual EventDispatcher, public Drawable, protected DrawingObserver {
public:
    using Filters = std::vector<Ref<BitmapFilter>>;

    DisplayObject();
    ~DisplayObject() override;

    const std::string& name() const { return _name; }
    void setName(const std::string& name) { _name = name; }

    Container* parent() const;

    /// Null while the object is not on the stage.
    Stage* stage() const { return _stage; }

    /// Whether the other is this object or lies anywhere below it.
    bool contains(const DisplayObject* other) const;

    /// Does nothing without a parent.
    void removeFromParent();

    double x() const { return _position.x; }
    double y() const { return _position.y; }
    Point position() const { return _position; }
    void setX(double x) { setPosition({x, _position.y}); }
    void setY(double y) { setPosition({_position.x, y}); }
    void setPosition(Point position);

    double scaleX() const { return _scale.x; }
    double scaleY() const { return _scale.y; }
    void setScaleX(double scale);
    void setScaleY(double scale);
    void setUniformScale(double scale);

    /// In radians, clockwise on the screen.
    double rotation() const { return _rotation; }
    void setRotation(double radians);

    /// The size as displayed in the parent, hidden children included. Setting it scales the object.
    double width() const;
    double height() const;
    virtual void setWidth(double width);
    virtual void setHeight(double height);

    bool visible() const { return _visible; }
    void setVisible(bool visible);

    /// The colour transform's alpha multiplier. It is multiplied into each child separately.
    double alpha() const { return _colorTransform.alphaMultiplier; }
    void setAlpha(double alpha);

    const ColorTransform& colorTransform() const { return _colorTransform; }
    void setColorTransform(const ColorTransform& colorTransform);

    BlendMode blendMode() const { return _blendMode; }
    void setBlendMode(BlendMode blendMode);

    const Filters& filters() const { return _filters; }
    void setFilters(const Filters& filters);

    /// Keeps the object and its descendants as one picture until any of them changes; it then fades as one, too.
    void setCacheAsBitmap(bool cache);

    /// From the object's coordinates to its parent's, and to those of the top of its tree.
    Matrix transform() const;
    Matrix globalTransform() const;

    Point localToGlobal(Point local) const { return globalTransform().map(local); }
    Point globalToLocal(Point global) const;

    /// The pointer in the object's coordinates; the origin while the object is not on the stage.
    Point pointerPosition() const;

    /// Around the object and all its descendants, hidden ones included, in the coordinates of the given object or
    /// its own. An object that draws nothing has bounds of no size at its origin.
    Rectangle getBounds(const DisplayObject& space) const;
    Rectangle getBounds() const { return getBounds(*this); }

    /// Whether the object or a visible descendant draws on a point in the object's coordinates.
    bool covers(Point point) const;

    /// The topmost visible object at or below this one that takes the pointer at a point in this one's coordinates.
    virtual InteractiveObject* pointerTargetAt(Point /*point*/) { return nullptr; }

    void drawOn(Canvas& canvas, const DrawOptions& options) const final;

    const PropertyTable& propertyTable() const override;

protected:
    /// An object's own content is what it draws itself, beneath its children.
    virtual std::optional<Rectangle> contentBounds() const { return std::nullopt; }
    virtual bool contentCovers(Point point) const;
    virtual void drawContent(Canvas& /*canvas*/, const DrawOptions& /*options*/) const {}

    /// Whether drawContent() is no more work than copying its pixels would be, so that they need not be kept.
    virtual bool isContentCheap(const Matrix& /*matrix*/) const { return false; }

    /// A subclass calls this whenever its content changes.
    void invalidate() { onDrawingChanged(std::nullopt); }
    void onDrawingChanged(const std::optional<Rectangle>& areaOrAll) override;

    /// What lies on top of the content, from the bottom up. The three functions below keep the rest in step with it.
    virtual std::span<const Ref<DisplayObject>> shownChildren() const { return {}; }
    void attach(DisplayObject& child);
    /// While the child is still shown. Its listeners may have moved it elsewhere by the time this returns.
    void announceRemoval(DisplayObject& child);
    void detach(DisplayObject& child);

    bool holds(const DisplayObject& child) const { return child._holder == this; }

    /// A point of the parent in the child's coordinates; nothing while the child is scaled flat.
    static std::optional<Point> toChild(const DisplayObject& child, Point point);

    /// Asks for the frame event, and for onFrame() before it.
    void joinFrames();
    virtual bool needsFrames() const { return hasEventListener(Event::ENTER_FRAME); }
    virtual void onFrame() {}

    EventDispatcher* propagationParent() const override { return _holder; }
    void onListenerAdded(std::string_view type) override;

private:
    friend class FrameBroadcast;
    friend class Stage;

    template <class T>
    void change(T& property, const T& value);
    void markChanged();
    void tellAncestors();

    std::optional<Rectangle> boundsUnder(const Matrix& matrix) const;
    std::vector<Ref<DisplayObject>> copyOfChildren() const;
    void setStage(Stage* stage);
    void announceOnStage(bool onStage);

    void drawTree(Canvas& canvas, const DrawOptions& options) const;
    void drawOwnContent(Canvas& canvas, const DrawOptions& options) const;
    void drawAsOnePicture(Canvas& canvas, const DrawOptions& options) const;

    void collectDamage(Damage& damage, const Matrix& parentMatrix, bool parentChanged, bool parentShown);

    std::string _name;
    DisplayObject* _holder = nullptr;
    Stage* _stage = nullptr;
    bool _announcedOnStage = false;
    bool _joinedFrames = false;

    Point _position;
    Point _scale{1, 1};
    double _rotation = 0;
    bool _visible = true;
    ColorTransform _colorTransform;
    BlendMode _blendMode = BlendMode::NORMAL;
    Filters _filters;
    bool _cacheAsBitmap = false;

    mutable RasterCache _contentRaster;
    mutable RasterCache _treeRaster;

    /// Where the content is on the screen, and what has happened since it was painted there.
    PixelRect _paintedArea;
    std::optional<Rectangle> _changedContent;
    bool _changed = true;
    bool _changedBelow = false;
};

} // namespace platform
