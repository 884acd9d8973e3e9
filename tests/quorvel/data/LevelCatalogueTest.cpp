/*
 * Compares every level of the catalogue with a table of expected values and checks that its
 * geometry can be played. The fixture finds the level by the ID in its parameter, copies it and
 * derives the edges that the geometric checks share. Small helpers supply the plane geometry:
 * signed areas, crossings, distances and a test for being inside. Two separate tests cover what a
 * check of single levels cannot see, namely the order of the whole list and the drawing of a
 * picture.
 */
#include "quorvel/data/LevelCatalogue.h"

#include "platform/drawing/BitmapData.h"
#include "platform/object/Class.h"
#include "quorvel/assets/LevelPicture.h"
#include "support/Testing.h"

#include <algorithm>
#include <array>
#include <gmock/gmock.h>

using namespace quorvel;

namespace {

// Each value is a bit of its own, so traits combine with |. Zero stands for the ordinary level:
// required, visible, saved, with progress shown and a faint picture.
enum Trait { OPTIONAL = 1, HIDDEN = 2, UNSAVED = 4, NO_PROGRESS = 8, FULL_ALPHA = 16 };

// The table fills these fields by position, so their order must match its rows. A row may leave
// out the last two, which then mean no balls and no unsliceable edges.
struct Expected {
    std::string id;
    double scale;
    double goal;
    int points;
    int traits;
    std::uint32_t color;
    std::string picture;
    std::size_t vertices;
    // Corners of the bounding box, which need not be vertices of the outline.
    Point topLeft;
    Point bottomRight;
    // How many balls have the scales 0.14, 0.2 and 0.32, in that order.
    std::array<std::ptrdiff_t, 3> ballsBySize;
    std::vector<int> unsliceableEdges;
};

// GoogleTest finds this by its name and argument type, and then reports a failing parameter by its
// ID instead of its raw bytes.
void PrintTo(const Expected& expected, std::ostream* stream)
{
    *stream << expected.id;
}

// clang-format off
const std::vector<Expected> LEVELS{
    {"Tutorial", 1.3, 0.4, 0, OPTIONAL | UNSAVED, 0x990099, "TLevel_TouchScreen", 8, {0, 0}, {300, 300}},
    {"Square", 1.5, 0.3, 100, 0, 0xCC0066, "SquareLevel", 4, {0, 0}, {200, 200}, {0, 1, 0}},
    {"Triangle", 1.1, 0.3, 100, 0, 0xCC0000, "TriangleLevel", 3, {0, 0}, {400, 200}, {0, 2, 0}},
    {"BentPipe", 1.3, 0.3, 200, 0, 0xFF9900, "BentPipeLevel", 8, {0, 0}, {200, 300}, {0, 2, 0}},
    {"UTurn", 1.5, 0.3, 200, 0, 0xFFCC00, "ULevel", 8, {0, 0}, {200, 200}, {0, 3, 0}},
    {"HourGlass", 1.5, 0.4, 200, 0, 0x99CC00, "HourGlassLevel", 10, {0, 0}, {200, 250}, {0, 1, 2}},
    {"S", 1.5, 0.3, 300, 0, 0x229922, "SLevel", 16, {0, 0}, {200, 280}, {0, 4, 0}},
    {"Octagon", 1.7, 0.4, 300, 0, 0x007777, "OctagonLevel", 8, {0, 0}, {200, 200}, {0, 4, 0}},
    {"Trapezoid", 1.3, 0.55, 300, 0, 0x0055BB, "TrapezoidLevel", 4, {0, 0}, {200, 300}, {0, 3, 1}, {3}},
    {"Cross", 1.8, 0.5, 300, 0, 0x007777, "CrossLevel", 12, {0, 0}, {200, 200}, {0, 4, 0}, {0, 3, 6, 9}},
    {"X", 1.3, 0.3, 300, 0, 0x339933, "XLevel", 20, {0, 0}, {250, 250}, {1, 4, 0}, {1, 3, 6, 8, 11, 13, 16, 18}},
    {"Chaos", 1.1, 0.3, 400, 0, 0x99CC00, "ChaosLevel", 20, {0, 0}, {410, 300}, {1, 2, 1},
     {0, 1, 5, 7, 10, 13, 16, 18}},
    {"Bone", 1.1, 0.3, 300, 0, 0xFFCC00, "BoneLevel", 18, {0, 0}, {400, 200}, {2, 1, 0}, {1, 3, 6, 7, 10, 12, 15, 16}},
    {"Star", 1.3, 0.3, 400, 0, 0xFF9900, "StarLevel", 20, {7, 0}, {293, 300}, {0, 2, 2},
     {0, 2, 6, 8, 10, 12, 14, 16, 18}},
    {"Spider", 0.9, 0.2, 800, 0, 0xCC0000, "SpiderLevel", 54, {0, 0}, {480, 280}, {5, 3, 0}, {2, 8, 32}},
    {"Cake", 1.2, 0.3, 200, 0, 0xCC0066, "CakeLevel", 12, {0, 0}, {290, 260}, {2, 1, 1}, {0, 2, 4, 6, 8, 9, 11}},
    {"End1", 1, 0.05, 0, HIDDEN | UNSAVED, 0x0055BB, "EndLevel1", 55, {0, 0}, {450, 300}},
    {"End2", 1.2, 0.1, 0, HIDDEN | UNSAVED | FULL_ALPHA, 0xCC0000, "EndLevel2", 8, {0, 0}, {300, 300}},
    {"End3", 1.4, 0.1, 0, HIDDEN | UNSAVED, 0xFFCC99, "EndLevel3", 21, {0, 0}, {247, 331}},
    {"End4", 1.3, 0.1, 0, HIDDEN | UNSAVED, 0x993300, "EndLevel4", 68, {0, 1}, {344, 338}},
    {"End5", 1.3, 0.3, 1000, HIDDEN, 0x80FF3F, "EndLevel5", 85, {0, 0}, {298, 358}, {3, 2, 1},
     {3, 4, 5, 6, 7, 9, 10, 11, 21, 22, 23, 24, 28, 29, 30, 36, 37, 39, 40, 41,
      56, 57, 58, 59, 60, 61, 72, 73, 74, 75, 76, 78, 79}},
    {"End6", 1.3, 0, 0, HIDDEN | UNSAVED | NO_PROGRESS, 0x990066, "EndLevel6_TouchScreen", 14, {0, 0}, {250, 300}},
};
// clang-format on

constexpr double FULL_BALL_RADIUS = 50;

// Positive when b is turned clockwise from a on a screen whose y axis points down, negative the
// other way, and zero when both lie on one line.
double cross(Point a, Point b)
{
    return a.x * b.y - a.y * b.x;
}

struct Edge {
    Point from;
    Point to;

