#pragma once

#include "framework/gameEngine/controllers/PlayControllerBase.h"
#include "framework/gameEngine/levels/ILevelSummary.h"
#include "quorvel/Prelude.h"

namespace quorvel {

class PlayView;

/// Plays a level at the stage's scale and ends it. The result is saved at once; the level then goes on moving without
/// input until, after a delay, the won-level screen is shown or the level starts again.
class PlayController : public PlayControllerBase {
public:
    /// Also reads "wonLevelDelay" and "lostLevelDelay".
    void configure(const Value& data) override;
    void initialize(const Value& data = {}) override;
    void deinitialize() override;

protected:
    DisplayObject* coordinateObject() const override;
    void updateDrawTransform(Matrix& transform) override;
    void onViewEnterFrame() override;
    void onLevelPaused() override;
    void onLevelResumed() override;

    /// Stops the input, and scores and stores the result.
    Ref<ILevelSummary> endLevel();

private:
    void beginEnding(bool won);
    void saveStats() const;
    void onLevelEndingEnterFrame();
    void onLevelEndedEnterFrame() { PlayControllerBase::onViewEnterFrame(); }
    void onStageResize();

    PlayView* _view = nullptr;
    double _wonLevelDelay = 0;
    double _lostLevelDelay = 0;
    double _timeUntilLevelEnded = 0;
    Ref<ILevelSummary> _levelSummary;
};

} // namespace quorvel
