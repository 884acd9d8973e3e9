#pragma once

#include "framework/gameEngine/views/PlayViewBase.h"
#include "quorvel/Prelude.h"

namespace quorvel {

/// Shows the level in a bitmap of the design's shape, as large as fits and centred on the stage.
class PlayView : public PlayViewBase {
public:
    void initialize(const Value& data = {}) override;
    void deinitialize() override;

    /// Replaces the bitmap's surface with a black one of the right size.
    void resize();

    /// Never shown: its own coordinates are the game's. It exists from initialize() to deinitialize().
    Ref<DisplayObject> gameCoordinatesObject;

private:
    void onStageResize() { resize(); }
};

} // namespace quorvel
