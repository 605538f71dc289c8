#include "PrivateXServer.h"

#include "XDriver.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace tq
{
PrivateXServer::~PrivateXServer()
{
    stop();
}

bool PrivateXServer::start(int width, int height)
{
    const char* old = std::getenv("DISPLAY");
    mHadDisplay = old != nullptr;
    mOldDisplay = old ? old : "";
    mStarted = true;
    // The server takes a display number no other server holds and, once it
    // accepts connections, writes that number to its output: two tests
    // starting at once never meet on one display.
    static int started = 0;
    const std::string numberFile =
        "/tmp/tq_xvfb_" + std::to_string(getpid()) + "_" + std::to_string(++started) + ".display";
    const std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
    mPid = spawnIn("/", "/usr/bin/Xvfb", {"-displayfd", "1", "-screen", "0", screen, "-nolisten", "tcp", "-noreset"},
                   numberFile, "/dev/null");
    if (mPid <= 0)
        return false;
    // On a busy machine a server can take well over ten seconds to come up
    // (10 to 17 seconds with several builds and tests beside it): it is
    // given a minute, unless it has given up before.
    for (int i = 0; i < 1200; ++i)
    {
        int status = 0;
        if (waitpid(mPid, &status, WNOHANG) == mPid)
        {
            mPid = 0;
            break;
        }
        std::ifstream in(numberFile);
        std::string number;
        if (std::getline(in, number) && !in.eof() && !number.empty())
        {
            std::remove(numberFile.c_str());
            setenv("DISPLAY", (":" + number).c_str(), 1);
            if (hasDisplay())
                return true;
            break;
        }
        pause(50);
    }
    std::remove(numberFile.c_str());
    stop();
    return false;
}

bool PrivateXServer::startUnlessWatched(int width, int height)
{
    return watched() || start(width, height);
}

bool PrivateXServer::watched()
{
    const char* watch = std::getenv("TQ_WATCH");
    return watch && std::string(watch) == "1";
}

void PrivateXServer::stop()
{
    if (mPid > 0)
    {
        kill(mPid, SIGTERM);
        int status = 0;
        waitpid(mPid, &status, 0);
        mPid = 0;
    }
    // A server never started leaves DISPLAY as it found it.
    if (!mStarted)
        return;
    mStarted = false;
    if (mHadDisplay)
        setenv("DISPLAY", mOldDisplay.c_str(), 1);
    else
        unsetenv("DISPLAY");
}
} // namespace tq
