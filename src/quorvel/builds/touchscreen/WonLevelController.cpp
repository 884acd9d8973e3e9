/*
 * Fills in the points of a won level and picks one advert at random from the variants that may be
 * shown. A variant is a labelled frame of the advert clip: its label leads to a configured address
 * or, for "rate", to the rating model. The chosen label stays in _adID, so a click acts on the
 * variant on show. configure has to run before initialize, which already needs the addresses.
 */
#include "quorvel/builds/touchscreen/WonLevelController.h"

#include "framework/collections/CollectionUtility.h"
#include "framework/mvc/ModelFactory.h"
#include "platform/Application.h"
#include "quorvel/builds/touchscreen/WonLevelView.h"
#include "quorvel/models/IGameModel.h"
#include "quorvel/models/IRatingModel.h"
#include "quorvel/models/LevelSummary.h"

namespace quorvel::builds::touchscreen {

namespace {

constexpr std::string_view RATING_REQUEST = "rate";

} // namespace

void WonLevelController::configure(const Value& data)
{
    WonLevelControllerBase::configure(data);
    _adURLs = data["adURLs"].fields();
}

void WonLevelController::initialize(const Value& data)
{
    WonLevelControllerBase::initialize(data);
    // The data must carry a level summary, which is dereferenced below.
    const auto summary = data["levelSummary"].asObject<LevelSummary>();
    const auto* game = ModelFactory::getModel<IGameModel>();
    auto& screen = viewAs<WonLevelView>();
    screen.setPoints(summary->points, summary->pointsNewBest);
    screen.setTotalPoints(game->getGamePoints(*game->currentGameState()));
    showAdvert(screen);
}

void WonLevelController::deinitialize()
{
    // Runs whether or not showAdvert found a variant and added the listener.
    viewAs<WonLevelView>().ad.removeEventListener(PointerEvent::CLICK, this, &WonLevelController::onAdClicked);
    WonLevelControllerBase::deinitialize();
}

std::vector<std::string> WonLevelController::getAdFrames(WonLevelView& screen) const
{
    std::vector<std::string> labels;
    for (int frame = 1; frame <= screen.ad.totalFrames(); ++frame) {
        // A label can only be read on its own frame, so the clip is stepped through; showAdvert
        // then moves it to the chosen one.
        screen.ad.gotoAndStop(frame);
        if (isEligible(screen.ad.currentFrameLabel()))
            labels.push_back(screen.ad.currentFrameLabel());
    }
    return labels;
}

bool WonLevelController::isEligible(const std::string& label) const
{
    if (label != RATING_REQUEST)
        return !label.empty() && _adURLs.has(label);
    const auto* rating = ModelFactory::getModel<IRatingModel>();
    // Without a rating model the request is not eligible, which is why the code that runs once
    // "rate" is chosen uses the model unchecked.
    return rating && rating->shouldRequestRating();
}

void WonLevelController::showAdvert(WonLevelView& screen)
{
    // With no eligible variant there is no item, and the panel is hidden and gets no listener.
    const auto chosen = CollectionUtility::randomItem(getAdFrames(screen));
    screen.ad.setVisible(chosen.has_value());
    if (!chosen)
        return;

    _adID = *chosen;
    screen.ad.gotoAndStop(_adID);
    screen.ad.addEventListener(PointerEvent::CLICK, this, &WonLevelController::onAdClicked);
    if (_adID == RATING_REQUEST)
        ModelFactory::getModel<IRatingModel>()->requestRating();
}

void WonLevelController::onAdClicked()
{
    if (_adID == RATING_REQUEST)
        ModelFactory::getModel<IRatingModel>()->rate();
    else
        Application::current().openLink(_adURLs[_adID].asText());
}

} // namespace quorvel::builds::touchscreen
