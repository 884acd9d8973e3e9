#pragma once

#include <cairo.h>
#include <cstdint>
#include <memory>
#include <span>

struct Picture;

using Surface = std::shared_ptr<cairo_surface_t>;

Surface newSurface(cairo_format_t format, int width, int height);

/// A context on the surface, for one frame; Cairo destroys it with the returned pointer.
std::unique_ptr<cairo_t, decltype(&cairo_destroy)> contextOn(const Surface& target);

std::span<const std::uint32_t> pixelsOf(const Surface& target);

/// The window into which every floor paints, of the stage's size.
const Surface& floorWindow();

/// A picture of the record as a surface, drawn by Cairo alone from here on: one without a channel for alpha, where it
/// lets nothing through.
Surface surfaceOf(const Picture& picture);

void paintAt(cairo_t* context, const Surface& picture, double x, double y);
