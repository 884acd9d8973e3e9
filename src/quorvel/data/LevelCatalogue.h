#pragma once

#include "platform/geometry/Point.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace quorvel {

/// A ball at the start of its level, in the outline's coordinates.
struct BallDesign {
    /// Need not be unique: balls are never looked up.
    std::string id;
    /// Of a ball of radius 50.
    double scale = 1;
    platform::Point position;
    /// In units a second.
    platform::Point velocity;
};

/// One level as its designer writes it down. What an entry leaves out is as in the level template.
struct LevelDesign {
    std::string id;
    /// Magnifies the outline, the picture, the balls and their speeds.
    double scale = 1;
    /// The level is won when this share of the starting area, or less, remains.
    double goal = 0;
    int points = 0;
    bool progressVisible = true;
    /// A level that is required and whose state is saved locks the later ones until it is won.
    bool required = true;
    /// The menu does not list a hidden level while it is locked.
    bool hidden = false;
    bool stateSaved = true;
    std::uint32_t color = 0;
    /// The name of a file in assets/levels/ without its ".svg", drawn in the outline's coordinates.
    std::string picture;
    double pictureAlpha = 0.3;
    /// A simple polygon of whole-numbered points, clockwise on the screen.
    std::vector<platform::Point> outline;
    /// Edge k runs from point k of the outline to the next.
    std::vector<int> unsliceableEdges;
    std::vector<BallDesign> balls;

    std::string pictureResourceID() const;
};

/// The built-in levels in playing order.
std::span<const LevelDesign> levelCatalogue();

} // namespace quorvel
