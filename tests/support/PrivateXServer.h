// An Xvfb of its own for one test process: a test that opens windows or
// drives the pointer and keyboard with xdotool shares no screen, pointer or
// keyboard with the tests that run beside it, and can run the game full
// screen at sizes the shared display does not have.  The process's DISPLAY
// (inherited by the programs it starts) names it while it runs; the old one
// comes back after.
#pragma once

#include <string>
#include <sys/types.h>

namespace tq
{
class PrivateXServer
{
public:
    PrivateXServer() = default;
    ~PrivateXServer();
    PrivateXServer(const PrivateXServer&) = delete;
    PrivateXServer& operator=(const PrivateXServer&) = delete;

    /// Starts the server with a 24-bit screen of width x height and points
    /// DISPLAY at it; false when no server came up within a minute.
    bool start(int width, int height);
    /// As start, unless TQ_WATCH=1 asks to show the test on the display it
    /// was given, for a person to watch; true then with nothing started.
    bool startUnlessWatched(int width = 1024, int height = 768);
    bool running() const { return mPid > 0; }
    void stop();

    /// TQ_WATCH=1: the tests run on the display they were given.
    static bool watched();

private:
    pid_t mPid = 0;
    std::string mOldDisplay;
    bool mHadDisplay = false;
    bool mStarted = false;
};
} // namespace tq