    double sideOf(Point point) const { return cross(to - from, point - from); }
    // The product is negative only if the ends lie strictly on opposite sides. An end on the line
    // gives 0, so edges that merely share a vertex do not cross.
    bool separatesEndsOf(const Edge& other) const { return sideOf(other.from) * sideOf(other.to) < 0; }
    bool crosses(const Edge& other) const { return separatesEndsOf(other) && other.separatesEndsOf(*this); }

    double distanceTo(Point point) const
    {
        const Point along = to - from;
        const Point offset = point - from;
        // Where the foot of the perpendicular falls, as a share of the edge: 0 at from, 1 at to.
        // Clamping it makes a point beyond an end measure to that end. An edge of no length would
        // divide by zero.
        const double share = (offset.x * along.x + offset.y * along.y) / (along.x * along.x + along.y * along.y);
        return (offset - along * std::clamp(share, 0.0, 1.0)).length();
    }
};

std::vector<Edge> edgesOf(const std::vector<Point>& outline)
{
    std::vector<Edge> edges;
    for (std::size_t i = 0; i < outline.size(); ++i)
        edges.push_back({outline[i], outline[(i + 1) % outline.size()]});
    return edges;
}

// Counts the edges that a ray from the point crosses; an odd number means inside. The point must
// have whole coordinates and the outline must end within 1000 units to its right. At a whole
// distance k the ray has risen by k / 2000, which is not whole for any k from 1 to 1000, so it
// cannot slip through a vertex uncounted.
bool isInside(Point point, const std::vector<Edge>& edges)
{
    // Slanted so slightly that it passes through no other whole-numbered point.
    const Edge ray{point, point + Point{1000, 0.5}};
    return std::ranges::count_if(edges, [&](const Edge& edge) { return edge.crosses(ray); }) % 2 == 1;
}

bool isWhole(Point point)
{
    return point == Point{std::round(point.x), std::round(point.y)};
}

// Three of the design's flags are stated the other way round from the traits. Tutorial, neither
// required nor saved, gives 1 | 4 = 5. The picture's alpha is not reported here.
int traitsOf(const LevelDesign& level)
{
    return (level.required ? 0 : OPTIONAL) | (level.hidden ? HIDDEN : 0) | (level.stateSaved ? 0 : UNSAVED) |
           (level.progressVisible ? 0 : NO_PROGRESS);
}

// Gives null when no class is registered under that name, so callers assert the result before they
// use it.
Ref<LevelPicture> createPicture(const std::string& resourceID)
{
    const Class* type = Class::find(resourceID);
    return type ? type->create<LevelPicture>() : nullptr;
}

std::vector<std::string> idsOf(const auto& items)
{
    std::vector<std::string> ids;
    for (const auto& item : items)
        ids.push_back(item.id);
    return ids;
}

class CatalogueLevel : public testing::TestWithParam<Expected> {
protected:
    void SetUp() override
    {
        const auto found = std::ranges::find(levelCatalogue(), expected.id, &LevelDesign::id);
        // Must stop here on an unknown ID, since the next line dereferences the iterator. A fatal
        // failure in SetUp also keeps the test body from running.
        ASSERT_NE(found, levelCatalogue().end());
        level = *found;
        edges = edgesOf(level.outline);
    }

