#include "framework/math/Orientation.h"

#include <array>
#include <cmath>
#include <numeric>

namespace framework::inline math {

namespace {

/// A sum of six products without rounding, held as terms that share no binary place, the smallest first.
class ExactSum {
public:
    void addCrossProduct(Point u, Point v)
    {
        addProduct(u.x, v.y);
        addProduct(-u.y, v.x);
    }

    double rounded() const { return std::accumulate(_terms.begin(), _terms.end(), 0.0); }

private:
    void addProduct(double first, double second)
    {
        const double product = first * second;
        add(std::fma(first, second, -product));
        add(product);
    }

    void add(double carry)
    {
        for (std::size_t index = 0; index < _count; ++index) {
            // What an addition rounds away is itself a double, and these steps recover it.
            const double sum = carry + _terms[index];
            const double takenFromTerm = sum - carry;
            _terms[index] = (carry - (sum - takenFromTerm)) + (_terms[index] - takenFromTerm);
            carry = sum;
        }
        _terms[_count++] = carry;
    }

    std::array<double, 12> _terms{};
    std::size_t _count = 0;
};

} // namespace

double orientation(Point a, Point b, Point p)
{
    const double left = (b.x - a.x) * (p.y - a.y);
    const double right = (b.y - a.y) * (p.x - a.x);
    const bool fewDigitsCancel = std::abs(left - right) >= (std::abs(left) + std::abs(right)) / 16;
    if (fewDigitsCancel)
        return left - right;

    ExactSum sum;
    sum.addCrossProduct(a, b);
    sum.addCrossProduct(b, p);
    sum.addCrossProduct(p, a);
    return sum.rounded();
}

} // namespace framework::inline math
