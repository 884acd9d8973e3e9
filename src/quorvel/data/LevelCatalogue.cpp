#include "quorvel/data/LevelCatalogue.h"

namespace quorvel {

namespace {

constexpr double SMALL = 0.14;
constexpr double MEDIUM = 0.2;
constexpr double LARGE = 0.32;

} // namespace

std::string LevelDesign::pictureResourceID() const
{
    return "quorvel.assets.levels." + picture;
}

std::span<const LevelDesign> levelCatalogue()
{
    // The balls take the same ways in every attempt, so how they start does much to make a level easy or hard.
    // The Playability tests print how long each level takes.
    // clang-format off
    static const std::vector<LevelDesign> levels{
        // Nothing can go wrong: the picture marks three cuts, and it takes all three to win.
        {.id = "Tutorial", .scale = 1.3, .goal = 0.4, .required = false, .stateSaved = false,
         .color = 0x990099, .picture = "TLevel_TouchScreen",
         .outline = {{0, 0}, {300, 0}, {300, 80}, {190, 80}, {190, 300}, {110, 300}, {110, 80}, {0, 80}}},

        // A present with one ball in it: cut where the ball has just been.
        {.id = "Square", .scale = 1.5, .goal = 0.3, .points = 100,
         .color = 0xCC0066, .picture = "SquareLevel",
         .outline = {{0, 0}, {200, 0}, {200, 200}, {0, 200}},
         .balls = {{"ball1", MEDIUM, {50, 50}, {90, -90}}}},

        // A circus tent. Both balls must stay on one side; the sharp corners are easy bites.
        {.id = "Triangle", .scale = 1.1, .goal = 0.3, .points = 100,
         .color = 0xCC0000, .picture = "TriangleLevel",
         .outline = {{200, 0}, {400, 200}, {0, 200}},
         .balls = {{"ball1", MEDIUM, {160, 120}, {-100, 45}},
                   {"ball2", MEDIUM, {250, 140}, {55, -105}}}},

        // A ball starts at each end: wait until they meet, then cut the pipe behind them.
        {.id = "BentPipe", .scale = 1.3, .goal = 0.3, .points = 200,
         .color = 0xFF9900, .picture = "BentPipeLevel",
         .outline = {{0, 0}, {84, 0}, {84, 74}, {200, 190}, {200, 300}, {116, 300}, {116, 226}, {0, 110}},
         .balls = {{"ball1", MEDIUM, {35, 45}, {110, -65}},
                   {"ball2", MEDIUM, {145, 260}, {-115, -50}}}},

        // A road that doubles back. Take whichever lane is empty.
        {.id = "UTurn", .scale = 1.5, .goal = 0.3, .points = 200,
         .color = 0xFFCC00, .picture = "ULevel",
         .outline = {{0, 0}, {70, 0}, {70, 130}, {130, 130}, {130, 0}, {200, 0}, {200, 200}, {0, 200}},
         .balls = {{"ball1", MEDIUM, {40, 90}, {95, 70}},
                   {"ball2", MEDIUM, {135, 170}, {55, -105}},
                   {"ball2", MEDIUM, {160, 120}, {70, -95}}}},

        // Two heavy balls below and a quick one above: let it drop through the neck.
        {.id = "HourGlass", .scale = 1.5, .goal = 0.4, .points = 200,
         .color = 0x99CC00, .picture = "HourGlassLevel",
         .outline = {{200, 0}, {200, 40}, {128, 125}, {200, 210}, {200, 250}, {0, 250}, {0, 210}, {72, 125},
                     {0, 40}, {0, 0}},
         .balls = {{"ball1", MEDIUM, {105, 45}, {-70, -100}},
                   {"ball2", LARGE, {65, 190}, {-40, 75}},
                   {"ball3", LARGE, {130, 195}, {45, -70}}}},

        // A snake, shortened from both ends as the balls wander along it.
        {.id = "S", .scale = 1.5, .goal = 0.3, .points = 300,
         .color = 0x229922, .picture = "SLevel",
         .outline = {{45, 0}, {200, 0}, {200, 64}, {64, 64}, {64, 108}, {155, 108}, {200, 153}, {200, 235},
                     {155, 280}, {0, 280}, {0, 216}, {136, 216}, {136, 172}, {45, 172}, {0, 127}, {0, 45}},
         .balls = {{"ball1", MEDIUM, {90, 30}, {100, 55}},
                   {"ball2", MEDIUM, {95, 145}, {65, -95}},
                   {"ball3", MEDIUM, {155, 225}, {-60, 95}},
                   {"ball4", MEDIUM, {135, 250}, {35, 105}}}},

        // A compass with no corner to hide behind: shave the rim, a little at a time.
        {.id = "Octagon", .scale = 1.7, .goal = 0.4, .points = 300,
         .color = 0x007777, .picture = "OctagonLevel",
         .outline = {{59, 0}, {141, 0}, {200, 59}, {200, 141}, {141, 200}, {59, 200}, {0, 141}, {0, 59}},
         .balls = {{"ball1", MEDIUM, {70, 60}, {95, 35}},
                   {"ball2", MEDIUM, {140, 70}, {-25, 100}},
                   {"ball3", MEDIUM, {130, 140}, {-105, -20}},
                   {"ball4", MEDIUM, {60, 130}, {50, -90}}}},

        // Fast fish and the first white edge, with a gentle goal to make up for them.
        {.id = "Trapezoid", .scale = 1.3, .goal = 0.55, .points = 300,
         .color = 0x0055BB, .picture = "TrapezoidLevel",
         .outline = {{0, 0}, {200, 100}, {200, 200}, {0, 300}},
         .unsliceableEdges = {3},
         .balls = {{"ball1", MEDIUM, {100, 100}, {-90, -90}},
                   {"ball2", MEDIUM, {100, 150}, {120, 60}},
                   {"ball3", MEDIUM, {100, 200}, {-30, 150}},
                   {"ball4", LARGE, {50, 150}, {60, 60}}}},

        // Two plasters with white ends and a ball in every arm. Two whole arms are not enough.
        {.id = "Cross", .scale = 1.8, .goal = 0.5, .points = 300,
         .color = 0x007777, .picture = "CrossLevel",
         .outline = {{65, 0}, {135, 0}, {135, 65}, {200, 65}, {200, 135}, {135, 135}, {135, 200}, {65, 200},
                     {65, 135}, {0, 135}, {0, 65}, {65, 65}},
         .unsliceableEdges = {0, 3, 6, 9},
         .balls = {{"ball1", MEDIUM, {95, 25}, {-50, -90}},
                   {"ball2", MEDIUM, {170, 110}, {55, -90}},
                   {"ball3", MEDIUM, {100, 175}, {-90, -55}},
                   {"ball4", MEDIUM, {40, 105}, {90, -55}}}},

        // A windmill whose sails only come off near the hub, where the traffic is.
        {.id = "X", .scale = 1.3, .goal = 0.3, .points = 300,
         .color = 0x339933, .picture = "XLevel",
         .outline = {{125, 72}, {170, 27}, {197, 0}, {250, 53}, {223, 80}, {178, 125}, {223, 170}, {250, 197},
                     {197, 250}, {170, 223}, {125, 178}, {80, 223}, {53, 250}, {0, 197}, {27, 170}, {72, 125},
                     {27, 80}, {0, 53}, {53, 0}, {80, 27}},
         .unsliceableEdges = {1, 3, 6, 8, 11, 13, 16, 18},
         .balls = {{"ball1", SMALL, {125, 125}, {-110, 65}},
                   {"ball2", MEDIUM, {185, 85}, {-95, 45}},
                   {"ball3", MEDIUM, {170, 165}, {-55, 85}},
                   {"ball4", MEDIUM, {80, 160}, {-95, 50}},
                   {"ball5", MEDIUM, {65, 80}, {-100, 35}}}},

        // A bang with white edges all over the place: look before every cut.
        {.id = "Chaos", .scale = 1.1, .goal = 0.3, .points = 400,
         .color = 0x99CC00, .picture = "ChaosLevel",
         .outline = {{118, 78}, {128, 8}, {192, 62}, {252, 0}, {268, 72}, {388, 18}, {328, 112}, {410, 150},
                     {322, 178}, {372, 278}, {262, 222}, {232, 300}, {186, 232}, {96, 292}, {112, 212}, {0, 218},
                     {72, 158}, {14, 112}, {78, 108}, {32, 30}},
         .unsliceableEdges = {0, 1, 5, 7, 10, 13, 16, 18},
         .balls = {{"ball1", SMALL, {200, 115}, {-125, -85}},
                   {"ball2", MEDIUM, {130, 160}, {-130, 40}},
                   {"ball3", MEDIUM, {275, 135}, {-40, -125}},
                   {"ball4", LARGE, {205, 185}, {-35, 90}}}},

        // The shaft breaks only at its middle, and only with all three balls at one end.
        {.id = "Bone", .scale = 1.1, .goal = 0.3, .points = 300,
         .color = 0xFFCC00, .picture = "BoneLevel",
         .outline = {{52, 0}, {112, 62}, {168, 62}, {232, 62}, {288, 62}, {348, 0}, {400, 48}, {368, 100},
                     {400, 152}, {348, 200}, {288, 138}, {232, 138}, {168, 138}, {112, 138}, {52, 200}, {0, 152},
                     {32, 100}, {0, 48}},
         .unsliceableEdges = {1, 3, 6, 7, 10, 12, 15, 16},
         .balls = {{"ball1", SMALL, {85, 60}, {-110, 85}},
                   {"ball2", SMALL, {325, 115}, {-115, -80}},
                   {"ball3", MEDIUM, {195, 115}, {125, -35}}}},

        // White and open edges take turns, so the points come off on the slant.
        {.id = "Star", .scale = 1.3, .goal = 0.3, .points = 400,
         .color = 0xFF9900, .picture = "StarLevel",
         .outline = {{150, 0}, {179, 43}, {197, 95}, {247, 98}, {293, 115}, {265, 158}, {226, 193}, {239, 246},
                     {238, 300}, {192, 284}, {150, 254}, {108, 284}, {62, 300}, {61, 246}, {74, 193}, {35, 158},
                     {7, 115}, {53, 98}, {103, 95}, {121, 43}},
         .unsliceableEdges = {0, 2, 6, 8, 10, 12, 14, 16, 18},
         .balls = {{"ball1", MEDIUM, {150, 90}, {45, 110}},
                   {"ball2", MEDIUM, {150, 215}, {-105, -45}},
                   {"ball3", LARGE, {105, 160}, {60, -55}},
                   {"ball4", LARGE, {195, 160}, {-35, 75}}}},

        // The big one. The legs are for free; then eight slow balls crowd an ever smaller body.
        {.id = "Spider", .scale = 0.9, .goal = 0.2, .points = 800,
         .color = 0xCC0000, .picture = "SpiderLevel",
         .outline = {{400, 280}, {362, 243}, {294, 236}, {278, 252}, {264, 280}, {252, 258}, {228, 258},
                     {216, 280}, {202, 252}, {186, 236}, {118, 243}, {80, 280}, {102, 222}, {174, 216}, {58, 208},
                     {2, 266}, {44, 184}, {168, 195}, {37, 161}, {0, 44}, {54, 138}, {170, 174}, {89, 123},
                     {94, 0}, {114, 110}, {174, 152}, {164, 143}, {156, 130}, {148, 104}, {149, 72}, {163, 40},
                     {189, 16}, {222, 4}, {258, 4}, {291, 16}, {317, 40}, {331, 72}, {332, 104}, {324, 130},
                     {316, 143}, {306, 152}, {366, 110}, {386, 0}, {391, 123}, {310, 174}, {426, 138}, {480, 44},
                     {443, 161}, {312, 195}, {436, 184}, {478, 266}, {422, 208}, {306, 216}, {378, 222}},
         .unsliceableEdges = {2, 8, 32},
         .balls = {{"ball1", SMALL, {220, 135}, {-80, -25}},
                   {"ball2", SMALL, {210, 75}, {80, -30}},
                   {"ball3", SMALL, {280, 85}, {-25, 80}},
                   {"ball4", SMALL, {260, 150}, {45, -70}},
                   {"ball5", SMALL, {290, 170}, {80, -20}},
                   {"ball6", MEDIUM, {225, 30}, {40, -75}},
                   {"ball7", MEDIUM, {210, 175}, {75, -35}},
                   {"ball8", MEDIUM, {205, 130}, {-80, -30}}}},

        // A treat after the spider. The icing is hard: lift off a tier, then cut down to the plate.
        {.id = "Cake", .scale = 1.2, .goal = 0.3, .points = 200,
         .color = 0xCC0066, .picture = "CakeLevel",
         .outline = {{0, 165}, {45, 165}, {45, 80}, {90, 80}, {90, 0}, {200, 0}, {200, 80}, {245, 80}, {245, 165},
                     {290, 165}, {290, 260}, {0, 260}},
         .unsliceableEdges = {0, 2, 4, 6, 8, 9, 11},
         .balls = {{"ball1", SMALL, {145, 40}, {70, 115}},
                   {"ball2", SMALL, {60, 215}, {125, -55}},
                   {"ball3", MEDIUM, {190, 125}, {-100, 60}},
                   {"ball4", LARGE, {200, 210}, {-70, -45}}}},

        // The farewell begins: a whale comes up to cheer.
        {.id = "End1", .goal = 0.05, .hidden = true, .stateSaved = false,
         .color = 0x0055BB, .picture = "EndLevel1",
         .outline = {{0, 205}, {4, 175}, {17, 147}, {38, 124}, {66, 108}, {98, 100}, {122, 98}, {119, 74},
                     {108, 58}, {92, 55}, {74, 64}, {66, 46}, {76, 28}, {96, 22}, {118, 34}, {120, 12}, {134, 0},
                     {148, 12}, {150, 34}, {172, 22}, {192, 28}, {202, 46}, {194, 64}, {176, 55}, {160, 58},
                     {149, 74}, {146, 99}, {180, 104}, {214, 118}, {246, 140}, {276, 164}, {304, 178}, {328, 176},
                     {346, 160}, {352, 136}, {324, 126}, {304, 104}, {298, 68}, {342, 76}, {374, 102}, {406, 76},
                     {450, 68}, {444, 104}, {424, 126}, {398, 138}, {396, 176}, {380, 216}, {350, 250}, {308, 276},
                     {256, 293}, {196, 300}, {110, 299}, {60, 288}, {26, 267}, {7, 238}}},

        // A ruby heart, in full colour, says thank you.
        {.id = "End2", .scale = 1.2, .goal = 0.1, .hidden = true, .stateSaved = false,
         .color = 0xCC0000, .picture = "EndLevel2", .pictureAlpha = 1,
         .outline = {{150, 56}, {202, 0}, {272, 14}, {300, 118}, {150, 300}, {0, 118}, {28, 14}, {98, 0}}},

        // A hand waves goodbye.
        {.id = "End3", .scale = 1.4, .goal = 0.1, .hidden = true, .stateSaved = false,
         .color = 0xFFCC99, .picture = "EndLevel3",
         .outline = {{0, 186}, {30, 160}, {76, 204}, {46, 46}, {63, 31}, {86, 36}, {114, 144}, {112, 11}, {134, 0},
                     {156, 11}, {157, 144}, {172, 36}, {194, 30}, {212, 44}, {195, 162}, {214, 96}, {233, 93},
                     {247, 106}, {216, 256}, {188, 331}, {88, 331}}},

        // A teddy wants one more hug.
        {.id = "End4", .scale = 1.3, .goal = 0.1, .hidden = true, .stateSaved = false,
         .color = 0x993300, .picture = "EndLevel4",
         .outline = {{187, 14}, {212, 21}, {221, 7}, {238, 1}, {257, 6}, {269, 22}, {268, 42}, {253, 57},
                     {258, 82}, {254, 108}, {243, 129}, {227, 144}, {256, 146}, {294, 130}, {318, 124}, {336, 133},
                     {344, 152}, {338, 172}, {320, 186}, {286, 203}, {254, 212}, {259, 234}, {258, 254},
                     {282, 256}, {301, 270}, {311, 292}, {309, 315}, {295, 332}, {274, 338}, {251, 335},
                     {231, 322}, {216, 303}, {200, 307}, {182, 309}, {162, 309}, {144, 307}, {128, 303},
                     {113, 322}, {93, 335}, {70, 338}, {49, 332}, {35, 315}, {33, 292}, {43, 270}, {62, 256},
                     {86, 254}, {85, 234}, {90, 212}, {58, 203}, {24, 186}, {6, 172}, {0, 152}, {8, 133},
                     {26, 124}, {50, 130}, {88, 146}, {117, 144}, {101, 129}, {90, 108}, {86, 82}, {91, 57},
                     {76, 42}, {75, 22}, {87, 6}, {106, 1}, {123, 7}, {132, 21}, {157, 14}}},

        // The last challenge: a small dragon, armoured from snout to tail, and every ball at top speed.
        {.id = "End5", .scale = 1.3, .goal = 0.3, .points = 1000, .hidden = true,
         .color = 0x80FF3F, .picture = "EndLevel5",
         .outline = {{205, 324}, {204, 332}, {206, 339}, {209, 346}, {205, 358}, {146, 358}, {142, 348},
                     {147, 338}, {155, 328}, {124, 328}, {122, 358}, {58, 358}, {62, 342}, {78, 332}, {72, 314},
                     {60, 298}, {51, 280}, {46, 260}, {45, 240}, {48, 221}, {54, 204}, {36, 202}, {16, 193},
                     {26, 184}, {16, 172}, {40, 168}, {66, 168}, {76, 150}, {76, 136}, {44, 134}, {24, 126},
                     {16, 112}, {44, 113}, {68, 106}, {84, 88}, {62, 94}, {42, 95}, {35, 105}, {28, 95}, {10, 92},
                     {0, 76}, {3, 52}, {20, 38}, {36, 33}, {52, 31}, {60, 18}, {73, 8}, {89, 2}, {106, 0},
                     {123, 3}, {139, 11}, {152, 24}, {160, 41}, {164, 60}, {165, 80}, {167, 98}, {172, 114},
                     {210, 110}, {195, 146}, {232, 150}, {211, 182}, {243, 196}, {220, 218}, {224, 232},
                     {230, 243}, {238, 250}, {246, 252}, {254, 249}, {260, 242}, {264, 232}, {266, 221},
                     {266, 210}, {265, 200}, {252, 200}, {274, 152}, {298, 196}, {287, 199}, {290, 220},
                     {289, 244}, {282, 266}, {270, 285}, {254, 300}, {236, 310}, {220, 315}, {208, 317}},
         .unsliceableEdges = {3, 4, 5, 6, 7, 9, 10, 11, 21, 22, 23, 24, 28, 29, 30, 36, 37, 39, 40, 41, 56, 57, 58,
                              59, 60, 61, 72, 73, 74, 75, 76, 78, 79},
         .balls = {{"ball1", SMALL, {90, 55}, {-135, 70}},
                   {"ball2", SMALL, {125, 215}, {125, 80}},
                   {"ball3", SMALL, {200, 290}, {-125, -85}},
                   {"ball4", MEDIUM, {125, 180}, {140, -50}},
                   {"ball4", MEDIUM, {70, 225}, {-145, -40}},
                   {"ball4", LARGE, {175, 165}, {-125, 70}}}},

        // A spinning top that never stops: there is no goal to reach.
        {.id = "End6", .scale = 1.3, .goal = 0, .progressVisible = false, .hidden = true, .stateSaved = false,
         .color = 0x990066, .picture = "EndLevel6_TouchScreen",
         .outline = {{140, 0}, {140, 76}, {221, 94}, {250, 122}, {250, 158}, {147, 262}, {128, 300}, {122, 300},
                     {103, 262}, {0, 158}, {0, 122}, {29, 94}, {110, 76}, {110, 0}}},
    };
    // clang-format on
    return levels;
}

} // namespace quorvel
