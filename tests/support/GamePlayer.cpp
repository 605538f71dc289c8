#include "GamePlayer.h"

#include "00_exit.h"
#include "00_fader.h"
#include "00_ginterface.h"
#include "00_interface.h"
#include "00_interface_codes.h"
#include "00_loader.h"
#include "00_minigame_starter.h"
#include "00_near_open_zone.h"
#include "00_near_plane_zone.h"
#include "00_overlay_shower.h"
#include "00_tutorial.h"
#include "Application.h"
#include "Input.h"
#include "Log.h"
#include "Object.h"
#include "VirtualScript.h"
#include "steps/StepKinds.h"

#include <OgreCamera.h>
#include <OgreEntity.h>
#include <OgreMaterialManager.h>
#include <OgrePass.h>
#include <OgreTechnique.h>
#include <OgreTextureUnitState.h>
#include <OgreMath.h>
#include <OgreSceneNode.h>
#include <Overlay/OgreOverlay.h>
#include <Overlay/OgreOverlayContainer.h>
#include <Overlay/OgreOverlayElement.h>
#include <Overlay/OgreOverlayManager.h>

#include <ois/OISKeyboard.h>
#include <ois/OISMouse.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <set>
#include <sstream>

namespace tq
{
namespace
{
// OIS on X11 reports positions 6 pixels short of the pointer; the input
// layer adds them back, so events made here carry the same shortfall.
const int kOisOffset = 6;

// Frames a button is held, and rested after, as a person clicks.
const int kHoldFrames = 3;
/// Frames within which a button shows that it took a press, and how many
/// presses of the Menu button may go untaken before leaving fails.
const int kTakeFrames = 30;
const int kMenuPresses = 5;

// Budgets in frames of the verbs, unless a step gives its own.
const int kClickBudget = 900;
const int kLongBudget = 6000;
/// Frames within which the view starts to turn after a click on an arrow,
/// and how many clicks in a row may go unanswered before a turn fails.
const int kTurnAnswerFrames = 15;
/// Frames the game stays settled before a click on a scene object.
const int kRestFrames = 10;
const int kLostTurnClicks = 3;
/// Clicks that a drum of the walkthrough's "match" may take to reach its mark.
const int kMatchTurns = 16;
/// A carried piece goes to its place in this many moves, a frame each, and
/// is held over it this many frames before it is let go.
const int kDragMoves = 12;
const int kDropFrames = 10;
/// A switch taken is raised by this much of the picture's height a frame,
/// for at most this many frames, until it jumps a slot up.
const float kSlideStep = 0.002f;
const int kSlideMoves = 150;
/// Moves into the open that a piece whose middle is covered may take (its
/// own, or its neighbours' when it shows nowhere), the gap by which an open
/// place keeps clear of the pieces around it and the step of the search
/// for one, in fractions of the picture.
const int kUncoverMoves = 4;
const float kOpenGap = 0.005f;
const float kOpenStep = 0.005f;
/// Points a side of the grid over a piece searched for a place to take it.
const int kGrabGrid = 9;
/// Points of a piece tried for one where picking keeps finding it.
const size_t kGrabTries = 6;
/// Frames in a row that picking stays on a piece before the player
/// presses on it: the game hears of the focus a frame or two late.
const int kSteadyFrames = 8;
/// Checks a lock of slots 1 to 4 above a wrong bottom one needs at most.
const int kLockChecks = 4;
/// Frames within which a pair of tiles taken has faded away.
const int kPairFrames = 60;

/// An object of a numbered row: the prefix and the number in two digits.
std::string numbered(const std::string& prefix, int n)
{
    char digits[8];
    std::snprintf(digits, sizeof digits, "%02d", n);
    return prefix + digits;
}

/// The value a walkthrough works out from game variables: "a+b+..." adds
/// them (a term of digits is a number), and "...%n" takes the sum modulo n.
int valueOf(const std::string& expression)
{
    const size_t percent = expression.find('%');
    int sum = 0;
    std::stringstream terms(expression.substr(0, percent));
    for (std::string term; std::getline(terms, term, '+');)
        sum += term.find_first_not_of("0123456789") == std::string::npos ? std::atoi(term.c_str())
                                                                         : CVirtualScript::getVarI(term);
    if (percent != std::string::npos)
    {
        const int n = std::atoi(expression.c_str() + percent + 1);
        if (n > 0)
            sum %= n;
    }
    return sum;
}

/// A name with game variables in braces, each replaced by what it reads
/// ("03_06_game_card_0{2_36_variable_0}"): the piece a person picks by
/// what the game showed.  A brace holds what valueOf works out.
std::string withValues(const std::string& name)
{
    std::string out;
    size_t at = 0;
    for (size_t open = name.find('{'); open != std::string::npos; open = name.find('{', at))
    {
        const size_t close = name.find('}', open);
        if (close == std::string::npos)
            break;
        out += name.substr(at, open - at) + std::to_string(valueOf(name.substr(open + 1, close - open - 1)));
        at = close + 1;
    }
    return out + name.substr(at);
}

/// An order of pairs that empties a grid of cells (column c of row r at
/// r * columns + c, -1 empty): a pair is two tiles alike that are each
/// the first tile of their column.  Grids found to lead nowhere are kept
/// in dead; false when none does.
bool pairOrder(std::vector<int>& cells, int columns, std::vector<std::pair<int, int>>& order,
               std::set<std::vector<int>>& dead)
{
    std::vector<int> free;
    for (int c = 0; c < columns; ++c)
        for (size_t l = c; l < cells.size(); l += columns)
            if (cells[l] != -1)
            {
                free.push_back(static_cast<int>(l));
                break;
            }
    if (free.empty())
        return true;
    if (dead.count(cells))
        return false;
    for (size_t i = 0; i < free.size(); ++i)
        for (size_t j = i + 1; j < free.size(); ++j)
        {
            const int a = free[i], b = free[j], letter = cells[a];
            if (cells[b] != letter)
                continue;
            cells[a] = cells[b] = -1;
            order.emplace_back(a, b);
            if (pairOrder(cells, columns, order, dead))
                return true;
            order.pop_back();
            cells[a] = cells[b] = letter;
        }
    dead.insert(cells);
    return false;
}

/// A point of the game's picture, in fractions of it.
typedef std::pair<float, float> ScreenPoint;

/// A rectangle of the game's picture, in fractions of it.
struct ScreenRect
{
    float left = 1.0f, top = 1.0f, right = 0.0f, bottom = 0.0f;
    float width() const { return right - left; }
    float height() const { return bottom - top; }
};

/// The rectangle that a box of the world covers on the picture through the
/// current camera, from its corners in front of the eye; false when none is.
bool screenRectOf(const Ogre::AxisAlignedBox& box, ScreenRect& rect)
{
    Ogre::Camera* camera = gApp.mCamera;
    const Ogre::Matrix4 viewProj = camera->getProjectionMatrix() * camera->getViewMatrix();
    rect = ScreenRect();
    int inFront = 0;
    for (const Ogre::Vector3& corner : box.getAllCorners())
    {
        const Ogre::Vector3 eye = camera->getViewMatrix() * corner;
        if (eye.z >= 0.0f)
            continue;
        ++inFront;
        const Ogre::Vector3 p = viewProj * corner;
        const float sx = p.x * 0.5f + 0.5f, sy = 0.5f - p.y * 0.5f;
        rect.left = std::min(rect.left, sx);
        rect.right = std::max(rect.right, sx);
        rect.top = std::min(rect.top, sy);
        rect.bottom = std::max(rect.bottom, sy);
    }
    return inFront > 0;
}

/// The rectangle of an object's entity on the picture, from the corners of
/// its own bounds where its node carries them (a board seen aslant has
/// world bounds much larger than itself); false when it has none or they
/// lie behind the eye.
bool screenRectOf(CObject* object, ScreenRect& rect)
{
    Ogre::SceneNode* node = object->getNode();
    Ogre::Entity* entity = object->getEntity();
    if (!entity || entity->getBoundingBox().isNull() || entity->getBoundingBox().isInfinite())
        return false;
    node->_update(true, false);
    Ogre::Camera* camera = gApp.mCamera;
    const Ogre::Matrix4 toEye = camera->getViewMatrix() * node->_getFullTransform();
    const Ogre::Matrix4 toScreen = camera->getProjectionMatrix() * toEye;
    rect = ScreenRect();
    for (const Ogre::Vector3& corner : entity->getBoundingBox().getAllCorners())
    {
        if ((toEye * corner).z >= 0.0f)
            return false;
        const Ogre::Vector3 p = toScreen * corner;
        rect.left = std::min(rect.left, p.x * 0.5f + 0.5f);
        rect.right = std::max(rect.right, p.x * 0.5f + 0.5f);
        rect.top = std::min(rect.top, 0.5f - p.y * 0.5f);
        rect.bottom = std::max(rect.bottom, 0.5f - p.y * 0.5f);
    }
    return true;
}

/// A point of the picture off the strips at its borders that belong to the
/// interface's arrows and bar; "well" off them, also off the corner panels
/// that reach a little further in and off the bottom, where the bar slides
/// up under the pointer.
bool inPlay(float x, float y, bool well = true)
{
    return well ? x > 0.1f && x < 0.9f && y > 0.08f && y < 0.8f
                : x > 0.06f && x < 0.94f && y > 0.04f && y < 0.86f;
}

/// A board's pieces as the player sees them: the rectangle of each piece
/// that takes picks, and the board's, the widest object beside them that
/// takes none.  The pieces are told apart by where they lie: a point held
/// by one rectangle alone is where picking finds that piece, whatever the
/// order of their bounds along the ray.
struct BoardView
{
    typedef std::pair<CObject*, ScreenRect> Piece;
    ScreenRect board;
    std::vector<Piece> pieces;

