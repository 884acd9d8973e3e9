/*
 * Checks that registered handlers are called, how often, and with which error number.
 */
#include "framework/errors/ErrorManager.h"
#include "framework/Prelude.h"
#include "support/Testing.h"

#include <gmock/gmock.h>

using namespace framework;

TEST(ErrorManager, CallsEveryHandlerWithTheGivenNumberOrTheErrorsOwn)
{
    static std::vector<int> numbers;
    const ErrorManager::Handler handler = [](const std::exception&, int errorID) { numbers.push_back(errorID); };
    const std::system_error numbered(7, std::generic_category());
    // False, as no handler is there yet.
    EXPECT_FALSE(ErrorManager::handleError(numbered));

    ErrorManager::addListener(handler);
    ErrorManager::addListener(handler);
    EXPECT_TRUE(ErrorManager::handleError(numbered, 3));
    ErrorManager::removeListener(handler);
    ErrorManager::handleError(numbered, -1);
    ErrorManager::handleError(Error("plain"));
    // Registered twice, the handler gets 3 twice. One removal leaves one entry; -1 then selects
    // the error's own 7, and a plain error gives 0.
    EXPECT_THAT(numbers, testing::ElementsAre(3, 3, 7, 0));
}
