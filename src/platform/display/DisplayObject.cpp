/*
 * Keeps the place, look and tree links of a display object, and lets the painting side know when
 * any of them changes. The setters for placement and look go through change(), which marks the
 * object and its ancestors if the value is new. Bounds, hit tests and coordinate conversions are
 * worked out afresh from the transforms along the _holder chain. A child arrives through attach()
 * and leaves through announceRemoval() and then detach(), in that order, because listeners are to
 * hear of a removal while the child still has its holder and stage.
 */
#include "platform/display/DisplayObject.h"

#include "platform/display/FrameBroadcast.h"
#include "platform/display/Stage.h"
#include "platform/object/Delivery.h"
#include "platform/object/PropertyTable.h"

#include <algorithm>

namespace platform {

DisplayObject::DisplayObject() = default;
DisplayObject::~DisplayObject() = default;

template <class T>
void DisplayObject::change(T& property, const T& value)
{
    // An equal value leaves the object unmarked, so setting the same position in every frame
    // causes no repainting.
    if (property == value)
        return;
    property = value;
    markChanged();
}

Container* DisplayObject::parent() const
{
    // The holder need not be a Container. For such a holder this gives null, and
    // removeFromParent() then does nothing.
    return dynamic_cast<Container*>(_holder);
}

bool DisplayObject::contains(const DisplayObject* other) const
{
    // Climbs from the other object towards the top, so the cost depends on its depth and not on
    // the size of this subtree.
    return other && (other == this || contains(other->_holder));
}

void DisplayObject::removeFromParent()
{
    if (Container* container = parent())
        container->removeChild(*this);
}

void DisplayObject::setPosition(Point position)
{
    change(_position, position);
}

void DisplayObject::setScaleX(double scale)
{
    change(_scale.x, scale);
}

void DisplayObject::setScaleY(double scale)
{
    change(_scale.y, scale);
}

void DisplayObject::setUniformScale(double scale)
{
    change(_scale, {scale, scale});
}

void DisplayObject::setRotation(double radians)
{
    change(_rotation, radians);
}

double DisplayObject::width() const
{
    return boundsUnder(transform()).value_or(Rectangle{}).width;
}

double DisplayObject::height() const
{
    return boundsUnder(transform()).value_or(Rectangle{}).height;
}

void DisplayObject::setWidth(double width)
{
    // getBounds() measures in the object's own coordinates, before its scale: with a natural width
    // of 50, a width of 100 sets scaleX to 2. An object of no width keeps its scale, as there is
    // nothing to divide by.
    if (const double natural = getBounds().width; natural > 0)
        setScaleX(width / natural);
}

void DisplayObject::setHeight(double height)
{
    if (const double natural = getBounds().height; natural > 0)
        setScaleY(height / natural);
}

void DisplayObject::setVisible(bool visible)
{
    change(_visible, visible);
}

void DisplayObject::setAlpha(double alpha)
{
    change(_colorTransform.alphaMultiplier, alpha);
}

void DisplayObject::setColorTransform(const ColorTransform& colorTransform)
{
    change(_colorTransform, colorTransform);
}

void DisplayObject::setBlendMode(BlendMode blendMode)
{
    change(_blendMode, blendMode);
}

void DisplayObject::setFilters(const Filters& filters)
{
    // markChanged() clears the rasters of the ancestors but not the object's own, so the picture
    // made with the old filters has to go here.
    _treeRaster.clear();
    change(_filters, filters);
}

void DisplayObject::setCacheAsBitmap(bool cache)
{
    _treeRaster.clear();
    change(_cacheAsBitmap, cache);
}

Matrix DisplayObject::transform() const
{
    const Matrix scaling = Matrix::scaling(_scale.x, _scale.y);
    // Scales first, then rotates, then moves, so the position is not scaled: at scale 2 and
    // position (10, 0), the local point (5, 0) lands on (20, 0).
    return (_rotation == 0 ? scaling : scaling.then(Matrix::rotation(_rotation))).then(Matrix::translation(_position));
}

Matrix DisplayObject::globalTransform() const
{
    return _holder ? transform().then(_holder->globalTransform()) : transform();
}

Point DisplayObject::globalToLocal(Point global) const
{
    const auto inverse = globalTransform().inverted();
    // An object scaled flat, or below one that is, has no inverse; the origin stands in for the
    // answer.
    return inverse ? inverse->map(global) : Point{};
}

Point DisplayObject::pointerPosition() const
{
    return _stage ? globalToLocal(_stage->_pointerPosition) : Point{};
}

Rectangle DisplayObject::getBounds(const DisplayObject& space) const
{
    // Going up to an ancestor needs no inverse, and so stays exact.
    Matrix matrix;
    const DisplayObject* reached = this;
    for (; reached && reached != &space; reached = reached->_holder)
        matrix = matrix.then(reached->transform());
    // The climb passed the top without meeting the other object, so the matrix now leads to the
    // top and has to come down again through the inverse. If that space is flat, everything
    // shrinks to its origin.
    if (!reached)
        matrix = matrix.then(space.globalTransform().inverted().value_or(Matrix::scaling(0, 0)));
    return boundsUnder(matrix).value_or(Rectangle::at(matrix.map(Point{})));
}

bool DisplayObject::covers(Point point) const
{
    // Tests the object's own content first, then asks the visible children in their own
    // coordinates. The object's own visibility is left to the caller.
    return contentCovers(point) || std::ranges::any_of(shownChildren(), [&](const Ref<DisplayObject>& child) {
               const auto local = toChild(*child, point);
               return child->_visible && local && child->covers(*local);
           });
}

const PropertyTable& DisplayObject::propertyTable() const
{
    using Self = DisplayObject;
    // Built at the first call and shared afterwards. The qualified call gets the table of the base
    // class instead of returning here through the virtual function.
    static const PropertyTable table{
        Object::propertyTable(),
        {property<&Self::name, &Self::setName>("name"), property<&Self::x, &Self::setX>("x"),
         property<&Self::y, &Self::setY>("y"), property<&Self::scaleX, &Self::setScaleX>("scaleX"),
         property<&Self::scaleY, &Self::setScaleY>("scaleY"), property<&Self::rotation, &Self::setRotation>("rotation"),
         property<&Self::width, &Self::setWidth>("width"), property<&Self::height, &Self::setHeight>("height"),
         property<&Self::visible, &Self::setVisible>("visible"), property<&Self::alpha, &Self::setAlpha>("alpha")}};
    return table;
}

bool DisplayObject::contentCovers(Point point) const
{
    const auto bounds = contentBounds();
    return bounds && bounds->contains(point);
}

void DisplayObject::attach(DisplayObject& child)
{
    const Delivery delivery;
    // The holder comes first: markChanged() and the bubbling event both go up through it. The
    // stage is set throughout the subtree before any listener runs.
    child._holder = this;
    child.setStage(_stage);
    child.markChanged();
    child.dispatchEvent(Event(Event::ADDED, {.bubbles = true}));
    child.announceOnStage(true);
}

void DisplayObject::announceRemoval(DisplayObject& child)
{
    const Delivery delivery;
    child.dispatchEvent(Event(Event::REMOVED, {.bubbles = true}));
    // A listener for REMOVED may already have taken the child away, and then there is nothing left
    // to announce. The focus leaves the subtree before its objects hear that they are leaving the
    // stage.
    if (holds(child) && _stage) {
        if (child.contains(_stage->focus()))
            _stage->setFocus(nullptr);
        child.announceOnStage(false);
    }
}

void DisplayObject::detach(DisplayObject& child)
{
    // Must come before _holder is cleared, since the ancestors are found through it and would
    // otherwise keep pictures that still show the child.
    child.tellAncestors();
    child.setStage(nullptr);
    child._holder = nullptr;
}

std::optional<Point> DisplayObject::toChild(const DisplayObject& child, Point point)
{
    const auto inverse = child.transform().inverted();
    return inverse ? std::optional(inverse->map(point)) : std::nullopt;
}

void DisplayObject::joinFrames()
{
    FrameBroadcast::join(*this);
}

void DisplayObject::onListenerAdded(std::string_view type)
{
    if (type == Event::ENTER_FRAME.name)
        joinFrames();
}

std::optional<Rectangle> DisplayObject::boundsUnder(const Matrix& matrix) const
{
    // Each child is mapped by its full matrix before the boxes are united. Mapping one box around
    // all of them would give a looser result under rotation.
    std::optional<Rectangle> bounds = contentBounds();
    if (bounds)
        bounds = matrix.map(*bounds);
    for (const Ref<DisplayObject>& child : shownChildren())
        bounds = unite(bounds, child->boundsUnder(child->transform().then(matrix)));
    return bounds;
}

// Listeners may add or remove children, which could invalidate the span from shownChildren() in
// the middle of a loop; the copy stays as it was.
std::vector<Ref<DisplayObject>> DisplayObject::copyOfChildren() const
{
    const auto children = shownChildren();
    return {children.begin(), children.end()};
}

void DisplayObject::setStage(Stage* stage)
{
    if (stage == _stage)
        return;
    // The old stage has to repaint these pixels, and this is the last chance to say so, as the
    // area is forgotten just below.
    if (_stage)
        _stage->_damage.add(_paintedArea);
    _stage = stage;
    _paintedArea = {};
    _announcedOnStage = false;
    for (const Ref<DisplayObject>& child : shownChildren())
        child->setStage(stage);
}

/// Listeners may rebuild the tree on the way; each object still hears of each arrival and departure once.
void DisplayObject::announceOnStage(bool onStage)
{
    if (!_stage || _announcedOnStage == onStage)
        return;
    // Set before the dispatch, so that a listener that leads back here does not cause a second
    // announcement.
    _announcedOnStage = onStage;
    dispatchLocally(Event(onStage ? Event::ADDED_TO_STAGE : Event::REMOVED_FROM_STAGE));
    for (const Ref<DisplayObject>& child : copyOfChildren()) {
        // Skips a child that a listener has meanwhile moved to another holder.
        if (holds(*child))
            child->announceOnStage(onStage);
    }
}

} // namespace platform
