#pragma once

#include "platform/geometry/Point.h"
#include "quorvel/Prelude.h"

#include <cstdint>
#include <deque>
#include <random>

namespace quorvel {

class GameRun;

/// Does whatever hands and a window can do, at any moment. Between its fits it plays in earnest, so that it gets
/// to every screen. The same seed gives the same input.
class Monkey {
public:
    /// It never makes the stage wider or higher than it is at first.
    Monkey(GameRun& game, std::uint64_t seed);

    /// Does what it does in one frame, and runs that frame.
    void step();

    /// Lifts every finger and button, gives the focus back, and enlarges a stage that is too small to play on.
    void letGo();

private:
    enum class Mood { FRANTIC, RESTLESS, EARNEST };

    void changeMood();
    void meddle();
    void usePointer();
    void useKeyboard();
    void useWindow();
    void playInEarnest();
    void slice();
    void followStroke();

    Point anyPlace();
    Point placeOfControl();
    Point placeInLevel();

    double between(double low, double high);
    int below(std::size_t limit) { return static_cast<int>(_random() % limit); }
    bool oneIn(int cases) { return below(cases) == 0; }

    template <class Range>
    auto oneOf(const Range& choices)
    {
        return std::data(choices)[below(std::size(choices))];
    }

    GameRun& _game;
    std::mt19937_64 _random;
    int _fullWidth;
    int _fullHeight;
    Mood _mood = Mood::EARNEST;
    int _framesLeftInMood = 0;
    Point _lastPlace;
    /// Where the finger will be in the coming frames.
    std::deque<Point> _stroke;
};

} // namespace quorvel
