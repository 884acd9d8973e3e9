#pragma once

#include "framework/configuration/IConfigurable.h"
#include "framework/gameEngine/IUpdateable.h"
#include "framework/gameEngine/effects/Effect.h"
#include "quorvel/game/effects/DashedLine.h"

namespace quorvel {

/// Bursts a DashedLine into its dashes, which tumble out of the view.
class SliceBreakEffect : public Effect, public virtual IConfigurable, public virtual IUpdateable {
public:
    void configure(const Value& configuration) override;
    void initialize(const Value& data = {}) override;
    void deinitialize() override;

    void update(double seconds) override;
    bool completed() const override { return _lineDashes.empty(); }

    std::optional<Rectangle> getDrawBounds(const std::optional<Matrix>& matrix) override;
    void draw(BitmapData& target, const Matrix& matrix, const std::optional<ColorTransform>& parentColor) override;

private:
    struct Dash {
        /// Of its centre, in the level's coordinates: the effect's own position plays no part.
        Point position;
        Point velocity;
        double rotationalVelocity = 0;
        double rotation = 0;
    };

    void createDashes(const DashedLine& line);
    Matrix dashTransform(const Dash& dash, const Matrix& view) const;

    Point _gravity;
    double _maxDashSpeedX = 0;
    double _maxDashSpeedY = 0;
    double _maxDashRotationalSpeed = 0;

    Ref<BitmapData> _dashData;
    std::vector<Dash> _lineDashes;
};

} // namespace quorvel
