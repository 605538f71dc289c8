/*
 * Records input events as text lines and replays them into the input layer. In record mode the
 * constructor opens the file and writes its header; recordMouse and recordKey build a record, and
 * writeEvent stamps it with the time since the start. In play mode the constructor parses the
 * whole file into mEvents, and play, called once a frame, takes the next due event and moves the
 * cursor. It then checks the recorded hovered object and hands the button to the input layer.
 * mCurrent indexes the next event, and play may insert a retry copy at that index.
 */
#include "EventRecorder.h"

#include "Application.h"
#include "Input.h"
#include "Log.h"
#include "Object.h"
#include "Scene.h"
#include "VirtualScript.h"
#include "platform/Platform.h"

#include <ois/OISKeyboard.h>
#include <ois/OISMouse.h>

#include <fstream>
#include <sstream>

CEventPlayer::CEventPlayer(int mode, const std::string& fileName, CInput* input)
    : mMode(mode), mInput(input)
{
    const std::string path = Platform::normalisePath(fileName);
    if (mMode == MODE_PLAY)
    {
        std::ifstream in(path, std::ios::binary);
        if (!in)
            Log::print("\nWARNING: Event file %s not found, nothing to play", fileName.c_str());
        std::ostringstream text;
        text << in.rdbuf();
        mEvents = EventFile::parse(text.str());
    }
    else
    {
        mFile = std::fopen(path.c_str(), "wb");
        if (mFile)
            std::fputs(EventFile::kHeader, mFile);
        else
            Log::print("\nWARNING: Can't open event file %s for recording", fileName.c_str());
    }
    // Taken after loading or opening, so in both modes every event time is measured from this
    // clock value.
    mStart = gApp.mGameClock;
}

CEventPlayer::~CEventPlayer()
{
    if (mFile)
        std::fclose(mFile);
    mFile = nullptr;
}

void CEventPlayer::writeEvent(CEventRecord event)
{
    if (!mFile)
        return;
    // A recording started at clock 1000 and written at clock 1250 gets time 250.
    event.time = gApp.mGameClock - mStart;
    std::fputs(EventFile::formatLine(event).c_str(), mFile);
    // A run that ends abruptly keeps what was recorded.
    std::fflush(mFile);
}

namespace
{
std::string hoveredName()
{
    // Empty both when nothing is hovered and when the node has no name, so the record never holds
    // a null.
    const char* name = gApp.mHovered ? gApp.mHovered->getNodeName() : nullptr;
    return name ? std::string(name) : std::string();
}
} // namespace

void CEventPlayer::recordMouse(const OIS::MouseState& state, int action, int code)
{
    CEventRecord event;
    event.device = CEventRecord::DEVICE_MOUSE;
    event.action = action;
    // A move stores code -1 whatever the caller passes.
    event.code = action == CEventRecord::ACTION_MOVE ? -1 : code;
    const float width = mInput ? mInput->mWindowWidth : 0.0f;
    const float height = mInput ? mInput->mWindowHeight : 0.0f;
    // Stored as window fractions, so a replay in a window of another size hits the same point:
    // X.abs 400 in an 800-wide window gives 0.5, and a zero width gives 0.
    event.x = width > 0.0f ? static_cast<float>(state.X.abs) / width : 0.0f;
    event.y = height > 0.0f ? static_cast<float>(state.Y.abs) / height : 0.0f;
    event.object = hoveredName();
    writeEvent(event);
}

void CEventPlayer::recordKey(const OIS::KeyEvent& key, bool press)
{
    CEventRecord event;
    event.device = CEventRecord::DEVICE_KEYBOARD;
    event.code = static_cast<int>(key.key);
    event.action = press ? CEventRecord::ACTION_PRESS : CEventRecord::ACTION_RELEASE;
    event.object = hoveredName();
    writeEvent(event);
}

void CEventPlayer::moveCursor(float x, float y)
{
    if (!mInput)
        return;
    // Fractions out of the window stay at its edges.
    x = x < 0.0f ? 0.0f : (x > 1.0f ? 1.0f : x);
    y = y < 0.0f ? 0.0f : (y > 1.0f ? 1.0f : y);
    OIS::MouseState state;
    state.width = static_cast<int>(mInput->mWindowWidth);
    state.height = static_cast<int>(mInput->mWindowHeight);
    // Truncated to whole pixels: 0.5 in an 800-wide window gives 400.
    state.X.abs = static_cast<int>(x * mInput->mWindowWidth);
    state.Y.abs = static_cast<int>(y * mInput->mWindowHeight);
    // Both the system pointer and the input layer's handler see the new place, because during a
    // replay no devices are read.
    mInput->warpPointer(state.X.abs, state.Y.abs);
    mInput->handleMouseMoved(state);
}

bool CEventPlayer::objectUnderCursor(CObject* object)
{
    Scene::pickObject();
    return gApp.mHovered == object;
}

void CEventPlayer::play()
{
    if (mCurrent >= mEvents.size())
        return;
    // A copy, not a reference, because the insert below may reallocate mEvents.
    const CEventRecord event = mEvents[mCurrent];
    // Due once the game clock has passed the event's time.
    if (gApp.mGameClock - mStart <= event.time)
        return;
    // Consumed before the device check, so keyboard events in the file are skipped and never hold
    // back the mouse events behind them.
    ++mCurrent;
    if (event.device != CEventRecord::DEVICE_MOUSE || !mInput)
        return;

    moveCursor(event.x, event.y);
    if (event.action == CEventRecord::ACTION_MOVE)
        return;

    // An event recorded with nothing hovered is replayed without any check.
    CObject* object = event.object.empty() ? nullptr : gApp.findObject(event.object);
    if (object)
    {
        // The first look counts as try 1, so with kObjectTries at 101 the cursor is put back at
        // most 100 more times.
        int tries = 1;
        bool found = objectUnderCursor(object);
        while (!found && tries < kObjectTries)
        {
            moveCursor(event.x, event.y);
            found = objectUnderCursor(object);
            ++tries;
        }
        if (!found)
        {
            const std::string hovered = hoveredName();
            Log::print("\n* * * * * *\nERROR: Event player can't found %s (try %d) %s!\n* * * * * * *\n",
                       event.object.c_str(), tries, hovered.empty() ? "null" : hovered.c_str());
            // The room may have moved since the recording: the click goes
            // again in the next frame where the object stands now.  A copy
            // that misses there too is not put back again, or a click on an
            // object that is never under its own place would repeat forever.
            Ogre::Vector2 screen;
            if (!event.repeated && CVirtualScript::worldToScreen(object->getHandle(), screen))
            {
                CEventRecord again = event;
                again.x = screen.x;
                again.y = screen.y;
                again.repeated = true;
                // Inserted at mCurrent, so it is the next event. It keeps the original time, which
                // has already passed, so it is due on the next play call.
                mEvents.insert(mEvents.begin() + static_cast<std::ptrdiff_t>(mCurrent), again);
            }
        }
    }

    // Moves returned earlier, so any other action reaching this point is a release.
    if (event.action == CEventRecord::ACTION_PRESS)
        mInput->handlePress(event.code);
    else
        mInput->handleRelease(event.code);
}
