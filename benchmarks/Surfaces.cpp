/*
 * Wraps cairo image surfaces for the floor's painting: surfaces and contexts that release
 * themselves, one shared window, and the change from a recorded picture to a surface. Pixels are
 * also reached directly as 32-bit words, so cairo has to be told before they are read and after
 * they are written.
 */
#include "Surfaces.h"

#include "FrameRecord.h"
#include "Phone.h"

#include <cstring>

Surface newSurface(cairo_format_t format, int width, int height)
{
    return {cairo_image_surface_create(format, width, height), cairo_surface_destroy};
}

std::unique_ptr<cairo_t, decltype(&cairo_destroy)> contextOn(const Surface& target)
{
    return {cairo_create(target.get()), cairo_destroy};
}

std::span<const std::uint32_t> pixelsOf(const Surface& target)
{
    cairo_surface_flush(target.get());
    const auto* data = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(target.get()));
    // The count goes by the stride, so any padding at the end of a row is in the span too.
    return {data, static_cast<std::size_t>(cairo_image_surface_get_height(target.get())) *
                      cairo_image_surface_get_stride(target.get()) / sizeof *data};
}

/// It is painted through at once, as the game's window is before a case: memory that was never written reads as one
/// shared page, and would make the copies that the floor is measured in look cheap.
const Surface& floorWindow()
{
    static const Surface stage = [] {
        Surface window = newSurface(CAIRO_FORMAT_RGB24, PHONE_WIDTH, PHONE_HEIGHT);
        const auto context = contextOn(window);
        cairo_set_source_rgb(context.get(), 0.2, 0.2, 0.2);
        cairo_paint(context.get());
        return window;
    }();
    return stage;
}

Surface surfaceOf(const Picture& picture)
{
    const int width = picture.area.width();
    // RGB24 has no alpha, so cairo can copy an opaque picture where ARGB32 would need blending.
    Surface result =
        newSurface(picture.opaque ? CAIRO_FORMAT_RGB24 : CAIRO_FORMAT_ARGB32, width, picture.area.height());
    auto* rows = cairo_image_surface_get_data(result.get());
    const int stride = cairo_image_surface_get_stride(result.get());
    // The picture's rows are packed, while the surface's stride may be wider, so each is copied by
    // itself.
    for (int y = 0; y < picture.area.height(); ++y)
        std::memcpy(rows + static_cast<std::ptrdiff_t>(y) * stride,
                    &picture.pixels[static_cast<std::size_t>(y) * width], std::size_t{4} * width);
    cairo_surface_mark_dirty(result.get());
    return result;
}

void paintAt(cairo_t* context, const Surface& picture, double x, double y)
{
    cairo_set_source_surface(context, picture.get(), x, y);
    cairo_paint(context);
}
