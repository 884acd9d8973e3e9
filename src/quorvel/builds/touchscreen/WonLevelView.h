#pragma once

#include "platform/text/TextField.h"
#include "quorvel/views/WonLevelViewBase.h"

namespace quorvel::builds::touchscreen {

/// The result of a won level. It goes from its frame "noNewBest" to "newBest" with the first new best that it is given.
class WonLevelView : public WonLevelViewBase {
public:
    WonLevelView();

    /// Also reads "remainingAreaTextFormatResourceID".
    void configure(const Value& data) override;
    void initialize(const Value& data = {}) override;

    void setSliceCount(int count, bool newBest) override;
    void setRemainingArea(double ratio, bool newBest) override;
    void setPoints(int points, bool newBest);
    void setTotalPoints(int points);

    TextField& sliceCountTextField = child<TextField>("sliceCountTextField");
    TextField& remainingAreaTextField = child<TextField>("remainingAreaTextField");
    TextField& pointsTextField = child<TextField>("pointsTextField");
    TextField& totalPointsTextField = child<TextField>("totalPointsTextField");
    DisplayObject& background = child("background");

    /// Each labelled frame is one variant of the advert.
    Clip& ad = child<Clip>("ad");

protected:
    void initLayout() override;

private:
    void updateStats();
    void showMark(std::string_view name, bool newBest);

    int _sliceCount = 0;
    double _remainingArea = 0;
    int _points = 0;
    bool _sliceCountNewBest = false;
    bool _remainingAreaNewBest = false;
    bool _pointsNewBest = false;
    std::string _remainingAreaTextFormatResourceID;
};

} // namespace quorvel::builds::touchscreen
