/*
 * Keeps a program-wide list of plain functions and passes each reported error to them in the order
 * they were added.
 */
#include "framework/errors/ErrorManager.h"

#include <algorithm>
#include <system_error>
#include <vector>

namespace framework::inline errors {

namespace {

std::vector<ErrorManager::Handler> handlers;

int numberOf(const std::exception& error)
{
    const auto* numbered = dynamic_cast<const std::system_error*>(&error);
    return numbered ? numbered->code().value() : 0;
}

} // namespace

void ErrorManager::addListener(Handler handler)
{
    handlers.push_back(handler);
}

void ErrorManager::removeListener(Handler handler)
{
    // Takes out one entry, so a handler that was added twice is still called once.
    const auto found = std::ranges::find(handlers, handler);
    if (found != handlers.end())
        handlers.erase(found);
}

bool ErrorManager::handleError(const std::exception& error, int errorID)
{
    // A copy, since a handler may add or remove handlers.
    const std::vector called = handlers;
    // A handler removed during this loop is still called, and one added has to wait for the next
    // error. With errorID 0, a std::system_error with code 5 is reported as 5; with errorID 7 it
    // is reported as 7.
    for (const Handler handler : called)
        handler(error, errorID > 0 ? errorID : numberOf(error));
    return !called.empty();
}

} // namespace framework::inline errors
