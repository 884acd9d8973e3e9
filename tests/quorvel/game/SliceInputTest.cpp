#include "quorvel/game/levelBehaviors/StatsBehavior.h"
#include "support/AllocationCounter.h"
#include "support/quorvel/PlayedLevel.h"

#include <gmock/gmock.h>

using namespace quorvel;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

struct Drag {
    std::string_view what;
    std::vector<Point> path;
    std::vector<std::string> answers;
};

void expectAnswers(const LevelDesign& level, const std::vector<Drag>& drags)
{
    PlayedLevel game({level});
    for (const auto& [what, path, answers] : drags) {
        game.play(level.id);
        game.drag(path);
        EXPECT_EQ(game.answers, answers) << what;
    }
}

} // namespace

TEST(SliceInput, TurnsDragsOverASquareIntoSlices)
{
    expectAnswers(
        squareLevel(),
        {{"right across", {{-10, 50}, {210, 50}, {230, 50}}, {"cut 0,50 200,50"}},
         {"through two corners", {{-20, -20}, {220, 220}}, {"cut 0,0 200,200"}},
         {"a hair beside two corners", {{-20, -20 + 1e-7}, {220, 220 + 1e-7}}, {"cut 0,0 200,200"}},
         {"touching a corner from outside", {{-20, 20}, {20, -20}}, {}},
         {"straight whatever the way", {{-10, 50}, {10, 50}, {100, 150}, {190, 80}, {210, 80}}, {"cut 0,50 200,80"}},
         {"lifted inside", {{-10, 50}, {80, 50}}, {"canceled 0,50 80,50"}},
         {"from far inside", {{21, 50}, {100, 50}, {210, 50}}, {}},
         {"from just inside", {{19, 50}, {100, 50}, {210, 50}}, {"cut 0,50 200,50"}},
         {"short moves add up", {{-10, 50}, {80, 50}, {80.6, 50}, {81.2, 50}, {81.8, 50}}, {"canceled 0,50 81.2,50"}},
         {"back out", {{-10, 50}, {30, 50}, {30, 80}, {-10, 80}}, {"NoArea 0,50 0,80"}},
         {"along an edge", {{0, -20}, {0, 240}}, {"NoArea 0,0 0,200"}},
         {"in at a corner", {{-10, -10}, {5, 5}, {190, 100}, {210, 100}}, {"cut 0,0 200,100"}},
         {"out at a corner", {{-20, 90}, {100, 150}, {220, 210}}, {"cut 0,100 200,200"}},
         {"resting on both edges", {{-1, 50}, {0, 50}, {1, 50}, {199, 50}, {200, 50}, {201, 50}}, {"cut 0,50 200,50"}},
         {"resting on corners", {{-1, -1}, {0, 0}, {1, 1}, {199, 199}, {200, 200}, {201, 201}}, {"cut 0,0 200,200"}},
         {"stopping a hair past a corner", {{-10, -5e-7}, {3e-6, 0}, {100, 50}, {210, 105}}, {"cut 0,0 200,100"}},
         {"grazing a corner", {{190, -10}, {210, 10.0003}}, {}},
         {"resting a hair inside", {{-1, 50}, {1e-9, 50}, {200 - 1e-9, 50}, {202, 50}}, {"cut 0,50 200,50"}},
         // It passes the corner by more than a hair, and the place where it stops is a little nearer.
         {"stopping just past a corner that it grazes", {{-14 + 1.4e-6, 5 + 9e-7}, {1.4e-6, 9e-7}}, {}}});
}

TEST(SliceInput, CrossesOnceACornerThatACutHasDoubled)
{
    PlayedLevel game({squareLevel()});
    game.drag({{-10, -10}, {5, 5}, {190, 100}, {210, 100}});
    ASSERT_THAT(game.outline(), ElementsAre(Point{0, 0}, Point{0, 0}, Point{200, 100}, Point{200, 200}, Point{0, 200}));

    game.drag({{-10, -10}, {210, 210}});

    EXPECT_THAT(game.answers, ElementsAre("cut 0,0 200,100", "cut 0,0 200,200"));
}

TEST(SliceInput, CrossesATriangleAtItsTip)
{
    LevelDesign triangle = squareLevel();
    triangle.outline = {{0, 200}, {100, 0}, {200, 200}};
    expectAnswers(triangle, {{"down through the tip", {{100, -20}, {100, 220}}, {"cut 100,0 100,200"}},
                             {"up through the tip", {{100, 220}, {100, -20}}, {"cut 100,200 100,0"}}});
}

