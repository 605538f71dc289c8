// The log's formatting bound, its sinks and when they are written, and the
// trace file.
#include "AppState.h"
#include "GameLogFile.h"
#include "Log.h"
#include "LogLine.h"
#include "LogOutput.h"
#include "TestSupport.h"
#include "platform/Output.h"
#include "platform/Platform.h"

#include <OgreLogManager.h>

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <regex>
#include <set>
#include <sstream>
#include <thread>
#include <vector>
#include <sys/wait.h>
#include <unistd.h>

namespace
{
// Standard output and error go to files for the life of the object.
class Redirected
{
public:
    // Tests the game's log: where its lines go, when they are written, how they are formatted, and
    // the trace file. Redirected swaps standard output and error for files of a temporary folder
    // and puts them back when it goes out of scope, so a test can read exactly what the console
    // and debugger sinks wrote. GameLog gives each test its own OGRE log manager whose log reaches
    // a CGameLogFile only through a listener. Most tests follow one order: choose the sinks with
    // Log::startRun, print, then Log::flush, which stands for the end of a frame.
    explicit Redirected(const tq::TempDir& dir) : mOut(dir.file("out.txt")), mErr(dir.file("err.txt"))
    {
        // Pending output is flushed before the swap so text meant for the real streams does not
        // land in the test's files.
        Platform::flushOutput();
        mSavedOut = dup(STDOUT_FILENO);
        mSavedErr = dup(STDERR_FILENO);
        redirect(STDOUT_FILENO, mOut);
        redirect(STDERR_FILENO, mErr);
    }
    ~Redirected()
    {
        // The run is ended while the files are still in place, so the next test starts with no
        // sinks left open.
        Log::endRun();
        dup2(mSavedOut, STDOUT_FILENO);
        dup2(mSavedErr, STDERR_FILENO);
        close(mSavedOut);
        close(mSavedErr);
    }
    std::string out() const { return tq::readFile(mOut); }
    std::string err() const { return tq::readFile(mErr); }

private:
    static void redirect(int fd, const std::string& path)
    {
        // O_TRUNC makes every Redirected start from empty files, which the exact equality checks
        // below depend on.
        const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        dup2(file, fd);
        close(file);
    }
    std::string mOut, mErr;
    int mSavedOut = -1, mSavedErr = -1;
};

TEST(LogSinks, WithoutTheLogSwitchOnlyTheEnvironmentOpensTheDebuggerOutput)
{
    // Without the run's log switch only the value "1" opens the debugger output; "0" and an empty
    // value do not, and the console stays shut. With the switch both open.
    const struct
    {
        bool runLog;
        const char* environment; // null: unset
        bool console, debugger;
    } cases[] = {
        {false, nullptr, false, false}, {false, "0", false, false}, {false, "", false, false},
        {false, "1", false, true},      {true, nullptr, true, true},
    };
    for (const auto& c : cases)
    {
        if (c.environment)
            setenv("TQ_DEBUG_OUTPUT", c.environment, 1);
        else
            unsetenv("TQ_DEBUG_OUTPUT");
        Log::startRun(c.runLog);
        EXPECT_EQ(Platform::consoleOpen(), c.console) << c.runLog << " " << (c.environment ? c.environment : "-");
        EXPECT_EQ(Platform::debugOutputEnabled(), c.debugger) << c.runLog << " " << (c.environment ? c.environment : "-");
        Log::endRun();
    }
    // The variable is cleared so later tests do not inherit the last case's value.
    unsetenv("TQ_DEBUG_OUTPUT");
}

TEST(LogSinks, LinesWaitForTheFrameFlushAndNothingIsWrittenWithoutASink)
{
    tq::TempDir dir;
    Redirected streams(dir);
    unsetenv("TQ_DEBUG_OUTPUT");
    // With the switch off and the variable unset there is no sink, so the flushed line below is
    // written nowhere.
    Log::startRun(false);
    Log::print("\nnobody listens");
    Log::flush();
    EXPECT_EQ(streams.out(), "");
    EXPECT_EQ(streams.err(), "");

    Log::startRun(true);
    Log::print("\nfirst %d", 1);
    Log::print("\nsecond");
    // Printed lines are held until Log::flush; both streams are still empty here.
    EXPECT_EQ(streams.out(), "") << "written before the frame ended";
    EXPECT_EQ(streams.err(), "");
    Log::flush();
    EXPECT_EQ(streams.out(), "\nfirst 1\nsecond");
    EXPECT_EQ(streams.err(), "\nfirst 1\nsecond");

    // A long load without frames does not hold its lines without bound.
    const std::string line(1000, 'x');
    // 300 lines of 1000 characters make about 300,000 bytes, and with no flush at all more than
    // 200,000 must already be on the stream, so the held text is written before it grows much
    // further.
    for (int i = 0; i < 300; ++i)
        Log::print("\n%s", line.c_str());
    EXPECT_GT(streams.err().size(), 200000u);
}

// The game reads loc.cfg before its command line: a missing file's warning
// reaches the "-log" run's outputs, and a run without outputs drops it and
// holds nothing after.
TEST(LogSinks, AWarningFromBeforeTheRunChoseItsOutputsIsWrittenToThem)
{
    tq::TempDir dir;
    Redirected streams(dir);
    unsetenv("TQ_DEBUG_OUTPUT");
    CAppState state;
    // The warning is printed before any run has chosen its sinks; it is held and then written once
    // startRun(true) opens them. rfind at position 0 checks that the output begins with it.
    state.loadLocConfig("loc.cfg");
    Log::startRun(true);
    Log::print("\nafter");
    Log::flush();
    EXPECT_EQ(streams.out().rfind("\nWARNING: Can't read loc.cfg: ", 0), 0u) << streams.out();
    EXPECT_NE(streams.out().find("\nafter"), std::string::npos);
    EXPECT_EQ(streams.out(), streams.err());
}

TEST(LogSinks, ARunWithoutOutputsDropsTheLinesFromBeforeIt)
{
    tq::TempDir dir;
    Redirected streams(dir);
    unsetenv("TQ_DEBUG_OUTPUT");
    // "early" comes before any run and "late" comes under a run with no sinks; both are dropped,
    // so only "logged" is written.
    Log::print("\nearly");
    Log::startRun(false);
    Log::print("\nlate");
    Log::startRun(true);
    Log::print("\nlogged");
    Log::flush();
    EXPECT_EQ(streams.out(), "\nlogged");
}

// OGRE's log with the game log's listener on a file of a temporary folder.
class GameLog
{
public:
    // OGRE's arguments make this the default log, with no debugger output and no file of OGRE's
    // own, so the file gets text only through the listener.
    GameLog() : mLog(mManager.createLog("game.log", true, false, true))
    {
        EXPECT_TRUE(mFile.open(mDir.file("game.log")));
        mLog->addListener(&mFile);
    }
    ~GameLog()
    {
        // The listener is removed before the file is closed so that no message can reach a closed
        // file.
        mLog->removeListener(&mFile);
        mFile.close();
    }
    Ogre::LogManager& manager() { return mManager; }
    std::string text() const { return tq::readFile(mDir.file("game.log")); }

private:
    tq::TempDir mDir;
    Ogre::LogManager mManager;
    Ogre::Log* mLog;
    CGameLogFile mFile;
};

TEST(LogSinks, GameLogHasOgresStampedLinesOnceFlushed)
{
    GameLog log;
    log.manager().logMessage("TQ: \nScene loaded");
    // Lines that reach the listener are held until the frame flush, just like printed ones.
    EXPECT_EQ(log.text(), "");
    Log::flush();
    EXPECT_TRUE(std::regex_match(log.text(), std::regex("[0-2][0-9]:[0-5][0-9]:[0-6][0-9]: TQ: \nScene loaded\n")))
        << log.text();
}

// OGRE's worker threads log as they start while the game thread logs its
// start-up and flushes the outputs once a frame.
TEST(LogSinks, LinesLoggedFromSeveralThreadsWhileTheGameFlushesAreWrittenWholeAndOnce)
{
    GameLog log;
    Ogre::LogManager& manager = log.manager();
    const int kThreads = 4;
    const int kLines = 3000;
    std::vector<std::thread> threads;
    for (int n = 0; n < kThreads; ++n)
        threads.emplace_back([n, &manager] {
            for (int i = 0; i < kLines; ++i)
                manager.stream() << "worker " << n << " line " << i;
        });
    for (int i = 0; i < kLines; ++i)
    {
        manager.logMessage("game line " + std::to_string(i));
        // Flushing every 50 game lines while the workers are still logging makes the flush race
        // the writers.
        if (i % 50 == 0)
            Log::flush();
    }
    for (std::thread& thread : threads)
        thread.join();
    Log::flush();

    std::istringstream lines(log.text());
    const std::regex whole("[0-2][0-9]:[0-5][0-9]:[0-6][0-9]: (worker [0-3]|game) line [0-9]+");
    std::set<std::string> seen;
    int count = 0;
    for (std::string line; std::getline(lines, line); ++count)
    {
        ASSERT_TRUE(std::regex_match(line, whole)) << "line " << count << ": " << line;
        // substr(10) drops the "HH:MM:SS: " stamp, which is 10 characters, so the same line
        // written twice under different stamps is still caught.
        EXPECT_TRUE(seen.insert(line.substr(10)).second) << "written twice: " << line;
    }
    // Four workers and the game thread each write 3000 lines, so 15,000 in all.
    EXPECT_EQ(count, (kThreads + 1) * kLines);
}

TEST(LogSinks, ACrashWritesWhatTheOutputsHold)
{
    tq::TempDir dir;
    const std::string errPath = dir.file("crash.txt");
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    // In the child, stderr goes to the file and the variable opens the debugger output. The line
    // is never flushed, so it can only reach the file through the crash; _exit runs only if the
    // signal returns.
    if (child == 0)
    {
        const int file = open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        dup2(file, STDERR_FILENO);
        setenv("TQ_DEBUG_OUTPUT", "1", 1);
        Log::startRun(false);
        Log::print("\nlast words");
        std::raise(SIGSEGV);
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // The child must die of the segmentation fault itself, not by reaching _exit.
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGSEGV);
    EXPECT_EQ(tq::readFile(errPath), "\nlast words");
}

TEST(Log, TextUpTo4095CharactersIsWrittenWholeAndLongerIsCut)
{
    Log::captureBegin();
    const std::string exact(4095, 'x');
    Log::print("%s", exact.c_str());
    EXPECT_EQ(Log::captured(), exact);

    Log::captureBegin();
    const std::string longer(10000, 'y');
    Log::print("%s", longer.c_str());
    // 10,000 characters are cut to the 4095 that are kept whole in the first case.
    EXPECT_EQ(Log::captured(), std::string(4095, 'y'));
    Log::captureEnd();
}

TEST(Log, FormatsLikePrintf)
{
    Log::captureBegin();
    Log::print("\nWARNING: Can't find object [%s] by name! %d %.2f", "door", 7, 1.5);
    EXPECT_EQ(Log::captured(), "\nWARNING: Can't find object [door] by name! 7 1.50");
    Log::captureEnd();
}

TEST(Log, HandBuiltNumbersReadAsPrintfWritesThem)
{
    struct Case
    {
        long value;
        int width;
    };
    // The smallest long case is written as -2147483647 - 1L because 2147483648 on its own would
    // not fit in an int; a width of 3 with 12345 checks that the width is only a minimum.
    for (const Case& c : {Case{0, 0}, Case{-5, 0}, Case{7, 10}, Case{-123, 10}, Case{2147483647, 10},
                          Case{-2147483647 - 1L, 10}, Case{12345, 3}})
    {
        char expected[32];
        // snprintf with "%*ld" gives the reference text that appendNumber must match.
        std::snprintf(expected, sizeof(expected), "%*ld", c.width, c.value);
        std::string line = "x";
        Log::appendNumber(line, c.value, c.width);
        EXPECT_EQ(line, std::string("x") + expected) << c.value << " in " << c.width;
    }
}

TEST(Trace, FileHoldsOnlyTheTextSinceThePreviousFlush)
{
    tq::TempDir dir;
    Trace::gTraceOn = true;
    Trace::gTraceRun = 1;
    Trace::buffer() = "first frame\n";
    Trace::flushToFile();
    EXPECT_EQ(tq::readFile("trace_01.txt"), "first frame\n");
    Trace::buffer() = "second frame\n";
    // After the second flush the file holds only the second frame's text, so each flush replaces
    // what the file held. The buffer is emptied and the file is left closed.
    Trace::flushToFile();
    EXPECT_EQ(tq::readFile("trace_01.txt"), "second frame\n");
    EXPECT_TRUE(Trace::buffer().empty());
    EXPECT_FALSE(Trace::gTraceFileOpen);
}

TEST(Trace, NothingIsWrittenWithoutTracing)
{
    tq::TempDir dir;
    Trace::gTraceOn = false;
    Trace::gTraceRun = 1;
    Trace::buffer() = "text";
    Trace::flushToFile();
    // A nonzero result from access means that no trace file was created.
    EXPECT_NE(access("trace_01.txt", F_OK), 0);
    // The buffer is cleared so this text does not carry over into later tests.
    Trace::buffer().clear();
}
} // namespace
