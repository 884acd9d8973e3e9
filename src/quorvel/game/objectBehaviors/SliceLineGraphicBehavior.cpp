/*
 * Draws the current slice by copying the needed length of a dashed strip, prepared once in
 * configure, into a bitmap that is then placed at the start and turned towards the end. The slice
 * events of the object drive it: each move redraws the line, while completion, cancelling and
 * failure hide it and pick the sound or effect for that outcome. Sounds and effects are looked up
 * during configuration, so the event handlers only have to choose among them, and a null one is
 * passed over.
 */
#include "quorvel/game/objectBehaviors/SliceLineGraphicBehavior.h"

#include "framework/gameEngine/effects/EffectSetup.h"
#include "framework/gameEngine/graphics/BitmapGraphic.h"
#include "framework/gameEngine/models/ILevelSetupModel.h"
#include "framework/gameEngine/objects/GameSceneGraph.h"
#include "framework/media/SoundManager.h"
#include "framework/mvc/ModelFactory.h"
#include "framework/resources/ResourceManager.h"
#include "platform/drawing/BitmapData.h"
#include "platform/object/Numbers.h"
#include "quorvel/models/SecretsModel.h"

namespace quorvel {

namespace {

// Shared by the prepared strip and the bitmap on show, so that a copy of any length up to this
// fits both.
constexpr int STRIP_LENGTH = 2000;
constexpr std::uint32_t OPAQUE_ALPHA = 0xFF000000;

Ref<Sound> soundNamed(const Value& id)
{
    // Only an absent id means silence.
    return id.isNull() ? nullptr : ResourceManager::getSound(id.asText());
}

Ref<EffectSetup> effectNamed(const Value& id)
{
    EffectSetup* effect = ModelFactory::getModel<ILevelSetupModel>()->getEffect(id.textOr(""));
    return effect ? refTo(*effect) : nullptr;
}

void play(const Ref<Sound>& sound)
{
    if (sound)
        SoundManager::playSoundEffect(*sound);
}

} // namespace

void SliceLineGraphicBehavior::configure(const Value& configuration)
{
    _graphicID = configuration["graphicID"].textOr("");
    _style = DashStyle::read(configuration);
    // The top byte holds the alpha, so a colour configured as plain red, green and blue would be
    // invisible without this.
    _style.color |= OPAQUE_ALPHA;
    _sourceGraphicData = _style.drawStrip(STRIP_LENGTH);

    // The entries are kept in the order given and are not sorted here, so the configuration must
    // list them by rising length for soundOfSlice to work.
    for (const Value& entry : configuration["sliceSounds"].items())
        _sliceSounds.push_back({entry["minLength"].numberOr(0), soundNamed(entry["sound"])});
    _secretSliceSound = soundNamed(configuration["secretSliceSound"]);
    _sliceCompleteEffect = effectNamed(configuration["sliceCompleteEffectID"]);
    _broken = {soundNamed(configuration["sliceBrokenSoundID"]), effectNamed(configuration["sliceBrokenEffectID"])};
    _invalid = {soundNamed(configuration["sliceInvalidSoundID"]), effectNamed(configuration["sliceInvalidEffectID"])};
    _blocked = {soundNamed(configuration["sliceBlockedSoundID"]), effectNamed(configuration["sliceBlockedEffectID"])};
}

void SliceLineGraphicBehavior::activate(const Value& state)
{
    BehaviorBase::activate(state);
    _secretsModel = ModelFactory::getModel<SecretsModel>();

    GameObject& object = gameObject();
    _graphic = dynamic_cast<BitmapGraphic*>(object.getGraphicByID(_graphicID));
    if (!_graphic)
        throw Error("Graphic not found: " + _graphicID);
    _graphic->bitmapData = make<BitmapData>(STRIP_LENGTH, _style.thickness);
    // Moves the strip up by half its thickness, so that the slice runs along its middle and the
    // rotation turns it about the start. A thickness of 5 gives -3.
    _graphic->bitmapPosition = {0, -roundHalfUp(_style.thickness * 0.5)};
    // There is no line to show until the first move.
    _graphic->visible = false;

    object.addEventListener(SliceEvent::SLICE_MOVED, this, &SliceLineGraphicBehavior::onSliceMoved);
    object.addEventListener(SliceEvent::SLICE_COMPLETED, this, &SliceLineGraphicBehavior::onSliceCompleted);
    object.addEventListener(SliceEvent::SLICE_CANCELED, this, &SliceLineGraphicBehavior::onSliceCanceled);
    object.addEventListener(SliceFailedEvent::SLICE_FAILED, this, &SliceLineGraphicBehavior::onSliceFailed);
}

void SliceLineGraphicBehavior::deactivate()
{
    _secretsModel = nullptr;
    _graphic = nullptr;
    GameObject& object = gameObject();
    object.removeEventListener(SliceEvent::SLICE_MOVED, this, &SliceLineGraphicBehavior::onSliceMoved);
    object.removeEventListener(SliceEvent::SLICE_COMPLETED, this, &SliceLineGraphicBehavior::onSliceCompleted);
    object.removeEventListener(SliceEvent::SLICE_CANCELED, this, &SliceLineGraphicBehavior::onSliceCanceled);
    object.removeEventListener(SliceFailedEvent::SLICE_FAILED, this, &SliceLineGraphicBehavior::onSliceFailed);
    BehaviorBase::deactivate();
}

void SliceLineGraphicBehavior::moveLine(Point start, Point end)
{
    const DashedLine line{start, end, _style};
    _graphic->visible = true;
    _graphic->setPosition(start);
    _graphic->setRotation(line.angle());

    BitmapData& shown = *_graphic->bitmapData;
    Rectangle dashes = shown.rect();
    // The whole bitmap is emptied first, or the dashes of a longer line would remain when the
    // slice gets shorter.
    shown.fillRect(dashes, 0);
    // The left edge stays at 0, so a line of length 120 takes the first 120 pixels of the strip.
    dashes.setRight(line.length());
    shown.copyPixels(*_sourceGraphicData, dashes, {});
}

void SliceLineGraphicBehavior::onSliceMoved(const SliceEvent& event)
{
    moveLine(event.slicePoints.front(), event.slicePoints.back());
}

void SliceLineGraphicBehavior::onSliceCompleted(const SliceEvent& event)
{
    _graphic->visible = false;
    // The length is measured straight from the first point to the last.
    play(soundOfSlice((event.slicePoints.back() - event.slicePoints.front()).length()));

    // Laid out backwards, so that the wipe follows the finger.
    showLineEffect(_sliceCompleteEffect, event.slicePoints.back(), event.slicePoints.front());
}

void SliceLineGraphicBehavior::onSliceCanceled(const SliceEvent& event)
{
    _graphic->visible = false;
    // Cancelling shares the effect of an invalid slice but makes no sound.
    showLineEffect(_invalid.effect, event.slicePoints.front(), event.slicePoints.back());
}

void SliceLineGraphicBehavior::onSliceFailed(const SliceFailedEvent& event)
{
    _graphic->visible = false;
    const Point start = event.slicePoints.front();
    const Point end = event.slicePoints.back();
    switch (event.sliceFailure.tag) {
    case SliceFailure::Kind::Broken:
        play(_broken.sound);
        showLineEffect(_broken.effect, start, end);
        break;
    case SliceFailure::Kind::Blocked:
        play(_blocked.sound);
        showBlock(event.sliceFailure.point);
        // A slice that is blocked right at its start shows the block's effect alone, without one
        // along the line.
        if (event.sliceFailure.point != start)
            showLineEffect(_invalid.effect, start, end);
        break;
    case SliceFailure::Kind::Invalid:
        play(_invalid.sound);
        showLineEffect(_invalid.effect, start, end);
        break;
    // For these two, hiding the line is the whole answer.
    case SliceFailure::Kind::NoArea:
    case SliceFailure::Kind::OutsideShape:
        break;
    }
}

Ref<Sound> SliceLineGraphicBehavior::soundOfSlice(double length) const
{
    // While the secret cursor is active its sound takes the place of those chosen by length,
    // provided that one is configured.
    if (_secretSliceSound && _secretsModel && _secretsModel->secretCursorActivated)
        return _secretSliceSound;

    Ref<Sound> chosen;
    // With minimum lengths of 0, 100 and 300, a slice of 150 passes the first two entries and
    // stops at the third, so the second sound is chosen. A slice shorter than the first minimum
    // gets null, which play treats as silence.
    for (const auto& [minLength, sound] : _sliceSounds) {
        if (minLength > length)
            break;
        chosen = sound;
    }
    return chosen;
}

void SliceLineGraphicBehavior::showBlock(Point position) const
{
    const GameObject& object = gameObject();
    if (_blocked.effect)
        object.sceneGraph->createEffect(*_blocked.effect, object.x() + position.x, object.y() + position.y);
}

void SliceLineGraphicBehavior::showLineEffect(const Ref<EffectSetup>& effect, Point start, Point end) const
{
    const GameObject& object = gameObject();
    // The ends are mapped by the object's transform before they go into the record. Their order
    // sets the direction of the line, which is how a completed slice gets its effect reversed.
    const DashedLine line{object.transform().map(start), object.transform().map(end), _style};
    if (effect)
        object.sceneGraph->createEffect(*effect, object.x(), object.y(), line.toRecord());
}

} // namespace quorvel
