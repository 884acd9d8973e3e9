#pragma once

#include "framework/configuration/IConfigurable.h"
#include "framework/gameEngine/objects/BehaviorBase.h"
#include "quorvel/game/effects/DashedLine.h"
#include "quorvel/game/events/SliceEvents.h"

namespace platform {
class Sound;
}

namespace framework::inline gameEngine {
class BitmapGraphic;
class EffectSetup;
} // namespace framework::inline gameEngine

namespace quorvel {

class SecretsModel;

/// Shows the slice that is being drawn as a dashed line, and answers each end of a slice with a sound and an effect.
class SliceLineGraphicBehavior : public BehaviorBase, public virtual IConfigurable {
public:
    using BehaviorBase::BehaviorBase;

    /// Throws for a sound that does not exist. An effect that does not is left out.
    void configure(const Value& configuration) override;
    void activate(const Value& state = {}) override;
    void deactivate() override;

    /// A dash begins at the start, so the dashes stand still while the end moves.
    void moveLine(Point start, Point end);

private:
    struct SliceSound {
        double minLength = 0;
        Ref<Sound> sound;
    };

    /// Either may be null.
    struct Feedback {
        Ref<Sound> sound;
        Ref<EffectSetup> effect;
    };

    void onSliceMoved(const SliceEvent& event);
    void onSliceCompleted(const SliceEvent& event);
    void onSliceCanceled(const SliceEvent& event);
    void onSliceFailed(const SliceFailedEvent& event);

    Ref<Sound> soundOfSlice(double length) const;
    void showBlock(Point position) const;
    void showLineEffect(const Ref<EffectSetup>& effect, Point start, Point end) const;

    std::string _graphicID;
    DashStyle _style;
    /// The longest line that can be shown, from which each move copies what it needs.
    Ref<BitmapData> _sourceGraphicData;

    /// The shortest first.
    std::vector<SliceSound> _sliceSounds;
    Ref<Sound> _secretSliceSound;
    Ref<EffectSetup> _sliceCompleteEffect;
    Feedback _broken;
    Feedback _invalid;
    Feedback _blocked;

    BitmapGraphic* _graphic = nullptr;
    const SecretsModel* _secretsModel = nullptr;
};

} // namespace quorvel
