/*
 * Compares sha1 with well-known digests in lower-case hex.
 */
#include "platform/Sha1.h"

#include "support/Testing.h"

TEST(Sha1, GivesTheKnownDigestsOfAnyBytes)
{
    EXPECT_EQ(platform::sha1("abc"), "a9993e364706816aba3e25717850c26c9cd0d89d");
    EXPECT_EQ(platform::sha1({}), "da39a3ee5e6b4b0d3255bfef95601890afd80709");
    // The explicit length keeps the zero byte, where a plain literal would end.
    EXPECT_EQ(platform::sha1({"\0", 1}), "5ba93c9db0cff93f52b521d7420e43f6eda2784f");
}
