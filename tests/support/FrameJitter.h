// Uneven frame times for a play, as a real player's machine gives them: the
// software renderer under Xvfb takes 15 to 60 ms a frame, in runs of short
// and of long frames.  Code that predicts an end one frame ahead, taking the
// next frame to be as long as this one, shows its faults only then.
//
// The same seed gives the same frames, so a play that fails with one fails
// again with it.  Over a run the frames add up to as much game time as the
// fixed frame would: each frame's time is between 0.4 and 3 times the fixed
// one, and the time the frames are ahead or behind is paid back.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

namespace tq
{
class FrameJitter
{
public:
    static constexpr float kShortest = 0.4f;
    static constexpr float kLongest = 3.0f;

    FrameJitter(uint32_t seed, float frameSeconds = 1.0f / 30.0f) : mState((seed * 2654435761u) | 1u), mFrame(frameSeconds) {}

    /// The jitter that TQ_FRAME_JITTER=<seed> asks for; none when it is
    /// unset or empty (the fixed frame).
    static std::unique_ptr<FrameJitter> fromEnvironment(float frameSeconds)
    {
        const char* seed = std::getenv("TQ_FRAME_JITTER");
        if (!seed || !*seed)
            return nullptr;
        return std::make_unique<FrameJitter>(static_cast<uint32_t>(std::strtoul(seed, nullptr, 0)), frameSeconds);
    }

    /// The next frame's game time in seconds.
    float next()
    {
        if (mRunLeft <= 0)
        {
            // A run of 1 to 8 frames.  Long runs are rarer than short ones
            // (a long frame's mean is 2, a short one's 0.7, so 3 in 13 runs
            // are long for a mean of 1); a debt of more than a few frames
            // either way picks the kind that pays it back.
            mRunLeft = 1 + static_cast<int>(uniform() * 8.0f);
            const float debt = mAhead / mFrame;
            bool longRun = uniform() < 0.3f / 1.3f;
            if (debt > 4.0f)
                longRun = false;
            else if (debt < -4.0f)
                longRun = true;
            mLong = longRun;
        }
        --mRunLeft;
        const float factor = mLong ? 1.0f + uniform() * (kLongest - 1.0f) : kShortest + uniform() * (1.0f - kShortest);
        const float seconds = factor * mFrame;
        mAhead += seconds - mFrame;
        return seconds;
    }

    /// Game time the frames given so far are ahead of the fixed ones (behind
    /// when negative).
    float ahead() const { return mAhead; }

private:
    /// Uniform in [0, 1): xorshift32.
    float uniform()
    {
        mState ^= mState << 13;
        mState ^= mState >> 17;
        mState ^= mState << 5;
        return static_cast<float>(mState >> 8) / static_cast<float>(1u << 24);
    }

    uint32_t mState;
    float mFrame;
    float mAhead = 0.0f;
    int mRunLeft = 0;
    bool mLong = false;
};
} // namespace tq
