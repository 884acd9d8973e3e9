/*
 * Shows the figures of a won level. The three setters for the columns can come in any order: each
 * stores its figure and flag, and updateStats then redraws all of them, because the frame
 * "newBest" brings in every mark at once. configure supplies the format's resource, and initialize
 * puts both clips on their starting frames before figures arrive.
 */
#include "quorvel/builds/touchscreen/WonLevelView.h"

#include "framework/resources/ResourceManager.h"
#include "framework/util/StringUtility.h"
#include "platform/object/Numbers.h"
#include "quorvel/builds/touchscreen/WonLevelLayout.h"

namespace quorvel::builds::touchscreen {

WonLevelView::WonLevelView() : WonLevelViewBase(layOutWonLevel) {}

void WonLevelView::configure(const Value& data)
{
    WonLevelViewBase::configure(data);
    _remainingAreaTextFormatResourceID = data["remainingAreaTextFormatResourceID"].textOr("");
}

void WonLevelView::initialize(const Value& data)
{
    WonLevelViewBase::initialize(data);
    ad.gotoAndStop(1);
    gotoAndStop("noNewBest");
}

void WonLevelView::setSliceCount(int count, bool newBest)
{
    _sliceCount = count;
    _sliceCountNewBest = newBest;
    updateStats();
}

void WonLevelView::setRemainingArea(double ratio, bool newBest)
{
    _remainingArea = ratio;
    _remainingAreaNewBest = newBest;
    updateStats();
}

void WonLevelView::setPoints(int points, bool newBest)
{
    _points = points;
    _pointsNewBest = newBest;
    updateStats();
}

void WonLevelView::setTotalPoints(int points)
{
    totalPointsTextField.setText(std::to_string(points));
}

void WonLevelView::initLayout()
{
    WonLevelViewBase::initLayout();
    coverStage(background);
    keepAtBottomEdge(ad);
}

void WonLevelView::updateStats()
{
    // One new best is enough to bring in the marks and the celebration. Only initialize goes back
    // to "noNewBest".
    if (_sliceCountNewBest || _remainingAreaNewBest || _pointsNewBest)
        gotoAndStop("newBest");

    const auto areaFormat = ResourceManager::getText(_remainingAreaTextFormatResourceID);
    sliceCountTextField.setText(std::to_string(_sliceCount));
    // The format receives the ratio as it was given, with no conversion to a percentage; without a
    // format the plain number is shown.
    remainingAreaTextField.setText(areaFormat ? StringUtility::format(*areaFormat, {_remainingArea})
                                              : numberToText(_remainingArea));
    // Zero points appear as a dash.
    pointsTextField.setText(_points > 0 ? std::to_string(_points) : "-");

    // The frame holds all three marks, so those without a new best have to be hidden again.
    showMark("sliceCountNewBestTextField", _sliceCountNewBest);
    showMark("remainingAreaNewBestTextField", _remainingAreaNewBest);
    showMark("pointsNewBestTextField", _pointsNewBest);
}

void WonLevelView::showMark(std::string_view name, bool newBest)
{
    // On "noNewBest" the marks are not there, so finding none is normal.
    if (DisplayObject* mark = findChild(name))
        mark->setVisible(newBest);
}

} // namespace quorvel::builds::touchscreen
