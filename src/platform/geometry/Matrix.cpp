/*
 * Builds, chains and inverts affine mappings, and finds the bounds of a mapped rectangle.
 */
#include "platform/geometry/Matrix.h"

namespace platform {

Matrix Matrix::rotation(double radians)
{
    const double cosine = std::cos(radians);
    const double sine = std::sin(radians);
    return {cosine, sine, -sine, cosine, 0, 0};
}

Matrix Matrix::then(const Matrix& next) const
{
    // This translation is where the origin lands, so the next mapping moves it like any other
    // point.
    const Point origin = next.map(Point{tx, ty});
    return {.a = a * next.a + b * next.c,
            .b = a * next.b + b * next.d,
            .c = c * next.a + d * next.c,
            .d = c * next.b + d * next.d,
            .tx = origin.x,
            .ty = origin.y};
}

std::optional<Matrix> Matrix::inverted() const
{
    const double determinant = a * d - b * c;
    // Besides zero this turns away subnormal, infinite and NaN determinants, which are no use as
    // divisors.
    if (!std::isnormal(determinant))
        return std::nullopt;
    return Matrix{.a = d / determinant,
                  .b = -b / determinant,
                  .c = -c / determinant,
                  .d = a / determinant,
                  .tx = (c * ty - d * tx) / determinant,
                  .ty = (b * tx - a * ty) / determinant};
}

// A rotation can make any corner the outermost, so all four count. A quarter turn takes a 10 by 20
// rectangle at the origin to x from -20 to 0 and y from 0 to 10.
Rectangle Matrix::map(const Rectangle& rectangle) const
{
    return Rectangle::at(map(rectangle.topLeft()))
        .united(map(Point{rectangle.right(), rectangle.top()}))
        .united(map(Point{rectangle.right(), rectangle.bottom()}))
        .united(map(Point{rectangle.left(), rectangle.bottom()}));
}

} // namespace platform
