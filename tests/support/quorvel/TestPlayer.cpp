/*
 * Plays a level with one simulated finger, a frame at a time. Each step either looks for a cut or
 * carries on with the chosen one, and then runs one frame of the host, so forecasts and finger
 * movement count in the same frames. A chosen cut is approached, checked again, pressed and drawn,
 * and it is dropped when the stroke ends or a ball comes too near. The list of possible cuts is
 * kept until a stroke slices or reaches its end.
 */
#include "support/quorvel/TestPlayer.h"

#include "framework/math/Geometry.h"
#include "framework/math/Polygon.h"
#include "platform/object/Numbers.h"
#include "support/quorvel/BallForecast.h"
#include "support/quorvel/GameRun.h"

#include <algorithm>

namespace quorvel {

namespace {

constexpr double FRAME_RATE = 60;
// This makes 14 units a frame.
constexpr double FINGER_STEP = 840 / FRAME_RATE;
constexpr int FRAMES_OF_REST = 30;
constexpr int FRAMES_BETWEEN_LOOKS = 10;

/// A cut is chosen with room to spare, since the forecast may be off, and given up when that room is gone.
constexpr double CLEARANCE_TO_CHOOSE = 14;
constexpr double CLEARANCE_TO_GO_ON = 11;

int framesBetween(Point from, Point to)
{
    // The last, shorter step takes a whole frame too: a distance of 100 needs 8 frames.
    return ceilToInteger(Geometry::distance(from, to) / FINGER_STEP);
}

/// The share of the shape that a cut must take to be worth a slice.
double ambitionAfter(int frames)
{
    // The share starts at 0.355, is 0.18 after 120 frames and 0.0925 after 240, and never falls
    // below 0.005.
    constexpr double HALF_LIFE = 2 * FRAME_RATE;
    return 0.005 + 0.35 * std::exp2(-frames / HALF_LIFE);
}

} // namespace

bool TestPlayer::win(double seconds)
{
    for (int frame = 0; frame < seconds * FRAME_RATE && isUndecided(); ++frame)
        step();
    return _game.level().status() == LevelStatus::WON;
}

void TestPlayer::step()
{
    ++_framesSinceSlice;
    if (_cut)
        followCut(LevelSight(_game));
    else if (_framesSinceSlice >= FRAMES_OF_REST && _framesSinceSlice % FRAMES_BETWEEN_LOOKS == 0)
        chooseCut(LevelSight(_game));
    _game.host.runFrames();
}

double TestPlayer::strokeShare() const
{
    // A finger that is down implies a chosen cut, since endStroke() clears both together.
    return _fingerIsDown ? Geometry::distance(_cut->from, _finger) / Geometry::distance(_cut->from, _cut->to) : 0;
}

void TestPlayer::chooseCut(const LevelSight& sight)
{
    if (_possibleCuts.empty())
        _possibleCuts = possibleCuts(sight);
    const double smallest = std::min(sight.areaToGo, Polygon::area(sight.outline) * ambitionAfter(_framesSinceSlice));
    BallForecast forecast(sight);
    for (const Cut& cut : _possibleCuts) {
        // Stopping here relies on the cuts being sorted from the largest down.
        if (cut.area < smallest)
            return;
        if (isOpen(cut, forecast)) {
            _cut = cut;
            return;
        }
    }
}

bool TestPlayer::isOpen(const Cut& cut, BallForecast& forecast) const
{
    // With the start 70 away and a cut 280 long, the press comes after 5 frames and the line must
    // stay clear from frame 5 to frame 26.
    const int pressFrame = framesBetween(_finger, cut.from);
    return cut.ballsInPiece(forecast.ballsAfter(pressFrame)) == 0 &&
           forecast.staysClear(cut.from, cut.to, CLEARANCE_TO_CHOOSE, pressFrame,
                               pressFrame + framesBetween(cut.from, cut.to) + 1);
}

void TestPlayer::followCut(const LevelSight& sight)
{
    BallForecast forecast(sight);
    if (!_fingerIsDown) {
        moveFingerTowards(_cut->from);
        // The comparison can be exact because the last step sets the finger to the target itself.
        if (_finger != _cut->from)
            return;
        _fingerIsDown = isOpen(*_cut, forecast);
        if (_fingerIsDown)
            _game.host.touchDown(_game.toStage(_finger));
        else
            _cut.reset();
        return;
    }
    if (!forecast.staysClear(_cut->from, _cut->to, CLEARANCE_TO_GO_ON, 0, 2))
        return endStroke();

    const int slicesBefore = _game.sliceCount();
    moveFingerTowards(_cut->to);
    _game.host.touchMove(_game.toStage(_finger));
    // The slice may count before the finger reaches the end of the cut, so either event finishes
    // the stroke.
    if (_game.sliceCount() > slicesBefore || _finger == _cut->to) {
        endStroke();
        _possibleCuts.clear();
        _framesSinceSlice = 0;
    }
}

void TestPlayer::moveFingerTowards(Point target)
{
    const Point way = target - _finger;
    _finger = way.length() > FINGER_STEP ? _finger + way.withLength(FINGER_STEP) : target;
}

void TestPlayer::endStroke()
{
    _game.host.touchUp(_game.toStage(_finger));
    _fingerIsDown = false;
    _cut.reset();
}

bool TestPlayer::isUndecided() const
{
    const LevelStatus status = _game.level().status();
    return status != LevelStatus::WON && status != LevelStatus::LOST;
}

} // namespace quorvel
