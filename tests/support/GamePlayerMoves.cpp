// What the automated player does with the pointer beyond a click: clicks
// on scene objects, overlay elements and the interface's buttons, items
// dragged from the bar, pieces carried over a board, the ways between the
// cameras and rooms of a location, and the menus around the locations.
#include "GamePlayer.h"

#include "00/00_exit.h"
#include "00/00_ginterface.h"
#include "00/00_interface.h"
#include "00/00_interface_codes.h"
#include "00/00_loader.h"
#include "00/00_near_open_zone.h"
#include "00/00_near_plane_zone.h"
#include "00/00_overlay_shower.h"
#include "Input.h"
#include "Log.h"
#include "ScreenGeometry.h"
#include "VirtualScript.h"

#include <cctype>
#include <cstdio>
#include <cstring>

namespace tq
{
namespace
{
/// Frames within which the view starts to turn after a click on an arrow,
/// and how many clicks in a row may go unanswered before a turn fails.
const int kTurnAnswerFrames = 15;
const int kLostTurnClicks = 3;
/// A carried piece goes to its place in this many moves, a frame each, and
/// is held over it this many frames before it is let go.
const int kDragMoves = 12;
const int kDropFrames = 10;
/// Frames in a row that picking stays on a piece before the player
/// presses on it: the game hears of the focus a frame or two late.
const int kSteadyFrames = 8;
/// Frames within which a button shows that it took a press, and how many
/// presses of the Menu button may go untaken before leaving fails.
const int kTakeFrames = 30;
const int kMenuPresses = 5;

// Between an introduction's last scene and the room's first view the game
// may hand over the mouse for a moment; play is handed over for good when
// it stays so for a second.
const int kHandOverFrames = 30;

/// The inventory slot that holds the item, or -1.
int slotOf(int item)
{
    for (int i = 0; i < sc_00_ginterface::kSlots; ++i)
    {
        char key[32];
        std::snprintf(key, sizeof(key), "item_%02d_id", i);
        if (GamePlayer::var(key) == item)
            return i;
    }
    return -1;
}

/// An integer parameter of an object's node; 0 when it has none.
int paramOf(const CObject* object, const char* name)
{
    auto it = object->mParams.find(name);
    return it == object->mParams.end() ? 0 : std::atoi(it->second.c_str());
}

/// The room an object of the location belongs to, from its name
/// ("02_03_az_..." lies in room 3; location 1 has one room and names
/// without it).
int roomOf(const CObject* object)
{
    const char* name = object->getNodeName();
    if (!name || std::strlen(name) < 6 || name[2] != '_' || !std::isdigit(name[3]) || !std::isdigit(name[4]) ||
        name[5] != '_')
        return 1;
    return (name[3] - '0') * 10 + (name[4] - '0');
}

/// Shown objects of the current room whose script is T and for which the
/// test holds; the first such, or null.
template <class T>
CObject* findInRoom(const std::function<bool(CObject*)>& test)
{
    const int room = GamePlayer::var("cur_room");
    for (int slot = 0; slot < CObjectCollectorTempl::kSlots; ++slot)
    {
        CObject* object = gObjectCollector.at(slot);
        if (!object || !object->getScript() || !dynamic_cast<T*>(object->getScript()) || roomOf(object) != room)
            continue;
        if (object->getNode() && test(object))
            return object;
    }
    return nullptr;
}
} // namespace

bool GamePlayer::documentShown()
{
    return findInRoom<sc_00_overlay_shower>([](CObject* o) {
               return dynamic_cast<sc_00_overlay_shower*>(o->getScript())->phase == 2;
           }) != nullptr;
}

// ---------------------------------------------------------------------------
// Clicks and drags

void GamePlayer::handOffButtons()
{
    sc_00_ginterface* gi = gameInterface();
    if (gi && gi->playMode == 1 && gi->interfaceActive == 1 && gi->hoverMid != -1)
        moveTo(0.5f, 0.4f);
}

bool GamePlayer::clickObject(const std::string& name, int budget)
{
    float x = 0.0f, y = 0.0f;
    std::string why;
    // The object may still be on its way (a door opening, a view arriving).
    // A person clicks once the view has rested a moment: between two links
    // of a chain (a door slid aside, then the view flying in to what lies
    // behind it) the game is settled for a frame or two, and a click aimed
    // then lands in the flight, where the scene takes none.
    const auto clickable = [&] {
        handOffButtons();
        return settled() && objectPoint(name, x, y, why);
    };
    if (!waitUntil(clickable, budget, "a point where " + name + " can be clicked", kRestFrames, &why))
        return false;
    // A tutorial window that comes in as the person clicks takes the click:
    // the person closes it (waitUntil does) and clicks again.  Unless the
    // object had the press or the release all the same (the window came in
    // with the press and went as the button was let go, as it may over a
    // few long frames): then it has done what the click does, and a second
    // click would find it gone or the view elsewhere.
    const auto reachedObject = [&name](size_t from) {
        const std::string log = Log::captured();
        const std::string line = "Object " + name + " MSG_LBUTTON";
        return log.size() > from && log.find(line, from) != std::string::npos;
    };
    for (int attempt = 1;; ++attempt)
    {
        const size_t logBefore = Log::captured().size();
        if (clickAtScene(x, y) || reachedObject(logBefore))
            break;
        if (attempt == 3)
            return fail("a point where " + name + " can be clicked (" + why + ")");
        else if (!waitUntil(clickable, budget, "a point where " + name + " can be clicked again", kRestFrames, &why))
            return false;
    }
    return true;
}

bool GamePlayer::clickElement(const std::string& name, int budget)
{
    float x = 0.0f, y = 0.0f;
    if (!waitUntil([&] { return elementPoint(name, x, y); }, budget, "the element " + name + " to be shown"))
        return false;
    clickAt(x, y);
    return true;
}

bool GamePlayer::clickButton(int mid, int id, int budget)
{
    float x = 0.0f, y = 0.0f;
    const std::string what = "the interface's button " + std::to_string(mid) + "/" + std::to_string(id);
    // A tutorial window that came in over the button (its arrow pointing
    // at it) keeps the click: a person closes the window first.
    if (!waitUntil([&] { return buttonPoint(mid, id, x, y) && !tutorialWindowOver(x, y); }, budget,
                   what + " to be shown and free"))
        return false;
    clickAt(x, y);
    // Over a button the scene takes no clicks and the cursor stays off: the
    // hand goes back to the view.
    moveTo(0.5f, 0.45f);
    return true;
}

bool GamePlayer::dragItem(int item, const std::string& target, int budget)
{
    // An item with uses left stays on the cursor after each use (a
    // screwdriver for four screws): it goes straight to the next target.
    if (CVirtualScript::getConfigI("drag_item") != item && !takeItem(item))
        return false;
    return clickObject(target, budget);
}

bool GamePlayer::takeItem(int item)
{
    const int slot = slotOf(item);
    if (slot < 0)
        return fail("item " + std::to_string(item) + " is not in the inventory");
    if (!waitUntil([&] { return settled(); }, kClickBudget, "the game to settle"))
        return false;
    sc_00_ginterface* gi = gameInterface();
    if (!gi)
        return fail("no in-game interface");
    // The inventory bar slides in while the cursor is near the bottom; the
    // picture takes the press where the interface draws it, once it rests.
    // An item used up leaves the row, and the row closes up over its slot:
    // the item is looked for again every frame, and pressed once no item is
    // on its way out and its slot rests.
    const sc_00_ginterface::_ITEM* shown = nullptr;
    float ix = 0.0f, iy = 0.0f;
    if (!waitUntil([&] {
            moveTo(0.5f, 0.95f);
            shown = nullptr;
            for (const sc_00_ginterface::_ITEM& s : gi->slots)
            {
                if (s.used && s.removing)
                    return false;
                if (s.used && s.id == item)
                    shown = &s;
            }
            if (!shown || !shown->ready || shown->flyKind != 0 || !gi->checkMoveOk(*shown))
                return false;
            const std::string element = shown->picture.sPan2.empty() ? shown->picture.sPan1 : shown->picture.sPan2;
            if (!elementPoint(element, ix, iy))
                return false;
            ix = shown->picture.scrPos.x + shown->picture.scrSize.x / 2.0f;
            iy = shown->picture.scrPos.y + shown->picture.scrSize.y / 2.0f;
            return true;
        }, kClickBudget, "item " + std::to_string(item) + " to show in its slot"))
        return false;
    // A press that only closed what the hover opened (the tutorial's word
    // on items) takes no item: a person presses again.
    const std::string what = "item " + std::to_string(item) + " to hang on the cursor";
    bool hangs = false;
    for (int attempt = 0; attempt < 3 && !hangs; ++attempt)
    {
        rest();
        moveTo(ix, iy);
        frames(kHoldFrames);
        press();
        frames(kHoldFrames);
        release();
        hangs = waitUntil([&] { return CVirtualScript::getConfigI("drag_item") == item; }, 40,
                          attempt < 2 ? std::string() : what);
    }
    if (!hangs)
    {
        char what[300];
        std::snprintf(what, sizeof(what), " (slot %d: ready %d, removing %d, flying %d, picture at %.3f,%.3f size %.3f,%.3f; pressed at %.3f,%.3f; hint state %d, slots %s, drag state %d, inventory %s, cursor at %.3f,%.3f)",
                      shown->slot, shown->ready, shown->removing, shown->flyKind, shown->picture.scrPos.x,
                      shown->picture.scrPos.y, shown->picture.scrSize.x, shown->picture.scrSize.y, ix, iy,
                      gi->hintState, gi->checkMoveOk(*shown) ? "at rest" : "moving", gi->dragState,
                      gi->inventoryDisabled ? "disabled" : "enabled", gi->cursorX, gi->cursorY);
        mError += what;
        // Every slot, and the item the cursor holds for the scripts.
        mError += "; drag_item " + std::to_string(CVirtualScript::getConfigI("drag_item")) + ", slots";
        for (const sc_00_ginterface::_ITEM& s : gi->slots)
            if (s.used)
                mError += " [" + std::to_string(s.slot) + ": " + std::to_string(s.id) + (s.onMouse ? " on the cursor" : "") +
                          (s.removing ? " removing" : "") + (s.flyKind ? " flying" : "") + "]";
        return false;
    }
    // Away from the bar, so that it slides out of the way of the target.
    moveTo(0.5f, 0.5f);
    frames(30);
    return true;
}

bool GamePlayer::dragPiece(const std::string& piece, const std::string& target, int budget)
{
    float px = 0.0f, py = 0.0f, cx = 0.0f, cy = 0.0f, tx = 0.0f, ty = 0.0f;
    std::string why;
    if (waitUntil([&] {
            handOffButtons();
            return settled();
        }, budget, std::string(), kRestFrames))
        uncover(piece, target);
    if (!waitUntil([&] {
            handOffButtons();
            return settled() && objectPoint(piece, px, py, why) && centreOnScreen(piece, cx, cy, why) &&
                   centreOnScreen(target, tx, ty, why);
        }, budget, "a point where " + piece + " can be taken to " + target, kRestFrames, &why))
        return false;
    // The piece is laid with its middle over the target's, wherever on it
    // the hand took it.
    carry(px, py, tx + px - cx, ty + py - cy);
    // A target that tells its game when it is hovered takes the piece only
    // where picking finds it past the piece on the cursor: a person moves a
    // little until it lights up.
    CObject* place = gApp.findObject(target);
    if (place && place->getScript() && place->mPickable && gApp.mHovered != place && objectPoint(target, tx, ty, why))
        frames(kHoldFrames);
    release();
    frames(kHoldFrames);
    return true;
}

bool GamePlayer::uncover(const std::string& piece, const std::string& target)
{
    float x = 0.0f, y = 0.0f;
    std::string why;
    Ogre::AxisAlignedBox box;
    CObject* under = worldBoundsOf(piece, box, why);
    ScreenRect below;
    if (!under || objectPoint(piece, x, y, why) || !screenRectOf(box, below))
        return false;
    // What the pointer finds over the piece's middle lies on it: another
    // piece of the game, which a person takes aside across the table, away
    // from the one under it and far enough that the two no longer overlap;
    // where the table's edge stops it, the other way.  A deal may heap
    // several on it: one after another, each found over the middle once the
    // one before is away.
    const float belowMiddle = (below.left + below.right) / 2.0f;
    for (int covering = 0; covering < 4; ++covering)
    {
        moveTo(belowMiddle, (below.top + below.bottom) / 2.0f);
        frame();
        CObject* over = gApp.mInput->cursorOn() ? gApp.mHovered : nullptr;
        if (!over || over == under || !over->getScript() || over->getNodeName() == target)
            return false;
        const std::string top = over->getNodeName();
        for (int attempt = 0; attempt < 2; ++attempt)
        {
            ScreenRect above;
            float ox = 0.0f, oy = 0.0f;
            if (!worldBoundsOf(top, box, why) || !screenRectOf(box, above) || !objectPoint(top, ox, oy, why))
                return false;
            const float aboveMiddle = (above.left + above.right) / 2.0f;
            float side = aboveMiddle >= belowMiddle ? 1.0f : -1.0f;
            if (attempt == 1)
                side = -side;
            const float shift = (above.width() + below.width()) / 2.0f - side * (aboveMiddle - belowMiddle) + 0.02f;
            carry(ox, oy, ox + side * shift, oy);
            release();
            frames(kRestFrames);
            if (objectPoint(piece, x, y, why))
                return true;
            // Away from the middle, though another still lies over it.
            moveTo(belowMiddle, (below.top + below.bottom) / 2.0f);
            frame();
            if (gApp.mInput->cursorOn() && gApp.mHovered != nullptr && gApp.mHovered->getNodeName() != top)
                break;
        }
    }
    return false;
}

void GamePlayer::carry(float px, float py, float tx, float ty)
{
    rest();
    moveTo(px, py);
    frames(kHoldFrames);
    press();
    frames(kHoldFrames);
    for (int i = 1; i <= kDragMoves; ++i)
    {
        const float f = static_cast<float>(i) / kDragMoves;
        moveTo(px + (tx - px) * f, py + (ty - py) * f);
        frame();
    }
    frames(kDropFrames);
}

CObject* GamePlayer::steadyPick(float x, float y)
{
    moveTo(x, y);
    CObject* last = nullptr;
    const bool steady = waitUntil([&] {
        // A tutorial window closed on the way took the pointer along.
        if (mX != x || mY != y)
            moveTo(x, y);
        CObject* now = gApp.mInput->cursorOn() ? gApp.mHovered : nullptr;
        const bool same = now && now == last;
        last = now;
        return same;
    }, 4 * kSteadyFrames + 1, std::string(), kSteadyFrames);
    return steady ? last : nullptr;
}

// ---------------------------------------------------------------------------
// The ways through a location

bool GamePlayer::goToCamera(int camera, int budget)
{
    if (!waitUntil([&] { return settled(); }, budget, "the game to settle"))
        return false;
    if (var("cur_cam") == camera)
        return true;
    // Out of a close-up first, as a person would.
    // A cut scene's own camera may still be named for a moment after it
    // ended: the view settles on a room camera or offers the way back.
    float bx = 0.0f, by = 0.0f;
    if (var("cur_cam") > 4 &&
        !waitUntil([&] { return var("cur_cam") <= 4 || buttonPoint(3, sc_00_ginterface::ID_BACK, bx, by); }, budget,
                   "the way back from camera " + std::to_string(var("cur_cam"))))
        return false;
    if (var("cur_cam") == camera)
        return true;
    if (var("cur_cam") > 4)
    {
        const int before = var("cur_cam");
        if (!clickButton(3, sc_00_ginterface::ID_BACK, budget) ||
            !waitUntil([&] { return var("cur_cam") != before && settled(); }, budget, "the flight out of the close-up"))
            return false;
        if (var("cur_cam") == camera)
            return true;
    }
    if (camera <= 4)
        return turnTo(camera, budget);
    // A close-up is reached through the room's zone that flies into it,
    // from the camera the zone works from.
    auto fliesThere = [&](CObject* zone) { return paramOf(zone, "cam_in") == camera; };
    CObject* zone = findInRoom<sc_00_near_plane_zone>(fliesThere);
    if (!zone)
        zone = findInRoom<sc_00_near_open_zone>(fliesThere);
    if (!zone)
        return fail("no zone of room " + std::to_string(var("cur_room")) + " flies into camera " +
                    std::to_string(camera));
    const int from = paramOf(zone, "cur_cam") != 0 ? paramOf(zone, "cur_cam") : paramOf(zone, "cam_out");
    if (from != 0 && from != var("cur_cam") && !turnTo(from, budget))
        return false;
    return clickObject(zone->getNodeName(), budget) &&
           waitUntil([&] { return var("cur_cam") == camera && settled(); }, budget,
                     "the flight into camera " + std::to_string(camera));
}

bool GamePlayer::goToRoom(int room, int budget)
{
    if (!waitUntil([&] { return settled(); }, budget, "the game to settle"))
        return false;
    if (var("cur_room") == room)
        return true;
    if (var("cur_cam") > 4 && !goToCamera(1, budget))
        return false;
    CObject* exit = findInRoom<sc_00_exit>([&](CObject* o) { return paramOf(o, "to_room") == room; });
    if (!exit)
        return fail("no exit of room " + std::to_string(var("cur_room")) + " leads to room " + std::to_string(room));
    const int from = paramOf(exit, "cur_cam");
    if (from != 0 && from != var("cur_cam") && !turnTo(from, budget))
        return false;
    return clickObject(exit->getNodeName(), budget) &&
           waitUntil([&] { return var("cur_room") == room && settled(); }, budget,
                     "the way into room " + std::to_string(room));
}

bool GamePlayer::turnTo(int camera, int budget)
{
    int lostClicks = 0;
    for (int turn = 0; turn < 4; ++turn)
    {
        if (!waitUntil([&] { return settled(); }, budget, "the game to settle"))
            return false;
        if (var("cur_cam") == camera)
            return true;
        const int before = var("cur_cam");
        if (!clickButton(1, sc_00_ginterface::ID_ROTATE_RIGHT, budget))
            return false;
        // The view answers the arrow within a few frames.  A dialog of the
        // plan that begins just as the arrow is clicked takes the click
        // instead (the click ends its line) and the arrows slide away:
        // nothing turns, and a person clicks again once they are back.
        if (!waitUntil([&] { return var("cur_cam") != before; }, kTurnAnswerFrames,
                       lostClicks < kLostTurnClicks ? std::string() : "the turn to begin"))
        {
            if (++lostClicks > kLostTurnClicks)
                return false;
            --turn;
            continue;
        }
        if (!waitUntil([&] { return settled(); }, budget, "the turn to end"))
            return false;
    }
    return var("cur_cam") == camera || fail("four turns never reached camera " + std::to_string(camera));
}

// ---------------------------------------------------------------------------
// The menus

bool GamePlayer::startNewGame(const std::string& playerName)
{
    mStep = "new game";
    // The logo screens give way to clicks, until the main menu's scene runs.
    if (!waitUntil([&] {
            if (scriptNamed<sc_00_interface>("interface"))
                return true;
            clickAt(0.02f, 0.02f);
            return false;
        }, 3000, "the main menu"))
        return false;
    bool named = false;
    bool started = false;
    for (int round = 0; round < 20 && !started; ++round)
    {
        sc_00_interface* menu = scriptNamed<sc_00_interface>("interface");
        if (!menu)
            break;
        auto shown = [&](int mid) { return menu->mMenus[mid].state == 2; };
        if (shown(sc_00_interface::MENU_SURVEY))
            clickElement("SurveyOk", 300);
        else if (shown(sc_00_interface::MENU_DIFFICULTY))
        {
            clickElement("DifficultyNormal", 300);
            started = true;
        }
        else if (shown(sc_00_interface::MENU_NAME) && !named)
        {
            static const int kLetterKeys[26] = {30, 48, 46, 32, 18, 33, 34, 35, 23, 36, 37, 38, 50,
                                                49, 24, 25, 16, 19, 31, 20, 22, 47, 17, 45, 21, 44};
            for (char c : playerName)
            {
                const char lower = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
                if (lower >= 'a' && lower <= 'z')
                    typeKey(kLetterKeys[lower - 'a'], static_cast<unsigned>(c));
            }
            frames(10);
            clickElement("NameOk", 300);
            named = true;
        }
        else if (shown(sc_00_interface::MENU_MAIN))
            clickElement("NewGameText", 300);
        frames(60);
    }
    if (!started)
        return fail("the menus never offered a new game");
    return enterLocation();
}

bool GamePlayer::loadingWindowWaits() const
{
    const sc_00_loader* loader = scriptNamed<sc_00_loader>("00_loader");
    return loader && loader->keyWait && loader->keyArmed;
}

bool GamePlayer::loadLocationByLoader(int location, int budget)
{
    CObject* loader = gApp.findObject("00_loader");
    if (!loader)
        return fail("no 00_loader to ask for location " + std::to_string(location));
    const size_t from = Log::captured().size();
    CVirtualScript::sendNotify(loader->getHandle(), 0, 1000 + location);
    char scene[48];
    std::snprintf(scene, sizeof(scene), "Scene %02d_location_start.scene loaded", location);
    return waitUntil([&] { return Log::captured().find(scene, from) != std::string::npos; }, budget, scene);
}

bool GamePlayer::enterLocation(int budget)
{
    // The loading window ends with a click once the location is ready.
    return waitUntil([&] {
        sc_00_ginterface* gi = gameInterface();
        sc_00_loader* loader = scriptNamed<sc_00_loader>("00_loader");
        // One click once the window waits for it; it stays up a moment.
        if (loader && loader->keyWait && loader->keyArmed)
            clickAt(0.02f, 0.02f);
        // The interface may be in play behind the window before its
        // pictures are drawn; the window waits for its click even then.
        const bool windowWaits = loader && loader->keyWait && loader->keyArmed;
        return gi && gi->playMode != 0 && gi->playMode != 4 && loader && loader->state == 0 && !windowWaits &&
               gApp.mInput->cursorOn() && settled();
    }, budget, "the location to load and hand over the mouse", kHandOverFrames);
}

bool GamePlayer::openGameMenu()
{
    mStep = "open the in-game menu";
    // The Menu button takes no press while a dialog or a mini-game's end
    // holds the game, and a press can land just as one begins: a person who
    // sees no menu come presses again once the game has settled.
    bool taken = false;
    for (int press = 0; !taken; ++press)
    {
        if (press == kMenuPresses)
            return fail("the Menu button took none of " + std::to_string(press) + " presses; " + state());
        if (!clickButton(0, sc_00_ginterface::ID_MENU, kClickBudget))
            return false;
        taken = waitQuietly([&] {
            sc_00_ginterface* gi = gameInterface();
            sc_00_interface* menu = scriptNamed<sc_00_interface>("interface");
            return (gi && gi->holdMessage == InterfaceCode::kGameMenu) ||
                   (menu && menu->mMenus[sc_00_interface::MENU_GAME].state != 0);
        }, kTakeFrames);
        if (!taken && !waitUntil([&] { return settled(); }, kClickBudget, "the game to settle"))
            return false;
    }
    return waitUntil([&] { return menuShown(sc_00_interface::MENU_GAME); }, kClickBudget, "the in-game menu");
}

bool GamePlayer::leaveToMainMenu()
{
    if (!menuShown(sc_00_interface::MENU_GAME) && !openGameMenu())
        return false;
    mStep = "leave to the main menu";
    if (!clickElement("GameMainMenu", kClickBudget))
        return false;
    return waitUntil([&] {
        sc_00_interface* menu = scriptNamed<sc_00_interface>("interface");
        // A returning player is asked the survey's question first.
        if (!gameInterface() && menuShown(sc_00_interface::MENU_SURVEY))
            clickElement("SurveyOk", 300);
        return !gameInterface() && menu && menu->mMenus[sc_00_interface::MENU_MAIN].state == 2;
    }, 3000, "the main menu");
}

bool GamePlayer::continueGame()
{
    mStep = "continue";
    if (!waitUntil([&] { return menuShown(sc_00_interface::MENU_MAIN); }, kClickBudget, "the main menu") ||
        !clickElement("ContinueGameText", kClickBudget))
        return false;
    return enterLocation();
}

} // namespace tq
