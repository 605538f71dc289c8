// The frame loop on the headless engine: clock arithmetic, skip frames,
// activity and the quit flag.
#include "Application.h"
#include "Log.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

namespace
{
class FrameLoop : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(gApp.setupHeadless()); }
    tq::TempDir dir;
};

TEST_F(FrameLoop, ClockAddsWholeMillisecondsTruncated)
{
    const struct
    {
        float seconds;
        int32_t ms;
    } cases[] = {{0.0167f, 16}, {0.0009999f, 0}, {0.0f, 0}, {0.0105f, 10}};
    for (const auto& c : cases)
    {
        const uint32_t start = gApp.mGameClock;
        EXPECT_TRUE(gApp.frameStep(c.seconds));
        EXPECT_EQ(gApp.mFrameMs, c.ms) << c.seconds;
        // The unsigned subtraction gives the added amount even if the clock wraps between start
        // and step.
        EXPECT_EQ(gApp.mGameClock - start, static_cast<uint32_t>(c.ms)) << c.seconds;
    }
}

TEST_F(FrameLoop, ClockWrapsAtThirtyTwoBits)
{
    // 16 ms short of the 32-bit limit; adding 32 ms gives 2^32 + 16, which wraps to 16.
    gApp.mGameClock = 0xFFFFFFF0u;
    gApp.frameStep(0.032f);
    EXPECT_EQ(gApp.mGameClock, 16u);
}

TEST_F(FrameLoop, FrameAfterLoadingStepDoesNothing)
{
    gApp.mSkipFrame = true;
    gApp.mQuit = true;
    const uint32_t start = gApp.mGameClock;
    // A skipped frame still reports that the loop goes on despite mQuit, clears the flag and
    // leaves the clock unchanged.
    EXPECT_TRUE(gApp.frameStep(0.5f));
    EXPECT_FALSE(gApp.mSkipFrame);
    EXPECT_EQ(gApp.mGameClock, start);
}

TEST_F(FrameLoop, QuitFlagEndsTheLoopAfterTheFramesWork)
{
    gApp.mQuit = true;
    const uint32_t start = gApp.mGameClock;
    EXPECT_FALSE(gApp.frameStep(0.0105f));
    EXPECT_EQ(gApp.mGameClock - start, 10u);
}
} // namespace