TEST(SliceInput, TurnsDragsOverAConcaveShapeIntoSlices)
{
    expectAnswers(
        uLevel(),
        {{"across both arms", {{-10, 50}, {210, 50}}, {"cut 0,50 60,50", "cut 140,50 200,50"}},
         {"out and in again", {{30, 50}, {170, 50}, {210, 50}}, {"cut 140,50 200,50"}},
         {"on from a corner that it touches", {{-40, -50}, {60, 0}, {240, 90}}, {"cut 140,40 200,70"}},
         {"grazing a corner on the way", {{-40, -49.9998}, {240, 90.0002}}, {"cut 140,40 200,70"}},
         {"the line swings over the notch",
          {{-10, 50}, {30, 50}, {30, 170}, {170, 170}},
          {"cut 0,50 60,92.35", "canceled 127.5,140 170,170"}},
         {"touching the inner corner", {{-10, 70}, {130, 210}}, {"cut 0,80 60,140", "cut 60,140 120,200"}},
         {"missing it by a hair", {{-10, 70 + 1e-9}, {130, 210}}, {"cut 0,80 60,140", "cut 60,140 120,200"}},
         {"going on from it", {{-10, 70}, {70, 150}, {80, 160}, {130, 210}}, {"cut 0,80 60,140", "cut 60,140 120,200"}},
         // Within a hair of both edges of the inner corner, but a little more than a hair from the corner.
         {"stopping beside the inner corner",
          {{138.82907719183902, 138.82907719898316},
           {139.99999927677968, 139.99999928378705},
           {140.58546031925002, 140.58546032618901},
           {375.35533834985057, 375.35533832937091}},
          {"cut 140,140 200,200"}},
         {"resting beside the inner corner, then touching it",
          {{100, 100}, {140 - 7e-7, 140 + 8e-7}, {210, 139.3}},
          {"cut 140,140 200,139.4"}}});
}

TEST(SliceInput, CountsNoSliceInAPieceThatTheSameMoveHasCutAway)
{
    LevelDesign hook = squareLevel();
    hook.outline = {{0, 0},     {340, 0},  {340, 300}, {100, 300}, {100, 260},
                    {300, 260}, {300, 20}, {200, 20},  {200, 200}, {0, 200}};
    expectAnswers(hook, {{"the bridge first", {{250, -10}, {250, 320}}, {"cut 250,0 250,20"}},
                         {"the hook first", {{250, 320}, {250, -10}}, {"cut 250,300 250,260", "cut 250,20 250,0"}}});
}

TEST(SliceInput, CutsOnAcrossANotchFromACutThatEndsJustShortOfItsCorner)
{
    // What earlier cuts left of "UTurn". The line from far below runs through W (148, 203.57), past a sliver, and by
    // a hair of V (167.36, 195), where the notch begins; a cut that ends on the way leaves a short edge on to V.
    LevelDesign remnant = squareLevel();
    remnant.outline = {{228.30783153608246, 48.115210579896917},
                       {298.69766486570313, 0.57316854539675433},
                       {167.09582025674263, 300},
                       {167, 300},
                       {123, 265.25245184820005},
                       {148, 203.56541959565803},
                       {148.47030928808098, 203.13958969387707},
                       {167.35989179026785, 195},
                       {195, 195},
                       {195, 89.000000000000014}};
    const Point from{-195.84831939208894, 355.69463789125496};
    const Point to{530.56808937069331, 34.305367710865653};
    const Point nearV{167.35988498930217, 195.0000028010603};
    const Point along = (to - from).withLength(1);
    const Point aside = Point{-along.y, along.x} * 0.01;
    const auto movesAlong = [](Point start, Point end, int moves) {
        std::vector<Point> path;
        for (int move = 0; move <= moves; ++move)
            path.push_back(start + (end - start) * move / moves);
        return path;
    };
    const std::vector<std::string> cuts{"cut 148,203.57 167.36,195", "cut 195,182.77 224.32,169.8"};
    expectAnswers(remnant, {{"stopping just short of V", {from, nearV, to}, cuts},
                            {"in one move", movesAlong(from, to, 1), cuts},
                            {"in three moves", movesAlong(from, to, 3), cuts},
                            {"in seven moves", movesAlong(from, to, 7), cuts},
                            {"stopping farther short of V", {from, nearV - along, to}, cuts},
                            {"a little to one side",
                             {from + aside, nearV + aside, to + aside},
                             {"cut 147.99,203.58 167.38,195", "cut 195,182.78 224.31,169.81"}},
                            {"a little to the other side",
                             {from - aside, nearV - aside, to - aside},
                             {"cut 148.02,203.54 166.41,195.41", "cut 195,182.76 224.33,169.79"}}});
}

