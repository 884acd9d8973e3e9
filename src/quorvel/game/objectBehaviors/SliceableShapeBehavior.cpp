/*
 * Cuts a polygon along a line between two places on its outline and keeps one of the pieces. slice
 * first works out both pieces, then has them judged by the listeners on the object and by
 * geometry, and changes the shape only if nothing refuses. checkSlice asks the listeners alone and
 * changes nothing. The outline itself lives in the physics shape, while pointIDs names its points
 * in the same order, so the two must change together.
 */
#include "quorvel/game/objectBehaviors/SliceableShapeBehavior.h"

#include "framework/gameEngine/physics/IPhysicsBehavior.h"
#include "framework/math/Polygon.h"
#include "framework/util/SerializationUtility.h"
#include "platform/object/Numbers.h"
#include "quorvel/game/OutlineGeometry.h"
#include "quorvel/game/SliceHelper.h"
#include "quorvel/game/objectBehaviors/physics/InvertedPolygonShape.h"

#include <numeric>

namespace quorvel {

namespace {

/// Far too little to be seen. It keeps a shape that is sliced without end well above the size of rounding errors.
constexpr double MIN_PIECE_AREA = 0.001;

std::vector<int> consecutiveIDs(int first, std::size_t count)
{
    std::vector<int> ids(count);
    std::iota(ids.begin(), ids.end(), first);
    return ids;
}

// A position is an edge's number plus the way along that edge: 2.5 lies on edge 2, and 3 is vertex
// 3. A negative one means that the point is off the outline.
bool endsAreOnOutline(const ShapeSliceData& data)
{
    return data.startSliceIndex >= 0 && data.endSliceIndex >= 0;
}

/// An end that touches a vertex becomes that vertex, lest the hair between the two make the outline cross itself.
std::vector<Point> cutOf(const ShapeSliceData& data, std::span<const Point> outline)
{
    std::vector<Point> cut(data.slicePoints.begin(), data.slicePoints.end());
    if (data.startSlicePosition == data.startSliceIndex)
        cut.front() = outline[data.startSliceIndex];
    if (data.endSlicePosition == data.endSliceIndex)
        cut.back() = outline[data.endSliceIndex];
    return cut;
}

bool removesNoArea(const ShapeSliceData& data)
{
    // Both ends lie on one edge if their indices agree, or if the start is the vertex that closes
    // the end's edge: with the end at 2.4 and the start at 3, both are on edge 2. The area test
    // catches the rest, such as a start at 2.4 and an end at 3.
    return data.startSliceIndex == data.endSliceIndex || std::ceil(data.endSlicePosition) == data.startSlicePosition ||
           std::min(Polygon::area(data.newPoints), Polygon::area(data.removedPoints)) < MIN_PIECE_AREA;
}

/// A slice that touches the outline on its way would leave a piece that hangs together by a point.
bool staysClearOfOutline(std::span<const Point> slicePoints, std::span<const Point> outline)
{
    for (std::size_t index = 1; index < slicePoints.size(); ++index) {
        if (!OutlineGeometry::isChord(slicePoints[index - 1], slicePoints[index], outline))
            return false;
    }
    return true;
}

} // namespace

void SliceableShapeBehavior::activate(const Value& state)
{
    BehaviorBase::activate(state);
    _polygonShape =
        gameObject().getBehaviorByType<IPhysicsBehavior>(false)->body().getShapeByType<InvertedPolygonShape>();
    if (const Value& outline = state["points"]; !outline.isNull()) {
        pointIDs = consecutiveIDs(0, outline.asArray().size());
        // The next unused id: four points take 0 to 3, so the first slice of two points gets 4 and
        // 5.
        _maxID = static_cast<int>(pointIDs.size());
        setPoints(SerializationUtility::deserializePoints(outline));
    }
}

void SliceableShapeBehavior::deactivate()
{
    pointIDs.clear();
    BehaviorBase::deactivate();
}

const std::vector<Point>& SliceableShapeBehavior::points() const
{
    return _polygonShape->points();
}

void SliceableShapeBehavior::setPoints(std::vector<Point> points)
{
    _polygonShape->setPoints(points);
    _boundsSegments.reserve(points.size());
    gameObject().dispatchEvent(ShapeEvent(ShapeEvent::POINTS_CHANGED, points));
}

// Scales about the origin of the object's coordinates. The ids stay valid, since the number and
// order of the points don't change.
void SliceableShapeBehavior::scale(double factor)
{
    setPoints(CollectionUtility::mapArray(points(), [factor](Point point) { return point * factor; }));
}

SliceResult SliceableShapeBehavior::slice(std::span<const Point> points)
{
    SliceResult result{getSliceData(points), std::nullopt};
    ShapeSliceData& data = result.sliceData;
    result.sliceFailData = judge(data);
    if (result.success()) {
        // Listeners hear of the slice while pointIDs and the outline are still the old ones. The
        // ids are replaced before setPoints, so that they already fit when it announces the new
        // points.
        gameObject().dispatchEvent(ShapeSliceEvent(ShapeSliceEvent::SHAPE_SLICED, data));
        pointIDs = data.newPointIDs;
        setPoints(data.newPoints);
        // A refused slice doesn't get here, so its ids are used again by the next one.
        _maxID += static_cast<int>(points.size());
    }
    return result;
}

SliceResult SliceableShapeBehavior::checkSlice(std::span<const Point> points)
{
    SliceResult result;
    result.sliceData.slicePoints = points;
    result.sliceData.startSliceIndex = floorToInteger(OutlineGeometry::edgePosition(points.front(), this->points()));
    result.sliceFailData = askRules(ShapeSlicingEvent::SHAPE_CHECK_SLICE, result.sliceData);
    return result;
}

bool SliceableShapeBehavior::pointIsInside(Point point) const
{
    return Polygon::pointIsInside(point, points());
}

void SliceableShapeBehavior::getSliceIntersections(Point from, Point to, std::vector<Point>& crossings)
{
    // A level or upright movement spans a rectangle without height or width; growing it also
    // brings in edges that the line only passes within the tolerance.
    const Rectangle reach = Rectangle::at(from).united(to).grown(OutlineGeometry::TOLERANCE);
    const int count = _polygonShape->getSegmentsInBounds(reach, _boundsSegments);
    OutlineGeometry::findCrossings(from, to, points(), std::span(_boundsSegments).first(count), crossings);
}

ShapeSliceData SliceableShapeBehavior::getSliceData(std::span<const Point> slicePoints) const
{
    ShapeSliceData data;
    data.slicePoints = slicePoints;
    data.slicePointIDs = consecutiveIDs(_maxID, slicePoints.size());
    data.startSlicePosition = OutlineGeometry::edgePosition(slicePoints.front(), points());
    data.endSlicePosition = OutlineGeometry::edgePosition(slicePoints.back(), points());
    data.startSliceIndex = floorToInteger(data.startSlicePosition);
    data.endSliceIndex = floorToInteger(data.endSlicePosition);
    // Set before the early return, so that both are records in any case and listeners can add
    // entries to them.
    data.newShapeData = Record();
    data.removedShapeData = Record();
    if (!endsAreOnOutline(data))
        return data;

    const std::vector<Point> cut = cutOf(data, points());
    auto pieces = SliceHelper::sliceShape(pointIDs, data.slicePointIDs, data.startSlicePosition, data.endSlicePosition);
    data.newPoints = SliceHelper::getItemsByID(points(), pointIDs, cut, data.slicePointIDs, pieces[0]);
    data.removedPoints = SliceHelper::getItemsByID(points(), pointIDs, cut, data.slicePointIDs, pieces[1]);
    data.newPointIDs = std::move(pieces[0]);
    data.removedPointIDs = std::move(pieces[1]);
    // The larger piece stays unless a listener decides otherwise; equal areas leave the order as
    // it is.
    if (Polygon::area(data.removedPoints) > Polygon::area(data.newPoints))
        data.exchangePieces();
    return data;
}

// The order decides which failure is reported. Ends off the outline come first, because no pieces
// exist for them and the listeners would have nothing to work on.
std::optional<SliceFailure> SliceableShapeBehavior::judge(ShapeSliceData& data)
{
    // An earlier slice of the same movement may have cut away the piece in which this one lies.
    if (!endsAreOnOutline(data))
        return SliceFailure::OutsideShape;
    if (const auto refusal = askRules(ShapeSlicingEvent::SHAPE_SLICING, data))
        return refusal;
    // Two places on the outline may face each other across a notch; the middle of the line then
    // lies outside the shape.
    if (!pointIsInside((data.slicePoints.front() + data.slicePoints.back()) / 2))
        return SliceFailure::OutsideShape;
    // Comes before the chord test, so that a line along an edge counts as NoArea.
    // SliceShapeBehavior passes over some of those silently, but announces OutsideShape.
    if (removesNoArea(data))
        return SliceFailure::NoArea;
    if (!staysClearOfOutline(cutOf(data, points()), points()))
        return SliceFailure::OutsideShape;
    return std::nullopt;
}

std::optional<SliceFailure> SliceableShapeBehavior::askRules(EventType<ShapeSlicingEvent> type, ShapeSliceData& data)
{
    // The dispatch returns after the listeners have run, so a refusal can be read from the event
    // at once; it is empty if none objected.
    ShapeSlicingEvent event(type, data);
    gameObject().dispatchEvent(event);
    return event.sliceFailData;
}

} // namespace quorvel