    const ScreenRect* rectOf(const CObject* piece) const
    {
        for (const auto& p : pieces)
            if (p.first == piece)
                return &p.second;
        return nullptr;
    }

    /// The pieces but one whose rectangles, widened by the gap, hold a point.
    std::vector<CObject*> over(float x, float y, const CObject* except) const
    {
        std::vector<CObject*> out;
        for (const auto& p : pieces)
            if (p.first != except && x > p.second.left - kOpenGap && x < p.second.right + kOpenGap &&
                y > p.second.top - kOpenGap && y < p.second.bottom + kOpenGap)
                out.push_back(p.first);
        return out;
    }

    /// The points of a grid over the inner four fifths of a piece's
    /// rectangle that no other piece holds, off the interface's strips: the
    /// nearest to the middle of the picture first, away from the
    /// interface's panels, which may claim the pointer over a piece in a
    /// corner.
    std::vector<ScreenPoint> clearPoints(const CObject* piece) const
    {
        std::vector<ScreenPoint> points;
        const ScreenRect* r = rectOf(piece);
        if (!r)
            return points;
        for (int i = 0; i < kGrabGrid; ++i)
            for (int j = 0; j < kGrabGrid; ++j)
            {
                const float px = r->left + r->width() * (0.1f + 0.8f * static_cast<float>(i) / (kGrabGrid - 1));
                const float py = r->top + r->height() * (0.1f + 0.8f * static_cast<float>(j) / (kGrabGrid - 1));
                if (inPlay(px, py, false) && over(px, py, piece).empty())
                    points.emplace_back(px, py);
            }
        std::sort(points.begin(), points.end(), [](const ScreenPoint& a, const ScreenPoint& b) {
            return std::hypot(a.first - 0.5f, a.second - 0.45f) < std::hypot(b.first - 0.5f, b.second - 0.45f);
        });
        return points;
    }

