#pragma once

#include "framework/configuration/IConfigurable.h"
#include "framework/gameEngine/IUpdateable.h"
#include "framework/gameEngine/effects/Effect.h"
#include "quorvel/Prelude.h"

namespace quorvel {

/// Wipes a DashedLine away, from its end towards its start.
class SliceInvalidEffect : public Effect, public virtual IConfigurable, public virtual IUpdateable {
public:
    void configure(const Value& configuration) override;
    void initialize(const Value& data = {}) override;
    void deinitialize() override;

    void update(double seconds) override;
    bool completed() const override { return _remainingLength <= 0; }

    std::optional<Rectangle> getDrawBounds(const std::optional<Matrix>& matrix) override;
    void draw(BitmapData& target, const Matrix& matrix, const std::optional<ColorTransform>& parentColor) override;

private:
    /// In units per second.
    double _dashDisappearRate = 0;
    /// Whether the dashes are laid out from the line's end.
    bool _reverseDashOffset = false;

    Ref<BitmapData> _lineGraphicData;
    double _remainingLength = 0;
};

} // namespace quorvel