TEST(SliceInput, CutsOnFromTheFarSideOfTheTipOfANotch)
{
    LevelDesign notch = squareLevel();
    notch.outline = {{0, 0}, {95, 0}, {100, 100}, {105, 0}, {200, 0}, {200, 200}, {0, 200}};
    // There the notch is narrower than a hair, and its sides are a little more than a hair from its tip.
    const double nearTip = 100 - 1.5e-6;
    expectAnswers(notch,
                  {{"a hair above the tip",
                    {{-10, nearTip}, {50, nearTip}, {150, nearTip}, {190, nearTip}, {210, nearTip}},
                    {"cut 0,100 100,100", "cut 100,100 200,100"}},
                   {"in one move", {{-10, nearTip}, {210, nearTip}}, {"cut 0,100 100,100", "cut 100,100 200,100"}},
                   {"farther above the tip",
                    {{-10, 99}, {50, 99}, {150, 99}, {190, 99}, {210, 99}},
                    {"cut 0,99 99.95,99", "cut 100.05,99 200,99"}}});
}

TEST(SliceInput, GoesOnFromBesideTheCornerOfASliverThatCutsHaveLeft)
{
    // What earlier cuts left of "X": a strip 0.07 wide from (162.5, 93.6) to (231.4, 162.5), joined to the rest there.
    LevelDesign remnant = squareLevel();
    remnant.outline = {{35.1, 104},     {0, 68.9},        {68.9, 0},      {104, 35.1},  {162.5, 93.6},
                       {162.55, 93.55}, {231.45, 162.45}, {231.4, 162.5}, {289.9, 221}, {325, 256.1},
                       {256.1, 325},    {221, 289.9},     {162.5, 231.4}, {93.6, 162.5}};
    expectAnswers(remnant, {{"from a hair beside the corner",
                             {{231.40000089514893, 162.50000099086813}, {272.863663834227, -345.42982234381282}},
                             {"cut 231.4,162.5 231.41,162.41"}}});
}

TEST(SliceInput, GoesOnFromWhereTheFingerStopsInANotchNarrowerThanAHair)
{
    // What earlier cuts left of "End3": a notch with its tip at (219.8, 201.6), where the finger stops 5e-6 above it.
    LevelDesign remnant = squareLevel();
    remnant.outline = {{219.79999999999998, 201.59999999999999}, {240.37499999999997, 53.460000000000001},
                       {286.76971235194583, 131.22199661590523}, {273, 226.79999999999998},
                       {296.00096153846152, 146.90192307692305}, {333.19809619238475, 209.37695390781559},
                       {302.39999999999998, 358.39999999999998}, {269.30744920993226, 447.04076104482425},
                       {114.3156937121764, 373.73047980305711},  {218.50081124037749, 28.807894970208061}};
    expectAnswers(remnant, {{"in and out of the notch",
                             {{440.79665119015317, -271.36237402489303},
                              {219.8000000363424, 201.59999486290511},
                              {-1.1966511174684058, 674.5623637507033}},
                             {"cut 267.65,99.18 219.8,201.6", "cut 219.8,201.6 134.84,383.44"}}});
}

TEST(SliceInput, CountsNothingForASliverThatASwipeCutsBesideAnEdgeAndACorner)
{
    // What earlier cuts left of "HourGlass". The swipe runs just outside the edge from (0, 315) to (108, 187.5),
    // crosses it 0.001 from the corner, and stops a hair from the corner on the edge before it.
    LevelDesign remnant = squareLevel();
    remnant.outline = {{107.84976525821597, 187.32263954094941},
                       {190.01919865837647, 90.046799266772155},
                       {250.25310899780544, 118.72896854425751},
                       {192, 187.5},
                       {239.78957597495585, 243.9182494148784},
                       {219.01186683658608, 375},
                       {0, 375},
                       {0, 315},
                       {108, 187.5}};
    expectAnswers(remnant, {{"past the corner",
                             {{8.2849622050426319, 305.19189429854032},
                              {9.7792718634082121e-07, 315.00000093451786},
                              {-8.2849602491882308, 324.80810757049539}},
                             {}}});
}