    /// The point nearest to a piece's middle (mx, my) where the piece, laid
    /// with its middle there, lies wholly on the board, clear of the others
    /// by the gap, with its middle in play; false when there is none.
    bool openPlace(const CObject* piece, float mx, float my, float& x, float& y) const
    {
        const ScreenRect* own = rectOf(piece);
        if (!own)
            return false;
        const float halfW = own->width() / 2.0f + kOpenGap, halfH = own->height() / 2.0f + kOpenGap;
        float best = -1.0f;
        for (float cy = board.top + halfH; cy <= board.bottom - halfH; cy += kOpenStep)
            for (float cx = board.left + halfW; cx <= board.right - halfW; cx += kOpenStep)
            {
                const bool free = std::none_of(pieces.begin(), pieces.end(), [&](const Piece& p) {
                    const ScreenRect& r = p.second;
                    return p.first != piece && cx + halfW > r.left && cx - halfW < r.right && cy + halfH > r.top &&
                           cy - halfH < r.bottom;
                });
                const float d = (cx - mx) * (cx - mx) + (cy - my) * (cy - my);
                if (free && inPlay(cx, cy) && (best < 0.0f || d < best))
                {
                    best = d;
                    x = cx;
                    y = cy;
                }
            }
        return best >= 0.0f;
    }
};

/// The board that a piece lies on: the shown objects whose nodes hang under
/// the same node as the piece's; false with why when none of them can be
/// the board.
bool viewBoard(CObject* piece, BoardView& view, std::string& why)
{
    const Ogre::Node* parent = piece->getNode()->getParent();
    view = BoardView();
    float boardArea = -1.0f;
    for (int slot = 0; parent && slot < CObjectCollectorTempl::kSlots; ++slot)
    {
        CObject* other = gObjectCollector.at(slot);
        ScreenRect r;
        if (!other || !other->getNode() || other->getNode()->getParent() != parent || !other->getEntity() ||
            !other->getEntity()->isVisible() || !screenRectOf(other, r))
            continue;
        if (other->mPickable)
            view.pieces.emplace_back(other, r);
        else if (r.width() * r.height() > boardArea)
        {
            view.board = r;
            boardArea = r.width() * r.height();
        }
    }
    if (!view.rectOf(piece))
        why = std::string(piece->getNodeName()) + " is not in view of camera " +
              std::to_string(GamePlayer::var("cur_cam"));
    else if (boardArea < 0.0f)
        why = std::string("no board under ") + piece->getNodeName();
    else
        return true;
    return false;
}

// Between an introduction's last scene and the room's first view the game
// may hand over the mouse for a moment; play is handed over for good when
// it stays so for a second.
const int kHandOverFrames = 30;

template <class T>
T* scriptNamed(const char* name)
{
    CObject* object = gApp.findObject(name);
    return object ? dynamic_cast<T*>(object->getScript()) : nullptr;
}

sc_00_ginterface* gameInterface()
{
    return scriptNamed<sc_00_ginterface>("00_game_interface");
}

float windowWidth()
{
    return gApp.mInput && gApp.mInput->mWindowWidth > 0.0f ? gApp.mInput->mWindowWidth : 1024.0f;
}

float windowHeight()
{
    return gApp.mInput && gApp.mInput->mWindowHeight > 0.0f ? gApp.mInput->mWindowHeight : 768.0f;
}

/// The window pixel of a point of the game's picture given in fractions of
/// it (the picture is a 4:3 area of a wider or taller window).
int pixelX(float x)
{
    const CInput* input = gApp.mInput;
    if (input && input->mAreaWidth > 0.0f)
        return static_cast<int>(input->mAreaLeft + x * input->mAreaWidth);
    return static_cast<int>(x * windowWidth());
}

int pixelY(float y)
{
    const CInput* input = gApp.mInput;
    if (input && input->mAreaHeight > 0.0f)
        return static_cast<int>(input->mAreaTop + y * input->mAreaHeight);
    return static_cast<int>(y * windowHeight());
}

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
/// A document of the current room is shown and waits to be read.
/// The number of the mini-game the starter last started.
int startedGame()
{
    const sc_00_minigame_starter* starter = scriptNamed<sc_00_minigame_starter>("00_minigame_starter");
    return starter ? starter->game : 0;
}

bool documentShown()
{
    return findInRoom<sc_00_overlay_shower>([](CObject* o) {
               return dynamic_cast<sc_00_overlay_shower*>(o->getScript())->phase == 2;
           }) != nullptr;
}
} // namespace

GamePlayer::GamePlayer(std::function<void()> frame) : mFrame(std::move(frame))
{
    forbidden = {"Can't find object", "xception", "ERROR", "!!! WARNING", "Cannot locate", "string not found",
                 "No text with the id"};
    mLogSeen = Log::captured().size();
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
    const std::string& verb = step.verb;
    const std::vector<std::string>& a = step.args;
    const int budget = step.budget > 0 ? step.budget : (verb == "dialog" || verb == "wait" || verb == "skip"
                                                            ? kLongBudget
                                                            : kClickBudget);
    bool ok = true;
    if (verb == "mark")
        return true;
    if (verb == "click")
        // A click may end the location: its loading window then waits for
        // the next step (enterLocation) instead of the game settling; or it
        // may show a document that holds the interface until read (the
        // next step, read).
        ok = clickObject(a[0], budget) &&
             waitUntil([&] {
                 handOffButtons();
                 return settled() || loadingWindowWaits() || documentShown();
             }, budget, "the game to settle");
    else if (verb == "pick")
        // What is picked up may be a document that the plan shows at once:
        // it holds the game until read (the walkthrough's next step).
        ok = clickObject(a[0], budget) &&
             waitUntil([&] {
                 handOffButtons();
                 return var(a[0] + "@picked") == 1 && (settled() || documentShown());
             }, budget, a[0] + " to be picked up");
    else if (verb == "use")
        ok = dragItem(std::atoi(a[0].c_str()), a[1], budget) &&
             waitUntil([&] {
                 // A use that starts a cut scene leaves it to the next step,
                 // the skip.
                 handOffButtons();
                 const sc_00_ginterface* gi = gameInterface();
                 return var(a[1] + "@used") == 1 && (settled() || (gi && gi->playMode == 3));
             }, budget, a[1] + " to be used");
    else if (verb == "element")
        ok = clickElement(a[0], budget) && waitUntil([&] { return settled(); }, budget, "the game to settle");
    else if (verb == "turn")
    {
        const int before = var("cur_cam");
        ok = clickButton(1, a[0] == "left" ? sc_00_ginterface::ID_ROTATE_LEFT : sc_00_ginterface::ID_ROTATE_RIGHT,
                         budget) &&
             waitUntil([&] { return var("cur_cam") != before && settled(); }, budget, "the turn to end");
    }
    else if (verb == "camera")
        ok = goToCamera(std::atoi(a[0].c_str()), budget);
    else if (verb == "room")
        ok = goToRoom(std::atoi(a[0].c_str()), budget);
    else if (verb == "back")
        ok = clickButton(3, sc_00_ginterface::ID_BACK, budget) &&
             waitUntil([&] { return settled(); }, budget, "the flight out of the close-up");
    else if (verb == "skip")
    {
        // A skip is for a cut scene: between two of them a person waits for
        // the next to begin.  A mini-game is played to its win instead.
        int mode = 0;
        ok = waitUntil([&] {
                 sc_00_ginterface* now = gameInterface();
                 mode = now ? now->playMode : 0;
                 return (mode == 2 || mode == 3) && !now->skipLocked;
             }, budget, "a mini-game or cut scene to skip") &&
             // The player wins every mini-game the story starts.
             (mode != 2 || fail("mini-game " + std::to_string(startedGame()) + " is to be won, not skipped")) &&
             clickButton(3, sc_00_ginterface::ID_SKIP, budget) &&
             // A mini-game asks first whether to skip it: yes.
             waitUntil([&] {
                 sc_00_ginterface* now = gameInterface();
                 return !now || now->playMode != mode || menuShown(sc_00_interface::MENU_DIALOG);
             }, budget, "the skip to be taken or asked about") &&
             (!menuShown(sc_00_interface::MENU_DIALOG) || clickElement("DeleteYes", budget)) &&
             // What follows may hold the interface (a document to read): the
             // next step waits for the game to settle.
             waitUntil([&] {
                 sc_00_ginterface* now = gameInterface();
                 return !now || now->playMode != mode;
             }, budget, "the skipped scene or game to end");
    }
    else if (verb == "dialog")
        // What follows a dialog may be a document to read (the next step).
        ok = waitUntil([&] {
                 handOffButtons();
                 return CVirtualScript::getConfigI("is_dialog_start") == 0 && (settled() || documentShown());
             }, budget, "the dialog to end");
    else if (verb == "journal")
        ok = clickButton(0, sc_00_ginterface::ID_JOURNAL, budget) &&
             waitUntil([&] { return overlayShown("JournalOverlay"); }, 300, "the journal to open") &&
             (frames(30), clickAt(0.5f, 0.5f), true) &&
             waitUntil([&] { return !overlayShown("JournalOverlay") && settled(); }, budget, "the journal to close");
    else if (verb == "read")
    {
        // The document stays until a click anywhere; a person reads it first.
        auto phase = [&] {
            sc_00_overlay_shower* shower = scriptNamed<sc_00_overlay_shower>(a[0].c_str());
            return shower ? shower->phase : -1;
        };
        ok = waitUntil([&] { return phase() == 2; }, budget, a[0] + "'s document to be shown") &&
             (frames(kReadFrames), clickAt(0.5f, 0.5f), true) &&
             // The plan may go straight on into a cut scene (the next step's skip).
             waitUntil([&] {
                 sc_00_ginterface* gi = gameInterface();
                 return phase() != 2 && (settled() || (gi && gi->playMode == 3));
             }, budget, a[0] + "'s document to close");
    }
    else if (verb == "dial")
        ok = dial(a[0], a[1], a[2], budget);
    else if (verb == "wait")
    {
        const int value = std::atoi(a[1].c_str());
        ok = waitUntil([&] { return var(a[0]) == value; }, budget, a[0] + " to be " + a[1]);
    }
    else if (verb == "code")
    {
        // A code on a keypad: a person adds up the numbers read on the notes
        // (game variables joined by "+"), presses its digits, then enter.
        // The key of digit d is the row's object d + shift (a keypad whose
        // first key holds 1 has the shift -1).
        const int shift = std::atoi(a[1].c_str());
        for (char digit : std::to_string(valueOf(a[3])))
            ok = ok && clickObject(numbered(a[0], digit - '0' + shift), budget) && (frames(5), true);
        ok = ok && clickObject(numbered(a[0], std::atoi(a[2].c_str())), budget) &&
             waitUntil([&] {
                 // The right code closes the keypad's close-up (play mode 2)
                 // and may go on into a cut scene (the next step's skip) or
                 // a loading window; a wrong one leaves the keypad up.
                 handOffButtons();
                 const sc_00_ginterface* gi = gameInterface();
                 const int mode = gi ? gi->playMode : 1;
                 return (settled() && mode != 2) || loadingWindowWaits() || mode == 3;
             }, budget, "the game to settle after the code");
    }
    else if (verb == "pull")
    {
        // One of a row of objects told apart by game variables (a switch by
        // its lamp's colour): a person picks the one whose variable reads
        // what the others' work out to.  Object NN goes with variable NN - 1.
        const int wanted = valueOf(a[2]);
        std::string name;
        for (int i = 0; name.empty() && gApp.findObject(numbered(a[0], i + 1)); ++i)
            if (var(a[1] + std::to_string(i)) == wanted)
                name = numbered(a[0], i + 1);
        ok = (!name.empty() || fail("no " + a[0] + "NN whose " + a[1] + " reads " + std::to_string(wanted))) &&
             clickObject(name, budget) && waitUntil([&] { return settled(); }, budget, "the game to settle");
    }
    else if (verb == "drag")
        ok = dragPiece(withValues(a[0]), withValues(a[1]), budget) &&
             waitUntil([&] { return settled() || loadingWindowWaits(); }, budget, "the game to settle");
    else if (verb == "swaps")
        ok = swapPieces(a[0], std::atoi(a[1].c_str()), a[2], std::atoi(a[3].c_str()), budget);
    else if (verb == "pairs")
        ok = clearPairs(a[0], a[1], std::atoi(a[2].c_str()), std::atoi(a[3].c_str()), budget);
    else if (verb == "match")
    {
        // A drum turned by clicks until it shows what its plate shows: a
        // person reads the plate and clicks on, one turn at a time.
        for (int turns = 0; ok && var(a[1]) != var(a[2]); ++turns)
        {
            const int before = var(a[1]);
            ok = (turns < kMatchTurns || fail(a[0] + " turned " + std::to_string(turns) + " times without " + a[1] +
                                                  " reaching " + a[2])) &&
                 clickObject(a[0], budget) &&
                 waitUntil([&] { return var(a[1]) != before && settled(); }, budget, a[0] + " to turn");
        }
    }
    else if (verb == "darts")
        ok = throwDarts(a[0], a[1], valueOf(a[2]), budget);
    else if (verb == "upright")
        ok = turnUpright(a[0], budget);
    else if (verb == "chain")
        ok = drawChain(a[0], a[1], std::atoi(a[2].c_str()), std::atoi(a[3].c_str()), std::atoi(a[4].c_str()),
                       budget);
    else if (verb == "square")
        ok = fillSquare(a[0], a[1], a[2], budget);
    else if (verb == "levers")
        ok = pullAlongRide(a[0], std::atoi(a[1].c_str()), budget);
    else if (verb == "lock")
        ok = openLock(a[0], std::atoi(a[1].c_str()), a[2], a[3], a[4], budget);
    else if (const StepKind* kind = findStepKind(verb))
        ok = kind->perform(*this, a, budget);
    if (!ok)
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
// Actions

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
    if (!waitUntil([&] {
            handOffButtons();
            return settled() && objectPoint(name, x, y, why);
        }, budget, "a point where " + name + " can be clicked", kRestFrames))
    {
        mError += " (" + why + ")";
        return false;
    }
    // A tutorial window that comes in as the person clicks takes the click:
    // the person closes it (waitUntil does) and clicks again.
    for (int attempt = 1; !clickAtScene(x, y); ++attempt)
    {
        if (attempt == 3 ||
            !waitUntil([&] {
                handOffButtons();
                return settled() && objectPoint(name, x, y, why);
            }, budget, "a point where " + name + " can be clicked again", kRestFrames))
        {
            mError += " (" + why + ")";
            return false;
        }
    }
    return true;
}

bool GamePlayer::dial(const std::string& wheel, const std::string& shown, const std::string& wanted, int budget)
{
    // A wheel shows one of ten digits and rolls on by one a click: a person
    // compares it with the digit asked for and clicks until they match.
    for (int clicks = 0; var(shown) != var(wanted); ++clicks)
    {
        if (clicks == 10)
            return fail(wheel + " went round without showing " + std::to_string(var(wanted)));
        if (!clickObject(wheel, budget))
            return false;
        frames(3);
    }
    return true;
}

bool GamePlayer::throwDarts(const std::string& dart, const std::string& board, int target, int budget)
{
    // A dart board of ten sectors, the first at the top and the others on
    // clockwise, worth these points; one dart to a sector.  A person looks
    // for five sectors that make the number asked for and drags a dart from
    // the hand into each, holding it there until it sits under the pointer.
    static const int kPoints[] = {1, 10, 2, 9, 3, 8, 4, 7, 5, 6};
    const int kDarts = 5, kSectors = 10;
    std::vector<int> sectors;
    for (int set = 0; set < (1 << kSectors) && sectors.empty(); ++set)
    {
        int count = 0, sum = 0;
        for (int s = 0; s < kSectors; ++s)
            if (set & (1 << s))
            {
                ++count;
                sum += kPoints[s];
            }
        if (count == kDarts && sum == target)
            for (int s = 0; s < kSectors; ++s)
                if (set & (1 << s))
                    sectors.push_back(s);
    }
    if (sectors.empty())
        return fail("no five sectors of " + board + " add up to " + std::to_string(target));
    CObject* boardObject = gApp.findObject(board);
    if (!boardObject || !boardObject->getNode())
        return fail("no object " + board);
    for (int i = 0; i < kDarts; ++i)
    {
        const std::string name = numbered(dart, i);
        float x = 0.0f, y = 0.0f;
        std::string why;
        if (!waitUntil([&] { return settled() && objectPoint(name, x, y, why); }, budget,
                       "a point where " + name + " can be taken", kRestFrames))
        {
            mError += " (" + why + ")";
            return false;
        }
        Ogre::SceneNode* node = gApp.findObject(name)->getNode();
        // The sector's middle, halfway out on the board, at the depth of
        // the hand the dart is carried in (the board's and the darts' frame).
        const float angle = Ogre::Math::TWO_PI * static_cast<float>(sectors[i]) / kSectors;
        const Ogre::Vector3 centre = boardObject->getNode()->getPosition();
        const Ogre::Vector3 aim(centre.x + 15.0f * std::sin(angle), centre.y + 15.0f * std::cos(angle),
                                node->getPosition().z);
        Ogre::Node* parent = node->getParent();
        const Ogre::Vector3 world = parent ? parent->_getFullTransform() * aim : aim;
        Ogre::Camera* camera = gApp.mCamera;
        const Ogre::Vector3 p = camera->getProjectionMatrix() * camera->getViewMatrix() * world;
        const float tx = p.x * 0.5f + 0.5f, ty = 0.5f - p.y * 0.5f;
        rest();
        moveTo(x, y);
        frames(kHoldFrames);
        press();
        frames(kHoldFrames);
        const int kMoveFrames = 20, kSettleFrames = 60;
        for (int f = 1; f <= kMoveFrames; ++f)
        {
            const float t = static_cast<float>(f) / kMoveFrames;
            moveTo(x + (tx - x) * t, y + (ty - y) * t);
            frame();
        }
        frames(kSettleFrames);
        release();
        frames(kSettleFrames);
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
    const int slot = slotOf(item);
    if (slot < 0)
        return fail("item " + std::to_string(item) + " is not in the inventory");
    if (!waitUntil([&] { return settled(); }, kClickBudget, "the game to settle"))
        return false;
    sc_00_ginterface* gi = gameInterface();
    if (!gi)
        return fail("no in-game interface");
    // An item with uses left stays on the cursor after each use (a
    // screwdriver for four screws): it goes straight to the next target.
    if (CVirtualScript::getConfigI("drag_item") == item)
        return clickObject(target, budget);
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
        hangs = waitUntil([&] { return CVirtualScript::getConfigI("drag_item") == item; }, 40, what);
        if (!hangs && attempt < 2)
            mError.clear();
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
    return clickObject(target, budget);
}

bool GamePlayer::dragPiece(const std::string& piece, const std::string& target, int budget)
{
    float px = 0.0f, py = 0.0f, cx = 0.0f, cy = 0.0f, tx = 0.0f, ty = 0.0f;
    std::string why;
    if (!waitUntil([&] {
            handOffButtons();
            return settled() && objectPoint(piece, px, py, why) && centrePoint(piece, cx, cy, why) &&
                   centrePoint(target, tx, ty, why);
        }, budget, "a point where " + piece + " can be taken to " + target, kRestFrames))
    {
        mError += " (" + why + ")";
        return false;
    }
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

bool GamePlayer::turnUpright(const std::string& name, int budget)
{
    // A piece that turns a quarter a click on its middle: a person looks at
    // how it stands and clicks its middle until it stands upright.  The
    // game turns only the piece under the pointer, and only when the click
    // lands on its middle; a click elsewhere on it takes it up instead.  A
    // piece whose middle a neighbour covers is first taken into the open
    // (or, wholly hidden, the neighbour is), even one that stands upright,
    // so that the next step finds it.
    CObject* piece = gApp.findObject(name);
    if (!piece || !piece->getNode())
        return fail("no object " + name);
    auto turned = [piece] {
        const float degrees = piece->getNode()->getOrientation().getRoll().valueDegrees();
        return std::fabs(std::remainder(degrees, 360.0f)) > 1.0f;
    };
    for (int clicks = 0;; ++clicks)
    {
        float x = 0.0f, y = 0.0f;
        if (!uncoverMiddle(piece, x, y, budget))
            return false;
        if (!turned())
            return true;
        if (clicks == 4)
            return fail(name + " turned 4 times without standing upright");
        const Ogre::Quaternion start = piece->getNode()->getOrientation();
        clickAt(x, y);
        if (!waitAtRest(piece, budget))
            return false;
        if (piece->getNode()->getOrientation().equals(start, Ogre::Degree(1.0f)))
            return fail("a click on the middle of " + name + " did not turn it");
    }
}

bool GamePlayer::uncoverMiddle(CObject* piece, float& x, float& y, int budget)
{
    // Where two pieces overlap, picking finds the first whose bounds the
    // ray meets, not the one drawn on top; and the game lifts the piece it
    // has in focus, which can hand the pick over to the other and back,
    // a few frames each.  A press there may find the game's focus on
    // either or on none.  So the middle must lie clear of every other
    // piece, and a piece is taken up only where nothing else lies.
    const std::string name = piece->getNodeName();
    for (int moves = 0;; ++moves)
    {
        std::string why;
        BoardView view;
        if (!waitUntil([&] {
                handOffButtons();
                return settled() && centrePoint(name, x, y, why) && viewBoard(piece, view, why);
            }, budget, "the middle of " + name + " in view", kRestFrames))
        {
            mError += " (" + why + ")";
            return false;
        }
        const std::vector<CObject*> over = view.over(x, y, piece);
        if (over.empty() && inPlay(x, y) && steadyPick(x, y) == piece)
            return true;
        if (moves == kUncoverMoves)
            return fail("the middle of " + name + " is not clear of " +
                        (over.empty() ? std::string("the interface") : over.front()->getNodeName()) + " after " +
                        std::to_string(moves) + " moves into the open");
        // The piece goes where some part of it lies clear; one that lies
        // wholly under others stays, and one of those over its middle goes.
        std::vector<CObject*> movers(1, piece);
        movers.insert(movers.end(), over.begin(), over.end());
        CObject* mover = nullptr;
        float gx = 0.0f, gy = 0.0f, mx = 0.0f, my = 0.0f, ox = 0.0f, oy = 0.0f;
        for (CObject* m : movers)
        {
            // A point picking keeps on the piece: the interface's panels may
            // claim one near the borders.
            const std::vector<ScreenPoint> points = view.clearPoints(m);
            for (size_t i = 0; !mover && i < points.size() && i < kGrabTries; ++i)
                if (steadyPick(points[i].first, points[i].second) == m)
                {
                    mover = m;
                    gx = points[i].first;
                    gy = points[i].second;
                }
            if (mover)
                break;
        }
        if (!mover)
        {
            // Pieces lying all but wholly on one another: the one that
            // picking keeps at the middle goes.
            gx = x;
            gy = y;
            mover = steadyPick(gx, gy);
            if (!mover)
                return fail("picking does not stay on one piece at the middle of " + name);
            if (std::find(movers.begin(), movers.end(), mover) == movers.end())
                return fail(std::string("the middle of ") + name + " holds " + mover->getNodeName() +
                            ", which lies on the board without covering it");
        }
        if (!centrePoint(mover->getNodeName(), mx, my, why) || !view.openPlace(mover, mx, my, ox, oy))
            return fail(why.empty() ? "no open place on the board for " + std::string(mover->getNodeName()) : why);
        carry(gx, gy, gx + ox - mx, gy + oy - my);
        release();
        frames(kHoldFrames);
        if (!waitAtRest(mover, budget))
            return false;
    }
}

CObject* GamePlayer::steadyPick(float x, float y)
{
    moveTo(x, y);
    CObject* last = nullptr;
    int held = 0;
    for (int i = 0; i < 4 * kSteadyFrames && held < kSteadyFrames; ++i)
    {
        frame();
        CObject* now = gApp.mInput->cursorOn() ? gApp.mHovered : nullptr;
        held = now && now == last ? held + 1 : 0;
        last = now;
    }
    return held >= kSteadyFrames ? last : nullptr;
}

bool GamePlayer::waitAtRest(CObject* object, int budget)
{
    Ogre::SceneNode* node = object->getNode();
    Ogre::Vector3 position = node->getPosition();
    Ogre::Quaternion orientation = node->getOrientation();
    return waitUntil([&] {
        const bool resting = node->getPosition().positionEquals(position, 0.001f) &&
                             node->getOrientation().equals(orientation, Ogre::Degree(0.01f));
        position = node->getPosition();
        orientation = node->getOrientation();
        return resting && settled();
    }, budget, std::string(object->getNodeName()) + " to come to rest", kRestFrames);
}

bool GamePlayer::raiseSwitch(const std::string& name, int budget)
{
    float px = 0.0f, py = 0.0f;
    std::string why;
    if (!waitUntil([&] { return settled() && objectPoint(name, px, py, why); }, budget,
                   "a point where " + name + " can be taken", kRestFrames))
    {
        mError += " (" + why + ")";
        return false;
    }
    Ogre::SceneNode* node = gApp.findObject(name)->getNode();
    const float before = node->getPosition().y;
    rest();
    moveTo(px, py);
    frames(kHoldFrames);
    press();
    frames(kHoldFrames);
    // Up a little a frame until the switch leaves its slot for the next:
    // it jumps from slot to slot, never rests between two.
    bool jumped = false;
    for (int i = 1; i <= kSlideMoves && !jumped; ++i)
    {
        moveTo(px, py - kSlideStep * static_cast<float>(i));
        frame();
        jumped = node->getPosition().y > before + 0.01f;
    }
    frames(kHoldFrames);
    release();
    frames(kHoldFrames);
    if (!jumped)
        return fail(name + " did not leave its slot for the one above it");
    float last = node->getPosition().y;
    return waitUntil([&] {
        const float now = node->getPosition().y;
        const bool resting = now == last;
        last = now;
        return resting && settled();
    }, budget, name + " to come to rest", kRestFrames);
}

bool GamePlayer::openLock(const std::string& prefix, int count, const std::string& button,
                          const std::string& lamps, const std::string& bar, int budget)
{
    CObject* barObject = gApp.findObject(bar);
    if (!barObject || !barObject->getNode())
        return fail("no object " + bar);
    // A lamp's colour is the picture its material shows.
    auto green = [&](int i) {
        Ogre::MaterialPtr m = Ogre::MaterialManager::getSingleton().getByName(numbered(lamps, i));
        if (!m || !m->getTechnique(0) || !m->getTechnique(0)->getPass(0) ||
            !m->getTechnique(0)->getPass(0)->getTextureUnitState(0))
            return false;
        return m->getTechnique(0)->getPass(0)->getTextureUnitState(0)->getTextureName().find("green") !=
               std::string::npos;
    };
    std::vector<bool> right(static_cast<size_t>(count), false);
    for (int check = 0; check < kLockChecks; ++check)
    {
        for (int i = 0; i < count; ++i)
            if (!right[static_cast<size_t>(i)] && !raiseSwitch(numbered(prefix, i), budget))
                return false;
        const float before = barObject->getNode()->getScale().y;
        if (!clickObject(button, budget))
            return false;
        float last = before;
        if (!waitUntil([&] {
                const float now = barObject->getNode()->getScale().y;
                const bool grown = now > before && now == last;
                last = now;
                return grown && settled();
            }, budget, bar + " to grow with the check", kRestFrames))
            return false;
        bool all = true;
        for (int i = 0; i < count; ++i)
        {
            right[static_cast<size_t>(i)] = green(i);
            all = all && right[static_cast<size_t>(i)];
        }
        if (all)
            return true;
    }
    return fail("the lock did not open within " + std::to_string(kLockChecks) + " checks");
}

bool GamePlayer::drawChain(const std::string& prefix, const std::string& array, int count, int stride,
                           int offset, int budget)
{
    // A person who knows the chain starts at its free end and draws the
    // line on to each next piece, one drag a link.
    auto next = [&](int n) { return var(array + std::to_string(stride * n + offset)); };
    std::vector<bool> followsOne(static_cast<size_t>(count), false);
    for (int n = 0; n < count; ++n)
        if (next(n) >= 0 && next(n) < count)
            followsOne[static_cast<size_t>(next(n))] = true;
    int start = -1;
    for (int n = 0; n < count && start < 0; ++n)
        if (!followsOne[static_cast<size_t>(n)])
            start = n;
    if (start < 0)
        return fail("the chain of " + array + " has no free end");
    int links = 0;
    for (int n = start; next(n) >= 0; n = next(n))
    {
        if (++links >= count || next(n) >= count)
            return fail("the chain of " + array + " does not end within its " + std::to_string(count) + " pieces");
        if (!dragPiece(numbered(prefix, n), numbered(prefix, next(n)), budget))
            return false;
    }
    return true;
}

bool GamePlayer::fillSquare(const std::string& palette, const std::string& cells, const std::string& array,
                            int budget)
{
    // The array holds the boxes: for box j, its place (the cell, or 100 +
    // the cell of a clue, -1 off the board) at entry j and its symbol (+ 10
    // for a clue) at entry 17 + j.  A person reads the clues off the board
    // and works out the rest: each row, column and 2 x 2 quarter holds each
    // of the four symbols once.
    const int kBoxes = 17, kClue = 100;
    std::vector<int> grid(16, -1);
    for (int j = 0; j < kBoxes; ++j)
    {
        const int place = var(array + std::to_string(j));
        if (place >= 0)
            grid[place % kClue] = var(array + std::to_string(kBoxes + j)) % 10;
    }
    const std::vector<int> given = grid;
    auto fits = [&](int cell, int s) {
        const int r = cell / 4, c = cell % 4;
        for (int k = 0; k < 4; ++k)
            if (grid[r * 4 + k] == s || grid[k * 4 + c] == s || grid[(r / 2 * 2 + k / 2) * 4 + c / 2 * 2 + k % 2] == s)
                return false;
        return true;
    };
    std::function<bool(int)> solve = [&](int cell) {
        if (cell == 16)
            return true;
        if (grid[cell] != -1)
            return solve(cell + 1);
        for (int s = 0; s < 4; ++s)
            if (fits(cell, s))
            {
                grid[cell] = s;
                if (solve(cell + 1))
                    return true;
                grid[cell] = -1;
            }
        return false;
    };
    if (!solve(0))
        return fail("the clues of " + cells + " leave no way to fill the square");
    for (int cell = 0; cell < 16; ++cell)
    {
        if (given[cell] != -1)
            continue;
        const std::string target = numbered(cells, cell);
        if (!dragPiece(numbered(palette, grid[cell]), target, budget))
            return false;
        // The box glides onto its cell before the next is taken.
        frames(30);
    }
    return true;
}

bool GamePlayer::pullAlongRide(const std::string& prefix, int count, int budget)
{
    // The view rides past the row and the zones pass through it: a person
    // clicks each one still up while it is in sight, and one the pointer
    // missed as it slid on again while it still is.  Run out of time, the
    // game may bring every zone back for a new ride: they are clicked again.
    auto shown = [&](int n) {
        CObject* zone = gApp.findObject(numbered(prefix, n));
        return zone && zone->mEntity && zone->mEntity->getVisible();
    };
    std::string why;
    for (const int start = mFrames; mFrames - start < budget;)
    {
        closeTutorial();
        readDialog();
        int left = 0;
        bool clicked = false;
        for (int n = 1; n <= count; ++n)
        {
            if (!shown(n))
                continue;
            ++left;
            float x = 0.0f, y = 0.0f;
            if (!clicked && !menuShown(sc_00_interface::MENU_TIP) && objectPoint(numbered(prefix, n), x, y, why))
            {
                clickAt(x, y);
                clicked = true;
            }
        }
        if (left == 0)
            return true;
        if (!clicked)
            frame();
    }
    int left = 0;
    for (int n = 1; n <= count; ++n)
        left += shown(n);
    return fail(std::to_string(left) + " of " + prefix + " still up after " + std::to_string(budget) +
                " frames of the ride (" + why + "); " + state());
}

bool GamePlayer::swapPieces(const std::string& prefix, int first, const std::string& array, int entries,
                            int budget)
{
    // The array holds an entry of three for each piece that matters: the
    // piece's number (from first on), what it should show, what it shows.
    // A person clicks a piece that shows the wrong thing, then one that
    // shows what the first wants (one that wants what the first shows, if
    // any, so that both come right), and waits for the two to trade.
    auto at = [&](int e, int k) { return var(array + std::to_string(3 * e + k)); };
    for (int round = 0; round <= entries; ++round)
    {
        int wrong = -1;
        for (int e = 0; e < entries && wrong == -1; ++e)
            if (at(e, 2) != at(e, 1))
                wrong = e;
        if (wrong == -1)
            return true;
        int other = -1;
        for (int e = 0; e < entries; ++e)
            if (e != wrong && at(e, 2) == at(wrong, 1) && at(e, 1) != at(e, 2) &&
                (other == -1 || at(e, 1) == at(wrong, 2)))
                other = e;
        if (other == -1)
            return fail("no piece of " + prefix + " shows what piece " + std::to_string(at(wrong, 0) + first) +
                        " wants");
        const int wanted = at(wrong, 1);
        if (!clickObject(prefix + std::to_string(at(wrong, 0) + first), budget) ||
            !clickObject(prefix + std::to_string(at(other, 0) + first), budget) ||
            !waitUntil([&] { return at(wrong, 2) == wanted && settled(); }, budget,
                       "pieces " + std::to_string(at(wrong, 0) + first) + " and " +
                           std::to_string(at(other, 0) + first) + " of " + prefix + " to trade"))
            return false;
    }
    return fail(prefix + " still wrong after " + std::to_string(entries + 1) + " trades");
}

bool GamePlayer::clearPairs(const std::string& prefix, const std::string& array, int columns, int rows,
                            int budget)
{
    // A person works out the order from the letters shown: a pair taken
    // too early can leave no pair among the free tiles.
    std::vector<int> cells(columns * rows);
    for (size_t l = 0; l < cells.size(); ++l)
        cells[l] = var(array + std::to_string(l));
    std::vector<std::pair<int, int>> order;
    std::set<std::vector<int>> dead;
    if (!pairOrder(cells, columns, order, dead))
        return fail("no order of pairs empties the grid of " + prefix);
    // The grid may still be rolling in: its tiles take clicks once they rest.
    CObject* first = order.empty() ? nullptr : gApp.findObject(numbered(prefix, order[0].first));
    Ogre::Vector3 last = Ogre::Vector3::ZERO;
    if (first && first->getNode() &&
        !waitUntil([&] {
            const Ogre::Vector3 now = first->getNode()->_getDerivedPosition();
            const bool resting = now == last;
            last = now;
            return resting && settled();
        }, budget, "the tiles of " + prefix + " to rest", kRestFrames))
        return false;
    // A pair is taken when both its tiles are gone.  A click the game did
    // not take (the grid not quite at rest) leaves them: a person clicks
    // the first again, which takes the pair when the second was chosen,
    // and else the second too.
    auto gone = [&](int l) {
        CObject* tile = gApp.findObject(numbered(prefix, l));
        return !tile || !tile->mEntity || !tile->mEntity->getVisible();
    };
    for (const std::pair<int, int>& pair : order)
    {
        bool taken = false;
        for (int attempt = 0; attempt < 3 && !taken; ++attempt)
        {
            if (!clickObject(numbered(prefix, pair.first), budget))
                return false;
            if (attempt > 0)
            {
                taken = waitUntil([&] { return gone(pair.first) && gone(pair.second); }, kPairFrames, "a pair");
                mError.clear();
                if (taken)
                    break;
            }
            if (!clickObject(numbered(prefix, pair.second), budget))
                return false;
            taken = waitUntil([&] { return gone(pair.first) && gone(pair.second); }, kPairFrames,
                              "tiles " + std::to_string(pair.first) + " and " + std::to_string(pair.second) +
                                  " of " + prefix + " to go");
            if (!taken && attempt < 2)
                mError.clear();
        }
        if (!taken)
            return false;
    }
    return true;
}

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
        if (!waitUntil([&] { return var("cur_cam") != before; }, kTurnAnswerFrames, "the turn to begin"))
        {
            if (++lostClicks > kLostTurnClicks)
                return false;
            mError.clear();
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
    CObject* object = gApp.findObject(name);
    if (!object || !object->getNode())
    {
        why = "no object " + name;
        return false;
    }
    Ogre::SceneNode* node = object->getNode();
    node->_update(true, false);
    const Ogre::AxisAlignedBox box = node->_getWorldAABB();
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
    const float left = std::max(rect.left, 0.06f), right = std::min(rect.right, 0.94f);
    const float top = std::max(rect.top, 0.04f), bottom = std::min(rect.bottom, 0.86f);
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

bool GamePlayer::centrePoint(const std::string& name, float& x, float& y, std::string& why)
{
    CObject* object = gApp.findObject(name);
    if (!object || !object->getNode())
    {
        why = "no object " + name;
        return false;
    }
    Ogre::SceneNode* node = object->getNode();
    node->_update(true, false);
    const Ogre::AxisAlignedBox box = node->_getWorldAABB();
    Ogre::Camera* camera = gApp.mCamera;
    if (box.isNull() || box.isInfinite() || (camera->getViewMatrix() * box.getCenter()).z >= 0.0f)
    {
        why = name + " is not in view of camera " + std::to_string(var("cur_cam"));
        return false;
    }
    const Ogre::Vector3 p = camera->getProjectionMatrix() * camera->getViewMatrix() * box.getCenter();
    x = p.x * 0.5f + 0.5f;
    y = 0.5f - p.y * 0.5f;
    if (x < 0.0f || x > 1.0f || y < 0.0f || y > 1.0f)
    {
        why = "the middle of " + name + " is not in view of camera " + std::to_string(var("cur_cam"));
        return false;
    }
    return true;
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

bool GamePlayer::waitUntil(const std::function<bool()>& done, int budget, const std::string& what, int hold)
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
    char seconds[32];
    std::snprintf(seconds, sizeof(seconds), "%.1f", budget * frameSeconds);
    return fail("waited " + std::to_string(budget) + " frames (" + seconds + " s of game time) for " + what +
                "; " + state());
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
