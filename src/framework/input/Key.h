/*
 * Names the codes of the letters, the digits and some control, arrow and punctuation keys, and
 * adds them to those inherited from KeyCode. They are compile-time constants of the type that
 * InputManager and the key tables of KeyboardInputModel use for a key, so they can be passed to
 * keyIsDown() or looked up in a table.
 */
#pragma once

#include "framework/Prelude.h"
#include "platform/events/KeyboardEvent.h"

namespace framework::inline input {

/// The key codes that key tables are written with.
struct Key : KeyCode {
    static constexpr unsigned CONTROL = 17;
    static constexpr unsigned ESCAPE = 27;
    static constexpr unsigned SPACE = 32;
    static constexpr unsigned PAGE_UP = 33;
    static constexpr unsigned PAGE_DOWN = 34;
    static constexpr unsigned END = 35;
    // The arrows run clockwise from the left, 37 to 40. As characters these numbers would be '%',
    // '&', an apostrophe and '(', so a code must not be read as text.
    static constexpr unsigned LEFT = 37;
    static constexpr unsigned UP = 38;
    static constexpr unsigned RIGHT = 39;
    static constexpr unsigned DOWN = 40;
    static constexpr unsigned INSERT = 45;
    static constexpr unsigned DELETE = 46;
    // Punctuation keys do not have the codes of their characters. The character '=' is 61, but the
    // key is 187; '-' is 45, which is INSERT here, while the key is 189.
    static constexpr unsigned EQUAL = 187;
    static constexpr unsigned MINUS = 189;
    static constexpr unsigned BACKQUOTE = 192;
    static constexpr unsigned LEFTBRACKET = 219;
    static constexpr unsigned BACKSLASH = 220;
    static constexpr unsigned RIGHTBRACKET = 221;

    /// The digits of the main row, not those of the keypad.
    static constexpr unsigned NUM_0 = '0';
    // For digits the code and the character agree: '1' is 49, and the row runs from 48 to 57.
    static constexpr unsigned NUM_1 = '1';
    static constexpr unsigned NUM_2 = '2';
    static constexpr unsigned NUM_3 = '3';
    static constexpr unsigned NUM_4 = '4';
    static constexpr unsigned NUM_5 = '5';
    static constexpr unsigned NUM_6 = '6';
    static constexpr unsigned NUM_7 = '7';
    static constexpr unsigned NUM_8 = '8';
    static constexpr unsigned NUM_9 = '9';

    // Letters take the code of the capital, from 65 to 90. A small 'a' is 97 and equals none of
    // these.
    static constexpr unsigned A = 'A';
    static constexpr unsigned B = 'B';
    static constexpr unsigned C = 'C';
    static constexpr unsigned D = 'D';
    static constexpr unsigned E = 'E';
    static constexpr unsigned F = 'F';
    static constexpr unsigned G = 'G';
    static constexpr unsigned H = 'H';
    static constexpr unsigned I = 'I';
    static constexpr unsigned J = 'J';
    static constexpr unsigned K = 'K';
    static constexpr unsigned L = 'L';
    static constexpr unsigned M = 'M';
    static constexpr unsigned N = 'N';
    static constexpr unsigned O = 'O';
    static constexpr unsigned P = 'P';
    static constexpr unsigned Q = 'Q';
    static constexpr unsigned R = 'R';
    static constexpr unsigned S = 'S';
    static constexpr unsigned T = 'T';
    static constexpr unsigned U = 'U';
    static constexpr unsigned V = 'V';
    static constexpr unsigned W = 'W';
    static constexpr unsigned X = 'X';
    static constexpr unsigned Y = 'Y';
    static constexpr unsigned Z = 'Z';
};

} // namespace framework::inline input