    void expectSettings() const
    {
        EXPECT_EQ(level.scale, expected.scale);
        EXPECT_EQ(level.goal, expected.goal);
        EXPECT_EQ(level.points, expected.points);
        // FULL_ALPHA is masked out because traitsOf cannot report it; the check of pictureAlpha
        // covers it.
        EXPECT_EQ(traitsOf(level), expected.traits & ~FULL_ALPHA);
        EXPECT_EQ(level.color, expected.color);
        EXPECT_EQ(level.picture, expected.picture);
        EXPECT_EQ(level.pictureAlpha, expected.traits & FULL_ALPHA ? 1 : 0.3);
        EXPECT_EQ(level.unsliceableEdges, expected.unsliceableEdges);
    }

    void expectOutlineSize() const
    {
        // Fatal, because minmax below needs at least one vertex. It leaves only this helper, and
        // the test goes on with its other checks.
        ASSERT_EQ(level.outline.size(), expected.vertices);
        // Gives the vertices with the extreme x, not the numbers themselves. In Star the leftmost
        // vertex gives 7 and the topmost one 0, and the two need not be the same vertex.
        const auto [left, right] = std::ranges::minmax(level.outline, {}, &Point::x);
        const auto [top, bottom] = std::ranges::minmax(level.outline, {}, &Point::y);
        EXPECT_EQ((Point{left.x, top.y}), expected.topLeft);
        EXPECT_EQ((Point{right.x, bottom.y}), expected.bottomRight);
        EXPECT_TRUE(std::ranges::all_of(level.outline, isWhole));
    }

    void expectSimpleClockwiseOutline() const
    {
        double doubleArea = 0;
        for (const Edge& edge : edges) {
            SCOPED_TRACE("the edge from " + testing::PrintToString(edge.from));
            const auto liesOnEdge = [&](Point vertex) { return edge.distanceTo(vertex) < 1e-6; };
            // Just the edge's own two ends may lie on it. A third would mean a repeated vertex, or
            // an outline that touches itself without crossing.
            EXPECT_EQ(std::ranges::count_if(level.outline, liesOnEdge), 2);
            EXPECT_TRUE(std::ranges::none_of(edges, [&](const Edge& other) { return edge.crosses(other); }));
            // These products add up to twice the signed area. A clockwise square of side 200 gives
            // 0 + 40000 + 40000 + 0 = 80000; the same square listed anticlockwise gives -80000.
            doubleArea += cross(edge.from, edge.to);
        }
        EXPECT_GT(doubleArea, 0);
    }