TEST(SliceInput, DrawsOnFromWhereTheLineLeavesTheOutline)
{
    // What earlier cuts left of "Square". The slice starts on an edge a little more than a hair short of its end, and
    // its line runs along the edge to that vertex before it turns inside.
    LevelDesign remnant = squareLevel();
    remnant.outline = {{153.99996750765115, 143.48164208369204},
                       {42.519449604762954, 42.959237967037382},
                       {48.222222222222229, 42.266835928913224},
                       {154, 38.458625685480669},
                       {154, 143.48158787376406}};
    expectAnswers(remnant, {{"from just short of a vertex",
                             {{42.050203049897732, 37.474977216407694},
                              {48.222221241752862, 42.266836474282854},
                              {54.394239433608021, 47.058695732157958},
                              {60.566257625463123, 51.850554990033061}},
                             {"canceled 48.22,42.27 60.57,51.85"}}});
}

TEST(SliceInput, CutsFromATipWhereTheFingerStopsJustBesideIt)
{
    // What earlier cuts left of "Star". The finger stops a little more than a hair from the tip at (310.7, 319.8),
    // within a hair of the edge after it. Its place on that edge is a little more than a hair from the tip too, and the
    // line from there passes the tip within a hair.
    LevelDesign remnant = squareLevel();
    remnant.outline = {{293.8, 250.9},
                       {310.7, 319.8},
                       {309.40000000000003, 390},
                       {249.60000000000002, 369.2},
                       {195, 330.2},
                       {140.4, 369.2},
                       {139.99999999999997, 369.3391304347826},
                       {90.42878787878787, 274.4287878787879},
                       {96.2, 250.9},
                       {45.5, 205.4},
                       {9.1, 149.5},
                       {68.9, 127.4},
                       {68.9, 127.4},
                       {233.36054742888146, 122.2000632195881},
                       {308.91715427006966, 188.06085412320692},
                       {308.91715427006966, 237.33332309096315}};
    const Point from{505.23600586795123, 729.2736125212164};
    const Point to{116.163992797075, -89.67361053542584};
    expectAnswers(remnant,
                  {{"stopping beside the tip", {from, (from + to) / 2, to}, {"cut 310.7,319.8 217.07,122.72"}}});
}

TEST(SliceInput, CutsToATipWhereTheFingerStopsJustBesideIt)
{
    // What earlier cuts left of "End2". The finger stops a little more than a hair from the tip at (91.73, 153.08),
    // within a hair of the edge before it. Its place on that edge is a little more than a hair from the tip too, and
    // the line to there passes the tip within a hair.
    LevelDesign remnant = squareLevel();
    remnant.outline = {{91.73344914964241, 153.08005292457136},
                       {126.81447763045105, 101.91933719146407},
                       {134.0492225830345, 109.60621933572409},
                       {116.16279069767447, 210.34883720930216}};
    const Point from{188.16003366409404, 17.474365328248382};
    const Point to{-4.693134144716339, 288.68574244680207};
    expectAnswers(remnant,
                  {{"stopping beside the tip", {from, (from + to) / 2, to}, {"cut 127.55,102.71 91.73,153.08"}}});
}

TEST(SliceInput, GoesOnFromTheSideOfANotchThatTheStepCrossesWhereACutHasEndedBesideIt)
{
    // What earlier cuts left of "Spider". The swipe passes a little more than a hair from the tip of a notch at
    // (279, 156.6) and stops beside it. The cut that ends there leaves the notch narrower than a hair at its end, and
    // the swipe goes on across the notch.
    LevelDesign remnant = squareLevel();
    remnant.outline = {{291.0681285154795, 172.83498954560073},
                       {154.13049487599713, 134.57744538839742},
                       {152.90704953439788, 133.4763445809581},
                       {146.70000000000002, 36},
                       {146.70000000000002, 36},
                       {170.1, 14.4},
                       {199.8, 3.6},
                       {232.20000000000002, 3.6},
                       {261.90000000000003, 14.4},
                       {285.3, 36},
                       {297.90000000000003, 64.8},
                       {298.8, 93.60000000000001},
                       {291.6, 117},
                       {284.40000000000003, 128.70000000000002},
                       {275.40000000000003, 136.8},
                       {329.40000000000003, 99},
                       {333.07981034008264, 78.7610431295455},
                       {350.96454456100616, 87.6877962007499},
                       {351.90000000000003, 110.7},
                       {279, 156.6},
                       {279.1648249164174, 156.54884743973253},
                       {297.34400595833245, 171.20613585814272}};
    const Point from{252.05827021015284, -158.23340311825976};
    const Point to{305.94173174048603, 471.43340119711024};
    expectAnswers(remnant,
                  {{"stopping beside the tip",
                    {from, (from + to) / 2, to},
                    {"cut 267.25,19.34 277.17,135.21", "cut 277.2,135.54 279,156.6", "cut 279,156.6 280.13,169.78"}}});
}

