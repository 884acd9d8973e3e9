#pragma once

namespace framework::inline input {

/// The actions of the input model that menus understand. Those that share a number share their keys.
struct MenuActions {
    static constexpr int PAUSE = 1;
    static constexpr int CLOSE = 1;
    static constexpr int SELECT_NEXT = 2;
    static constexpr int SELECT_PREVIOUS = 3;
    static constexpr int EXECUTE = 4;
    static constexpr int CONTINUE = 4;
    /// The application has lost the focus.
    static constexpr int DEACTIVATE = 5;
};

} // namespace framework::inline input