    void expectBallSizesAndIDs() const
    {
        const auto [small, medium, large] = expected.ballsBySize;
        // Together with the three counts below, this leaves no room for a ball of another size.
        EXPECT_EQ(std::ssize(level.balls), small + medium + large);
        EXPECT_EQ(std::ranges::count(level.balls, 0.14, &BallDesign::scale), small);
        EXPECT_EQ(std::ranges::count(level.balls, 0.2, &BallDesign::scale), medium);
        EXPECT_EQ(std::ranges::count(level.balls, 0.32, &BallDesign::scale), large);

        // In two levels the last balls share an ID: the three of UTurn are ball1, ball2, ball2,
        // and in End5 the fourth to the sixth are all ball4. Elsewhere the numbers simply run on.
        const std::size_t lastNumber = level.id == "UTurn" ? 2 : level.id == "End5" ? 4 : level.balls.size();
        for (std::size_t i = 0; i < level.balls.size(); ++i)
            EXPECT_EQ(level.balls[i].id, "ball" + std::to_string(std::min(i + 1, lastNumber)));
    }

    void expectFreeStart(const BallDesign& ball) const
    {
        SCOPED_TRACE("the ball at " + testing::PrintToString(ball.position));
        EXPECT_TRUE(isWhole(ball.position));
        EXPECT_TRUE(isInside(ball.position, edges));
        // A ball may touch an edge at the start but not overlap it. At scale 0.2 its centre must
        // be at least 10 units from every edge.
        for (const Edge& edge : edges)
            EXPECT_GE(edge.distanceTo(ball.position), ball.scale * FULL_BALL_RADIUS);

        EXPECT_THAT(ball.velocity.length(), testing::AllOf(testing::Ge(80), testing::Le(155)));
        EXPECT_NE(ball.velocity.x * ball.velocity.y, 0) << "would shuttle between two walls";
    }

    void expectOnlyTheSpidersTwinsToOverlap() const
    {
        for (std::size_t i = 0; i < level.balls.size(); ++i) {
            for (std::size_t j = i + 1; j < level.balls.size(); ++j) {
                const BallDesign& a = level.balls[i];
                const BallDesign& b = level.balls[j];
                const bool overlap = (a.position - b.position).length() < (a.scale + b.scale) * FULL_BALL_RADIUS;
                // An equality, so the first and eighth balls of Spider are required to overlap,
                // not just allowed to. Two balls of scale 0.2 overlap when their centres are less
                // than 20 units apart.
                EXPECT_EQ(overlap, level.id == "Spider" && i == 0 && j == 7) << "balls " << i << " and " << j;
            }
        }
    }

    void expectPictureToCoverTheOutline() const
    {
        const auto picture = createPicture(level.pictureResourceID());
        ASSERT_TRUE(picture);
        // The picture starts at the origin even where the outline does not: for Star it spans x
        // from 0 to 293 although the outline begins at 7.
        EXPECT_EQ(picture->getBounds(), (Rectangle{0, 0, expected.bottomRight.x, expected.bottomRight.y}));
    }

    // Bound while the fixture is constructed, once for each parameter, so SetUp can already use
    // it.
    const Expected& expected = GetParam();
    LevelDesign level;
    std::vector<Edge> edges;
};

} // namespace

TEST_P(CatalogueLevel, IsAsDesigned)
{
    expectSettings();
    expectOutlineSize();
    expectSimpleClockwiseOutline();
    expectBallSizesAndIDs();
    for (const BallDesign& ball : level.balls)
        expectFreeStart(ball);
    expectOnlyTheSpidersTwinsToOverlap();
    expectPictureToCoverTheOutline();
}

// The IDs become part of the test names, so they must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(LevelCatalogue, CatalogueLevel, testing::ValuesIn(LEVELS),
                         [](const auto& level) { return level.param.id; });

TEST(LevelCatalogue, ListsTheLevelsInPlayingOrder)
{
    // Also catches a catalogue level with no row in the table, which the parameterized tests would
    // never look up.
    EXPECT_EQ(idsOf(levelCatalogue()), idsOf(LEVELS));
}

TEST(LevelPicture, DrawsItsArtworkAtTheAuthoredSize)
{
    const auto picture = createPicture("quorvel.assets.levels.EndLevel6Message");
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->getBounds(), (Rectangle{0, 0, 300, 120}));

    const auto surface = make<BitmapData>(300, 120);
    surface->draw(*picture);
    EXPECT_EQ(surface->getPixel(254, 50), 0xFFE3173C) << "the heart";
    // Zero in the alpha byte as well: nothing is painted there.
    EXPECT_EQ(surface->getPixel(20, 20), 0U);
}
