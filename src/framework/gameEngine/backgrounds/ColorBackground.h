#pragma once

#include "framework/configuration/IConfigurable.h"
#include "framework/gameEngine/backgrounds/IBackground.h"

namespace framework::inline gameEngine {

/// Erases the scene graph's dirty rectangle with the configured "color".
class ColorBackground : public virtual IConfigurable, public virtual IBackground {
public:
    void configure(const Value& configuration) override;
    void update(double /*seconds*/) override {}
    std::optional<Rectangle> getDrawBounds(const std::optional<Matrix>&) override { return std::nullopt; }
    void draw(BitmapData& target, const Matrix&, const std::optional<ColorTransform>&) override;

private:
    std::uint32_t _color = 0;
};

} // namespace framework::inline gameEngine
