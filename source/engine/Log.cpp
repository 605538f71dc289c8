#include "Log.h"

#include "LogLine.h"
#include "LogOutput.h"
#include "platform/Output.h"
#include "platform/Platform.h"

#include <OgreLogManager.h>

#include <algorithm>
#include <charconv>
#include <cstdarg>
#include <cstdio>
#include <cstring>

namespace
{
// Every game line in OGRE's log starts with this word.
const char* const kOgreLogPrefix = "TQ: ";

bool gCapturing = false;
std::string gCaptured;
// OGRE's log is a sink only in a "-log" run: otherwise it writes nowhere.
bool gToOgreLog = false;

// loc.cfg is read before the command line says where the log goes: lines
// printed before the run has chosen its outputs wait for them (up to a
// bound), and go where the run's other lines go.
bool gOutputsChosen = false;
std::string gEarly;
const size_t kEarlyBound = 16384;

// Whether any sink takes the text: without one a line costs no formatting.
bool anySink()
{
    return gCapturing || gToOgreLog || Platform::debugOutputEnabled() || Platform::consoleOpen();
}
} // namespace

namespace Log
{
bool active()
{
    return anySink();
}

void print(const char* format, ...)
{
    if (!anySink() && (gOutputsChosen || gEarly.size() >= kEarlyBound))
        return;
    char text[4096];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof(text), format, args);
    va_end(args);
    output(text);
}

void output(const char* text)
{
    if (!anySink())
    {
        if (!gOutputsChosen && gEarly.size() < kEarlyBound)
            gEarly.append(text, std::min(std::strlen(text), kEarlyBound - gEarly.size()));
        return;
    }
    Platform::consoleWrite(text);
    if (gToOgreLog)
    {
        if (Ogre::LogManager* manager = Ogre::LogManager::getSingletonPtr())
        {
            if (manager->getDefaultLog())
            {
                // One line kept for every call: a flood of messages in a
                // "-log" run would otherwise allocate a text for each.
                static std::string line;
                line.assign(kOgreLogPrefix);
                line += text;
                manager->logMessage(line, Ogre::LML_NORMAL, false);
            }
        }
    }
    Platform::debugOutput(text);
    if (gCapturing)
        gCaptured += text;
}

void startRun(bool runLog)
{
    gToOgreLog = runLog;
    if (runLog)
        Platform::openConsole();
    Platform::enableDebugOutput(runLog || Platform::debugOutputRequested());
    Platform::installOutputFlushAtExit();
    if (!gOutputsChosen)
    {
        gOutputsChosen = true;
        std::string early;
        early.swap(gEarly);
        if (!early.empty())
            output(early.c_str());
    }
}

void endRun()
{
    Platform::flushOutput();
    Platform::closeConsole();
    Platform::enableDebugOutput(false);
    gToOgreLog = false;
}

void flush()
{
    Platform::flushOutput();
}

void appendNumber(std::string& line, long value, int width)
{
    char digits[24];
    const char* end = std::to_chars(digits, digits + sizeof(digits), value).ptr;
    const int length = static_cast<int>(end - digits);
    if (width > length)
        line.append(static_cast<size_t>(width - length), ' ');
    line.append(digits, static_cast<size_t>(length));
}

void captureBegin()
{
    gCapturing = true;
    gCaptured.clear();
}

std::string captured()
{
    return gCaptured;
}

void captureEnd()
{
    gCapturing = false;
    gCaptured.clear();
}
} // namespace Log

namespace Trace
{
bool gTraceOn = false;
int gTraceRun = 0;
bool gTraceFileOpen = false;

std::string& buffer()
{
    static std::string text;
    return text;
}

void flushToFile()
{
    if (!gTraceOn)
        return;
    char name[32];
    std::snprintf(name, sizeof(name), "trace_%02d.txt", gTraceRun);
    FILE* file = std::fopen(name, "w");
    if (!file)
    {
        // Keep collecting; the next flush tries again.
        static bool reported = false;
        if (!reported)
            Log::print("\nWARNING: Can't open trace file %s\n", name);
        reported = true;
        return;
    }
    gTraceFileOpen = true;
    std::fwrite(buffer().data(), 1, buffer().size(), file);
    std::fflush(file);
    std::fclose(file);
    gTraceFileOpen = false;
    buffer().clear();
}
} // namespace Trace
