#pragma once

#include <exception>

namespace framework::inline errors {

/// A list of functions that want to hear of errors.
class ErrorManager {
public:
    using Handler = void (*)(const std::exception& error, int errorID);

    /// A handler that is added twice is called twice.
    static void addListener(Handler handler);
    static void removeListener(Handler handler);

    /// Whether there was a handler. Without a positive identifier, handlers get the error's own number: that of a
    /// std::system_error, and 0 for any other.
    static bool handleError(const std::exception& error, int errorID = 0);
};

} // namespace framework::inline errors
