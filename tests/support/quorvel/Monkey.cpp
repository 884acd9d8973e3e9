/*
 * Feeds the game random input, one step() to a frame. The mood sets the mixture: frantic steps
 * meddle with pointers, keys and window, earnest ones use fitting controls and make cuts, and
 * restless ones do both. A slow cut is queued in _stroke by slice() and played by followStroke(),
 * one point to a step. The generator is seeded in the constructor, so adding or reordering draws
 * changes what a seed leads to.
 */
#include "support/quorvel/Monkey.h"

#include "framework/input/Key.h"
#include "framework/math/Polygon.h"
#include "support/quorvel/Cut.h"
#include "support/quorvel/GameRun.h"

#include <cmath>

namespace quorvel {

namespace {

// usePointer() draws its finger numbers from this range and letGo() lifts them all, so both have
// to use the same count.
constexpr int FINGERS = 3;
constexpr unsigned KEYS_IN_USE[] = {Key::ESCAPE, Key::P, Key::DOWN, Key::UP,  Key::ENTER,
                                    Key::SPACE,  Key::R, Key::M,    Key::TAB, Key::SHIFT};

/// Disabled, hidden and departing ones too.
void collectControls(const Container& container, std::vector<const DisplayObject*>& controls)
{
    for (const Ref<DisplayObject>& child : container.children()) {
        if (dynamic_cast<const Button*>(child.get()))
            controls.push_back(child.get());
        else if (const auto* below = dynamic_cast<const Container*>(child.get()))
            collectControls(*below, controls);
    }
}

} // namespace

// Takes the stage size of this moment as the full one, to which useWindow() and letGo() return, so
// the window should have its normal size here.
Monkey::Monkey(GameRun& game, std::uint64_t seed)
    : _game(game), _random(seed), _fullWidth(game.host.stage().stageWidth()),
      _fullHeight(game.host.stage().stageHeight())
{
}

void Monkey::step()
{
    if (--_framesLeftInMood < 0)
        changeMood();

    if (_mood == Mood::FRANTIC) {
        for (int deeds = below(5); deeds > 0; --deeds)
            meddle();
    } else {
        // A stroke under way goes first, so no second cut starts before it has ended.
        if (!_stroke.empty())
            followStroke();
        else if (oneIn(12))
            playInEarnest();
        if (_mood == Mood::RESTLESS && oneIn(10))
            meddle();
    }
    _game.host.runFrames();
}

void Monkey::letGo()
{
    // Clears up what a frantic spell can leave behind: pointers held down, a lost focus, a window
    // too small to play in. Points still queued belong to a touch that is lifted here, so they go
    // too.
    _stroke.clear();
    const Point outside{-1, -1};
    _game.host.mouseUp(outside);
    for (int finger = 0; finger < FINGERS; ++finger)
        _game.host.touchUp(outside, finger);
    _game.host.gainFocus();
    if (_game.host.stage().fitScale() < 0.1)
        _game.host.resize(_fullWidth, _fullHeight);
}

void Monkey::changeMood()
{
    _mood = oneOf(std::array{Mood::FRANTIC, Mood::RESTLESS, Mood::EARNEST});
    _framesLeftInMood = below(_mood == Mood::FRANTIC ? 60 : 240);
    if (_mood != Mood::FRANTIC)
        letGo();
}

void Monkey::meddle()
{
    const int deed = below(20);
    if (deed < 15)
        usePointer();
    else if (deed < 18)
        useKeyboard();
    else
        useWindow();
}

void Monkey::usePointer()
{
    TestHost& host = _game.host;
    // Read before the next line overwrites _lastPlace, so that a swipe runs from the previous
    // place to the new one.
    const Point from = _lastPlace;
    const Point place = _lastPlace = anyPlace();
    const int finger = oneIn(3) ? below(FINGERS) : 0;
    switch (below(14)) {
    case 0:
        return host.tap(place);
    case 1:
        return host.click(place);
    case 2:
        return host.swipe(from, place, 1 + below(4));
    case 3:
        return host.mouseDown(place);
    case 4:
        return host.mouseUp(place);
    case 5:
        return host.mouseLeave();
    case 6:
    case 7:
        return host.mouseMove(place);
    case 8:
    case 9:
        return host.touchDown(place, finger);
    case 10:
        return host.touchUp(place, finger);
    default:
        return host.touchMove(place, finger);
    }
}

void Monkey::useKeyboard()
{
    const unsigned key = oneIn(3) ? below(256) : oneOf(KEYS_IN_USE);
    switch (below(5)) {
    case 0:
        return _game.host.keyDown(key);
    case 1:
        return _game.host.keyUp(key);
    case 2:
        return _game.host.typeText("\u00e9");
    default:
        return _game.host.pressKey(key);
    }
}

void Monkey::useWindow()
{
    constexpr double DAY = 86'400'000;
    const auto anySide = [this](int full) { return oneIn(4) ? 1 : 1 + below(full); };
    switch (below(6)) {
    case 0:
        return _game.host.loseFocus();
    case 1:
        return _game.host.gainFocus();
    case 2:
        return _game.host.advanceClock(between(-DAY, 2 * DAY));
    case 3:
        return _game.host.resize(_fullWidth, _fullHeight);
    default:
        // Drawn in a statement of its own because C++ leaves open which argument is evaluated
        // first; within the call, width and height could trade draws from one compiler to another.
        const int width = anySide(_fullWidth);
        return _game.host.resize(width, anySide(_fullHeight));
    }
}

void Monkey::playInEarnest()
{
    if (_game.shows<WonLevelViewBase>()) {
        const auto& screen = _game.wonScreen();
        const DisplayObject* onward = &screen.nextLevelButton;
        _game.host.tap(*oneOf(std::array<const DisplayObject*, 6>{onward, onward, onward, &screen.replayLevelButton,
                                                                  &screen.mainMenuButton, &screen.ad}));
    } else if (_game.shows<PauseView>() && oneIn(2)) {
        _game.host.tap(_game.pauseScreen().resumeGameButton);
    } else if (_game.shows<PauseView>() || _game.shows<MainMenuView>()) {
        // The pause screen gets here too, when the draw above went against resuming.
        _game.host.tap(placeOfControl());
    } else {
        slice();
    }
}

/// At once, which is safe, or over some frames, which is not.
void Monkey::slice()
{
    // A varying number of marks shifts where they fall, so the same sight can give different cuts.
    const auto cut = largestClearCut(LevelSight(_game), 6 + below(16));
    if (!cut)
        return;
    if (!oneIn(3))
        return _game.swipe(cut->from, cut->to);
    _game.host.touchDown(_game.toStage(cut->from));
    const int frames = 2 + below(20);
    // Multiplies by frame before dividing, as frame / frames alone would be an integer division.
    // With 4 frames the points lie at a quarter, a half, three quarters and the end. They are
    // stage points fixed now, so a resize during the stroke does not move them.
    for (int frame = 1; frame <= frames; ++frame)
        _stroke.push_back(_game.toStage(cut->from + (cut->to - cut->from) * frame / frames));
}

void Monkey::followStroke()
{
    _game.host.touchMove(_stroke.front());
    // The last point is moved to first and then released there. The queue must not be empty here,
    // which step() checks.
    if (_stroke.size() == 1)
        _game.host.touchUp(_stroke.front());
    _stroke.pop_front();
}

Point Monkey::anyPlace()
{
    const double width = _game.host.stage().stageWidth();
    const double height = _game.host.stage().stageHeight();
    switch (below(10)) {
    case 0:
        return placeOfControl();
    case 1:
        return _lastPlace;
    case 2:
        return _lastPlace + Point{between(-0.05, 0.05), between(-0.05, 0.05)} * width;
    case 3:
        // Reaches up to one stage size beyond each side, and at times a thousand times as far.
        return Point{between(-1, 2) * width, between(-1, 2) * height} * (oneIn(4) ? 1000 : 1);
    case 4:
    case 5:
    case 6:
        return _game.shows<PlayView>() ? _game.toStage(placeInLevel()) : placeOfControl();
    default:
        return {std::floor(between(0, width)), std::floor(between(0, height))};
    }
}

Point Monkey::placeOfControl()
{
    std::vector<const DisplayObject*> controls;
    collectControls(_game.host.stage(), controls);
    return _game.host.centerOf(*oneOf(controls));
}

/// Where geometry is touchy: on a corner, on an edge or the line through it, and on a ball.
Point Monkey::placeInLevel()
{
    const LevelSight sight(_game);
    if (!sight.balls.empty() && oneIn(8))
        return oneOf(sight.balls).position;
    const int edge = below(sight.outline.size());
    const Point corner = sight.outline[edge];
    // Half the edge's length is allowed beyond either end: -0.5 lies before the corner, 1.5 past
    // the next one.
    return oneIn(2) ? corner : corner + (Polygon::edgeEnd(sight.outline, edge) - corner) * between(-0.5, 1.5);
}

double Monkey::between(double low, double high)
{
    // The shift leaves the top 53 bits of a 64-bit draw, which a double holds exactly, and ldexp
    // scales them to a share from 0 to just below 1. In between(-1, 2), a share of 0.5 gives -1 +
    // 3 * 0.5 = 0.5.
    return low + (high - low) * std::ldexp(static_cast<double>(_random() >> 11), -53);
}

} // namespace quorvel