TEST(SliceInput, RefusesASwipeAlongAnEdgeThatACutHasLeftAHairOutOfLine)
{
    // What earlier cuts left of "HourGlass". The swipe runs along the edge from (271.16, 280.96) to the waist at
    // (192, 187.5), and along a short edge before it that a cut has left a little less than a hair out of line.
    LevelDesign remnant = squareLevel();
    remnant.outline = {{240.1733524355301, 0},
                       {253.06050816016008, 81.77486087083393},
                       {192, 187.5},
                       {271.1636420741129, 280.9570774486055},
                       {271.1636434212843, 280.9570797055235},
                       {263.2731083319764, 375},
                       {13.173416651993268, 375},
                       {10.16246084461934, 303.0026503917688},
                       {108, 187.5},
                       {0, 60},
                       {0, 0}};
    const std::vector<Drag> alongTheEdge{
        {"in one move",
         {{523.4251610736408, 578.7658151563814}, {-139.42516107364077, -203.7658151563815}},
         {"NoArea 271.16,280.96 192,187.5"}}};
    expectAnswers(remnant, alongTheEdge);

    // As along the edge without the short one.
    remnant.outline.erase(remnant.outline.begin() + 4);
    expectAnswers(remnant, alongTheEdge);
}

TEST(SliceInput, StartsFromInsideAtTheNearSideOfANarrowSlit)
{
    LevelDesign slit = squareLevel();
    slit.outline = {{0, 0}, {100, 0}, {100, 180}, {110, 180}, {110, 0}, {200, 0}, {200, 200}, {0, 200}};
    expectAnswers(slit, {{"leftwards", {{95, 150}, {85, 150}, {60, 150}, {-10, 150}}, {"cut 100,150 0,150"}},
                         {"rightwards", {{115, 150}, {125, 150}, {150, 150}, {210, 150}}, {"cut 110,150 200,150"}}});
}

TEST(SliceInput, StopsAtARefusalAndRepeatsABlockedOneNearItsEdge)
{
    expectAnswers(
        uLevel({}, {7}),
        {{"across both arms", {{-10, 50}, {210, 50}}, {"Blocked 0,50 60,50"}},
         {"slowly", {{-10, 50}, {10, 50}, {25, 50}, {40, 50}}, {"Blocked 0,50 10,50", "Blocked 0,50 25,50"}}});
}

TEST(SliceInput, FollowsOnlyAFingerThatIsDownAndTakesItsLastPosition)
{
    PlayedLevel game({squareLevel()});

    game.host.mouseMove(game.toStage({-10, 20}));
    game.host.mouseMove(game.toStage({210, 20}));
    game.press({-10, 50});
    game.move({100, 50});
    game.release({210, 50});

    EXPECT_THAT(game.answers, ElementsAre("cut 0,50 200,50"));
}

TEST(SliceInput, IsBrokenOnceByTheBallsThatReachTheLine)
{
    PlayedLevel game({squareLevel({ballAt({40, 80}, {0, -60}), ballAt({80, 80}, {0, -60}), ballAt({125, 50})})});
    game.press({-10, 50});
    game.move({120, 50});
    game.host.runFrames(15);
    EXPECT_THAT(game.answers, IsEmpty()) << "a ball beyond the finger does not count";

    game.host.runFrames(15);
    game.release({120, 50});

    EXPECT_THAT(game.answers, ElementsAre("Broken 0,50 120,50"));
    EXPECT_EQ(game.state().status(), LevelStatus::LOST);
    EXPECT_EQ(game.balls()[0]->velocity, (Point{0, -60}));
}

TEST(SliceInput, LeavesNoLineBehindForTheNextLevel)
{
    PlayedLevel game({squareLevel(), uLevel({ballAt({30, 50})})});
    game.press({-10, 50});
    game.move({100, 50});

    game.play("horseshoe");
    game.host.runFrames(2);

    EXPECT_EQ(game.state().status(), LevelStatus::ACTIVE);
    EXPECT_EQ(game.stats().sliceCount(), 0);
}

TEST(SliceInput, AllocatesNothingWhileASliceIsDrawnAndTheBallsBounce)
{
    PlayedLevel game({squareLevel({ballAt({40, 150}, {-150, 0}), ballAt({100, 150}, {150, 0})}, {2})});
    const auto drawOn = [&] {
        for (int step = 0; step < 150; ++step) {
            game.move({20.0 + step, 30 + step / 7.0});
            game.host.runFrames();
        }
    };
    game.press({-10, 30});
    drawOn();

    const AllocationCounter allocations;
    drawOn();

    EXPECT_EQ(allocations.count(), 0);
    EXPECT_THAT(game.answers, IsEmpty());
}
