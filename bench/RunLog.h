// The log of a "-log" run for the benchmarks: console, debugger output and
// "game.log" set up the way the game sets them up, and the end of a frame.
//
// The three outputs go to files in memory (/dev/shm where it exists), which
// are emptied between rounds outside the timing.  A flood of notifications
// writes about 11 MB a round, hundreds of MB a benchmark: into files on disk
// that measured the disk's write-back under the machine's other work (half
// the time in the kernel, varying by half between runs) more than the log.
// Writing into memory keeps the copy into the kernel, which every run pays.
#pragma once

#include "Application.h"
#include "GameLogFile.h"
#include "Log.h"
#include "LogOutput.h"

#include <OgreLogManager.h>

#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <unistd.h>

namespace bench
{
struct RunLog
{
    Ogre::Log* headless = nullptr;
    Ogre::Log* game = nullptr;
    CGameLogFile file;
    std::string folder;
    int savedOut = -1;
    int savedErr = -1;
};

inline RunLog& runLog()
{
    static RunLog log;
    return log;
}

// Standard output or error to an empty file of the folder; writes append,
// so that the file can be emptied under them.
inline void redirect(int fd, const std::string& path)
{
    const int file = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_APPEND, 0644);
    if (file < 0)
        return;
    ::dup2(file, fd);
    ::close(file);
}

inline void enableRunLog()
{
    RunLog& log = runLog();
    char folder[] = "/dev/shm/tq-bench-log-XXXXXX";
    char fallback[] = "/tmp/tq-bench-log-XXXXXX";
    const char* made = ::access("/dev/shm", W_OK) == 0 ? mkdtemp(folder) : nullptr;
    log.folder = made ? made : mkdtemp(fallback);
    std::fflush(stdout);
    std::fflush(stderr);
    log.savedOut = ::dup(STDOUT_FILENO);
    log.savedErr = ::dup(STDERR_FILENO);
    redirect(STDOUT_FILENO, log.folder + "/console.txt");
    redirect(STDERR_FILENO, log.folder + "/debugger.txt");

    gApp.mLog = true;
    Log::startRun(true);
    Ogre::LogManager& logs = Ogre::LogManager::getSingleton();
    log.headless = logs.getDefaultLog();
    log.game = logs.createLog(log.folder + "/game.log", true, false, true);
    if (log.file.open(log.folder + "/game.log"))
        log.game->addListener(&log.file);
}

// The frame loop writes what the log holds at the start of every frame.
inline void endFrame()
{
    Log::flush();
}

// Empties the three files (call with the timing paused).
inline void emptyRunLog()
{
    RunLog& log = runLog();
    Log::flush();
    if (::ftruncate(STDOUT_FILENO, 0) != 0 || ::ftruncate(STDERR_FILENO, 0) != 0)
        std::perror("bench: emptying the log");
    log.file.open(log.folder + "/game.log");
}

inline void disableRunLog()
{
    RunLog& log = runLog();
    Ogre::LogManager& logs = Ogre::LogManager::getSingleton();
    log.game->removeListener(&log.file);
    log.file.close();
    logs.setDefaultLog(log.headless);
    logs.destroyLog(log.game);
    Log::endRun();
    gApp.mLog = false;

    ::dup2(log.savedOut, STDOUT_FILENO);
    ::dup2(log.savedErr, STDERR_FILENO);
    ::close(log.savedOut);
    ::close(log.savedErr);
    std::system(("rm -rf '" + log.folder + "'").c_str());
}
} // namespace bench
