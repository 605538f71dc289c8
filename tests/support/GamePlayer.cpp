// The player's walkthrough steps handed to their kinds, its one wait, the
// input path and its looks at the game (the moves: GamePlayerMoves.cpp).
#include "GamePlayer.h"

#include "00/00_fader.h"
#include "00/00_ginterface.h"
#include "00/00_interface.h"
#include "00/00_loader.h"
#include "00/00_tutorial.h"
#include "Input.h"
#include "Log.h"
#include "ScreenGeometry.h"
#include "VirtualScript.h"
#include "steps/StepKinds.h"

#include <OgreSceneNode.h>
#include <Overlay/OgreOverlay.h>
#include <Overlay/OgreOverlayContainer.h>
#include <Overlay/OgreOverlayElement.h>
#include <Overlay/OgreOverlayManager.h>

#include <ois/OISKeyboard.h>
#include <ois/OISMouse.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <random>

namespace tq
{
namespace
{
// OIS on X11 reports positions 6 pixels short of the pointer; the input
// layer adds them back, so events made here carry the same shortfall.
const int kOisOffset = 6;
} // namespace

GamePlayer::GamePlayer(std::function<void()> frame) : mFrame(std::move(frame))
{
    forbidden = {"Can't find object", "xception", "ERROR", "!!! WARNING", "Cannot locate", "string not found",
                 "No text with the id"};
    mLogSeen = Log::captured().size();
    // The scripts' random numbers (a game's deal, a shuffle) come from one
    // seed a player, said in the test's output: TQ_SEED=that seed plays a
    // failed run's deals again.
    const char* seed = std::getenv("TQ_SEED");
    const uint32_t chosen =
        seed && *seed ? static_cast<uint32_t>(std::strtoul(seed, nullptr, 10)) : std::random_device{}();
    CVirtualScript::randomSeed(chosen);
    std::printf("The player deals with TQ_SEED=%u\n", chosen);
}

// ---------------------------------------------------------------------------
// Walkthroughs

bool GamePlayer::play(const Walkthrough& walk, int from, int to)
{
    const int end = to < 0 ? static_cast<int>(walk.steps.size()) : to;
    for (int i = from; i < end; ++i)
        if (!perform(walk, walk.steps[i]))
            return false;
    return true;
}

bool GamePlayer::perform(const Walkthrough& walk, const WalkStep& step)
{
    mStep = walk.where(step);
    const StepKind* kind = findStepKind(step.verb);
    if (!kind)
        return fail("no step kind '" + step.verb + "'");
    // A mark only names a place of the walkthrough: nothing is done, and
    // the log is looked at by the step after it.
    if (!kind->perform)
        return true;
    if (!kind->perform(*this, step.args, step.budget > 0 ? step.budget : kind->budget))
        return false;
    const std::string fault = newFault();
    if (!fault.empty())
        return fail("the log says: " + fault);
    return true;
}

bool GamePlayer::fail(const std::string& why)
{
    if (mError.empty())
        mError = (mStep.empty() ? std::string("before the walkthrough") : mStep) + ": " + why;
    return false;
}

std::string GamePlayer::newFault()
{
    const std::string log = Log::captured();
    if (log.size() < mLogSeen)
        mLogSeen = 0;
    const std::string fresh = log.substr(mLogSeen);
    mLogSeen = log.size();
    for (const std::string& f : forbidden)
        for (size_t at = fresh.find(f); at != std::string::npos; at = fresh.find(f, at + f.size()))
        {
            const size_t begin = fresh.rfind('\n', at) == std::string::npos ? 0 : fresh.rfind('\n', at) + 1;
            const size_t end = fresh.find('\n', at);
            const std::string line = fresh.substr(begin, end == std::string::npos ? std::string::npos : end - begin);
            const bool excused = std::any_of(tolerated.begin(), tolerated.end(), [&](const std::string& t) {
                return line.find(t) != std::string::npos;
            });
            if (!excused)
                return line;
        }
    return std::string();
}

// ---------------------------------------------------------------------------
// Input, as OIS delivers it to the input layer

void GamePlayer::moveTo(float x, float y)
{
    mX = x;
    mY = y;
    OIS::MouseState state;
    state.width = static_cast<int>(windowWidth());
    state.height = static_cast<int>(windowHeight());
    state.X.abs = pixelX(x) - kOisOffset;
    state.Y.abs = pixelY(y) - kOisOffset;
    gApp.mInput->mouseMoved(OIS::MouseEvent(gApp.mInput->mMouse, state));
}

void GamePlayer::press()
{
    OIS::MouseState state;
    state.X.abs = pixelX(mX) - kOisOffset;
    state.Y.abs = pixelY(mY) - kOisOffset;
    state.buttons = 1;
    gApp.mInput->mousePressed(OIS::MouseEvent(gApp.mInput->mMouse, state), OIS::MB_Left);
}

void GamePlayer::release()
{
    OIS::MouseState state;
    state.X.abs = pixelX(mX) - kOisOffset;
    state.Y.abs = pixelY(mY) - kOisOffset;
    gApp.mInput->mouseReleased(OIS::MouseEvent(gApp.mInput->mMouse, state), OIS::MB_Left);
}

void GamePlayer::rest()
{
    const uint32_t until = gApp.mGameClock + static_cast<uint32_t>(restMs);
    for (int i = 0; i < 100000 && static_cast<int32_t>(until - gApp.mGameClock) > 0; ++i)
        frame();
}

void GamePlayer::clickAt(float x, float y)
{
    rest();
    moveTo(x, y);
    frames(kHoldFrames);
    press();
    frames(kHoldFrames);
    release();
    frames(kHoldFrames);
}

bool GamePlayer::clickAtScene(float x, float y)
{
    // The scene takes no click while the cursor is off; only a tutorial
    // window coming in is taken for the reason here (a press may also turn
    // the cursor off on purpose before its release).
    const auto taken = [this] {
        sc_00_tutorial* tutorial = scriptNamed<sc_00_tutorial>("tutorial");
        return gApp.mInput->cursorOn() || !tutorial || tutorial->menu.state == 0;
    };
    rest();
    moveTo(x, y);
    frames(kHoldFrames);
    const bool pressTaken = taken();
    press();
    frames(kHoldFrames);
    const bool releaseTaken = taken();
    release();
    frames(kHoldFrames);
    return pressTaken && releaseTaken;
}

void GamePlayer::typeKey(int key, unsigned text)
{
    gApp.mInput->keyPressed(OIS::KeyEvent(gApp.mInput->mKeyboard, static_cast<OIS::KeyCode>(key), text));
    frames(2);
    gApp.mInput->keyReleased(OIS::KeyEvent(gApp.mInput->mKeyboard, static_cast<OIS::KeyCode>(key), text));
    frames(2);
}

void GamePlayer::pressKey(int key)
{
    gApp.mInput->keyPressed(OIS::KeyEvent(gApp.mInput->mKeyboard, static_cast<OIS::KeyCode>(key), 0));
    frames(2);
}

void GamePlayer::releaseKey(int key)
{
    gApp.mInput->keyReleased(OIS::KeyEvent(gApp.mInput->mKeyboard, static_cast<OIS::KeyCode>(key), 0));
    frames(2);
}

// ---------------------------------------------------------------------------
// Watching the game

bool GamePlayer::objectPoint(const std::string& name, float& x, float& y, std::string& why)
{
    Ogre::AxisAlignedBox box;
    CObject* object = worldBoundsOf(name, box, why);
    if (!object)
        return false;
    if (box.isNull() || box.isInfinite())
    {
        why = name + " has no bounds";
        return false;
    }
    // The box's corners on the screen; points inside their rectangle are
    // tried until picking hovers the object.
    ScreenRect rect;
    const bool inFront = screenRectOf(box, rect);
    // The strips at the borders belong to the interface's arrows and bar.
    const float left = std::max(rect.left, kSceneLeft), right = std::min(rect.right, kSceneRight);
    const float top = std::max(rect.top, kSceneTop), bottom = std::min(rect.bottom, kSceneBottom);
    if (!inFront || left > right || top > bottom)
    {
        why = name + " is not in view of camera " + std::to_string(var("cur_cam"));
        return false;
    }
    const int n = 5;
    std::string inTheWay;
    for (int i = 0; i <= n * n; ++i)
    {
        // The middle first, then a grid over the rectangle.
        const float fx = i == 0 ? 0.5f : ((i - 1) % n + 0.5f) / n;
        const float fy = i == 0 ? 0.5f : ((i - 1) / n + 0.5f) / n;
        const float px = left + (right - left) * fx, py = top + (bottom - top) * fy;
        moveTo(px, py);
        frame();
        // Picking may still hover an object under a button of the bar or
        // the tutorial's window, where the scene takes no clicks.
        if (gApp.mHovered == object && gApp.mInput->cursorOn())
        {
            x = px;
            y = py;
            return true;
        }
        if (i == 0 && gApp.mHovered)
            inTheWay = std::string(", the middle hovers ") + gApp.mHovered->getNodeName();
    }
    why = "picking never finds " + name + " in its screen rectangle" + inTheWay;
    if (!object->mPickable)
        why += ", which takes no picks";
    return false;
}

bool GamePlayer::elementPoint(const std::string& name, float& x, float& y)
{
    Ogre::OverlayManager& overlays = Ogre::OverlayManager::getSingleton();
    if (!overlays.hasOverlayElement(name))
        return false;
    Ogre::OverlayElement* e = overlays.getOverlayElement(name);
    if (!e->isVisible() || (e->getParent() && !e->getParent()->isVisible()))
        return false;
    // At rest: the same place two frames running.
    const float left = e->_getDerivedLeft(), top = e->_getDerivedTop();
    frame();
    if (e->_getDerivedLeft() != left || e->_getDerivedTop() != top)
        return false;
    x = left + e->_getWidth() / 2.0f;
    y = top + e->_getHeight() / 2.0f;
    return x > 0.0f && x < 1.0f && y > 0.0f && y < 1.0f;
}

bool GamePlayer::buttonPoint(int mid, int id, float& x, float& y)
{
    sc_00_ginterface* gi = gameInterface();
    // The interface's buttons act only while it takes the player's input
    // (not while a document, a menu or a flight holds it).
    if (!gi || gi->interfaceActive != 1)
        return false;
    const sc_00_ginterface::__MENU_ITEM& it = gi->menus[mid].items[id];
    // Some buttons (skip, back) stand without their menu, as in a cut
    // scene, whose bar is hidden.
    if (gi->menus[mid].state != 2 && !(it.flags & 0x40))
        return false;
    // Only a button fully shown and at rest takes a click.
    if (it.disabled || it.showState != 2 || it.shift < 1.0f)
        return false;
    // A person clicks the middle of what of the button's area lies on the
    // screen.
    Ogre::Vector3 from, size;
    sc_00_ginterface::menuItemHitArea(it, from, size);
    const float left = std::max(from.x, 0.0f), right = std::min(from.x + size.x, 1.0f);
    const float top = std::max(from.y, 0.0f), bottom = std::min(from.y + size.y, 1.0f);
    x = (left + right) / 2.0f;
    y = (top + bottom) / 2.0f;
    return left < right && top < bottom;
}

bool GamePlayer::tutorialWindowOver(float x, float y)
{
    sc_00_tutorial* tutorial = scriptNamed<sc_00_tutorial>("tutorial");
    Ogre::OverlayManager& overlays = Ogre::OverlayManager::getSingleton();
    if (!tutorial || tutorial->menu.state == 0 || !overlays.hasOverlayElement("MainBorder"))
        return false;
    Ogre::OverlayElement* window = overlays.getOverlayElement("MainBorder");
    const float left = window->_getDerivedLeft(), top = window->_getDerivedTop();
    return x >= left && x <= left + window->getWidth() && y >= top && y <= top + window->getHeight();
}

bool GamePlayer::overlayShown(const std::string& name)
{
    Ogre::Overlay* overlay = Ogre::OverlayManager::getSingleton().getByName(name);
    return overlay && overlay->isVisible();
}

bool GamePlayer::menuShown(int mid)
{
    sc_00_interface* menu = scriptNamed<sc_00_interface>("interface");
    return menu && menu->mMenus[mid].state == 2;
}

bool GamePlayer::settled() const
{
    if (var("is_camera_moving") != 0)
        return false;
    if (sc_00_loader* loader = scriptNamed<sc_00_loader>("00_loader"))
        if (loader->state != 0)
            return false;
    // A fade into a mini-game's view cuts the camera behind its black and
    // clears again: a piece taken before it has cleared is let go under it.
    if (sc_00_fader* fader = scriptNamed<sc_00_fader>("00_fader"))
        if (fader->timer != 0)
            return false;
    sc_00_ginterface* gi = gameInterface();
    if (gi && gi->playMode != 1 && gi->playMode != 2)
        return false;
    // A find on its way into the bar takes a press that lands on its
    // picture: a person waits until it has arrived.
    for (int i = 0; gi && i < sc_00_ginterface::kSlots; ++i)
        if (gi->slots[i].used && gi->slots[i].flyKind != 0 && !gi->slots[i].removing)
            return false;
    return gApp.mInput && gApp.mInput->cursorOn();
}

int GamePlayer::var(const std::string& name)
{
    return CVirtualScript::getVarI(name);
}

sc_00_ginterface* GamePlayer::gameInterface()
{
    return scriptNamed<sc_00_ginterface>("00_game_interface");
}

void GamePlayer::closeTutorial()
{
    // A person reads the tutorial's hint and closes it.
    sc_00_tutorial* tutorial = scriptNamed<sc_00_tutorial>("tutorial");
    float x = 0.0f, y = 0.0f;
    if (tutorial && tutorial->menu.state == 2 && elementPoint("TutorialSkipButton", x, y))
    {
        ++mTutorialsClosed;
        clickAt(x, y);
    }
}

void GamePlayer::readDialog()
{
    // A line without a voice stays until it is clicked, and a tip window
    // until a click anywhere: a person reads either for a moment and clicks.
    const bool line = CVirtualScript::getConfigI("is_dialog_start") != 0 && overlayShown("TextLinesOverlay");
    const bool tip = menuShown(sc_00_interface::MENU_TIP);
    if (!line && !tip)
    {
        mReadFrames = 0;
        return;
    }
    if (++mReadFrames < kReadFrames)
        return;
    mReadFrames = 0;
    clickAt(0.5f, line ? 0.92f : 0.5f);
}

bool GamePlayer::waitUntil(const std::function<bool()>& done, int budget, const std::string& what, int hold,
                           const std::string* why)
{
    int held = 0;
    for (int i = 0; i < budget; ++i)
    {
        closeTutorial();
        readDialog();
        held = done() ? held + 1 : 0;
        if (held >= hold)
            return true;
        frame();
    }
    if (hold <= 1 && done())
        return true;
    if (what.empty())
        return false;
    char seconds[32];
    std::snprintf(seconds, sizeof(seconds), "%.1f", budget * frameSeconds);
    return fail("waited " + std::to_string(budget) + " frames (" + seconds + " s of game time) for " + what +
                "; " + state() + (why && !why->empty() ? " (" + *why + ")" : std::string()));
}

std::string GamePlayer::state() const
{
    std::string s = "room " + std::to_string(var("cur_room")) + ", camera " + std::to_string(var("cur_cam"));
    if (var("is_camera_moving") != 0)
        s += " (moving)";
    if (sc_00_ginterface* gi = gameInterface())
    {
        s += ", play mode " + std::to_string(gi->playMode) + ", interface " +
             (gi->interfaceActive == 1 ? "active" : "inactive") + ", menus shown:";
        for (int m = 0; m < sc_00_ginterface::kMenus; ++m)
            if (gi->menus[m].state == 2)
                s += " " + std::to_string(m);
        if (gi->hoverMid != -1)
            s += ", pointer on button " + std::to_string(gi->hoverMid) + "/" + std::to_string(gi->hoverId);
    }
    else
        s += ", no in-game interface";
    if (sc_00_loader* loader = scriptNamed<sc_00_loader>("00_loader"))
        s += ", loader state " + std::to_string(loader->state) + (loader->keyWait && loader->keyArmed ? " (waits for a click)" : "") +
             (overlayShown("loadingWindow") ? ", loading window shown" : "");
    if (sc_00_tutorial* tutorial = scriptNamed<sc_00_tutorial>("tutorial"))
        s += ", tutorial window state " + std::to_string(tutorial->menu.state);
    if (CVirtualScript::getConfigI("is_dialog_start") != 0)
        s += ", a dialog runs";
    s += gApp.mInput && gApp.mInput->cursorOn() ? ", cursor on" : ", cursor off";
    return s;
}

void GamePlayer::frames(int n)
{
    for (int i = 0; i < n; ++i)
        frame();
}

void GamePlayer::frame()
{
    mFrame();
    ++mFrames;
    if (afterFrame)
        afterFrame();
}
} // namespace tq
