/*
 * Checks how a GUID is read, written and created, with the random source under the test's control.
 */
#include "framework/util/GUID.h"

#include "framework/Prelude.h"
#include "support/TestHost.h"
#include "support/Testing.h"

using namespace framework;

TEST(GUID, ReadsAnyGroupingAndWritesItsOwn)
{
    // Output groups 16 bytes as 5-2-2-2-5, whatever the input used. Bytes beyond the sixteenth are
    // dropped, other characters are skipped, and a digit left without a partner is lost, as the 3
    // is here.
    const std::pair<const char*, const char*> cases[] = {
        {"01234567-89ab-cdef-0123-456789abcdef", "0123456789-ABCD-EF01-2345-6789ABCDEF"},
        {"{000102030405060708090A0B0C0D0E0F1011}", "0001020304-0506-0708-090A-0B0C0D0E0F"},
        {"", "0000000000-0000-0000-0000-0000000000"},
        {"1x2\xC3\xA4"
         "3",
         "12"},
        {"zz", ""},
    };
    for (const auto& [read, written] : cases)
        EXPECT_EQ(GUID::parse(read).toString(), written);
}

TEST(GUID, DiffersFromOneCreatedAtTheSameTimeWithTheSameLuck)
{
    TestHost host;
    // Equal random values are queued, so the difference must come from something else.
    host.queueRandom({0.5, 0.5});
    const GUID first = GUID::create();
    EXPECT_FALSE(first.equals(GUID::create()));
    EXPECT_EQ(first.toString().size(), 36U);
    EXPECT_TRUE(GUID::parse(first.toString()).equals(first));
}
