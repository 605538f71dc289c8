#include "04_minigame_35.h"

#include "00/ScriptObject.h"
#include "Trace.h"
#include "common/Easing.h"

#include <algorithm>
#include <cmath>

namespace local_04_minigame_35
{
const MiniGame::Setup kSetup = {"04_minigame_35", 2, 35, 16046, {"01_snd_00", "01_snd_01", "01_snd_02", "01_snd_03"}};
const char* const kArrow = "Minigame35Overlay";
const char* const kArrowPanel = "Minigame35OverlayPan";
const char* const kArrowMaterial = "minigame_35_arrow";
const float kArrowWidth = 0.0625f;
const float kArrowHeight = 1.0f / 12.0f;
/// The board's distance in front of the camera.
const float kDepth = 114.76f;
/// Depth of the pieces set into the window.
const float kFixedZ = -116.5f;
/// How far the cursor moves with the button held before a press is a drag.
const float kDragStart = 0.2f;
/// Squared distance from a piece's centre within which a click turns it.
const float kCentre2 = 20.0f;
/// A piece snaps in closer than this to its place, in x and in y.
const float kSnap = 5.0f;

enum Sound
{
    kWinSound,
    kPickSound,
    kSnapSound,
    kDropSound
};
} // namespace local_04_minigame_35

sc_04_minigame_35::sc_04_minigame_35(int /*mostDerived*/) : CGameFrame(local_04_minigame_35::kSetup, data, kSaved, &gameOver, &timer)
{
    // A grab becomes a drag once the cursor has gone kDragStart or more.
    pointer.dragThreshold = std::nextafter(local_04_minigame_35::kDragStart, 0.0f);
}

void sc_04_minigame_35::ON_NOTIFY(int code, OBJECT_HANDLE from)
{
    TQ_TRACE(" ON_NOTIFY(int code, OBJECT_HANDLE from)");
    // The solved window gives no hint when asked.
    if (code == MiniGame::kHint && gameOver)
        return;
    CGameFrame::ON_NOTIFY(code, from);
}

void sc_04_minigame_35::prepare()
{
    TQ_TRACE(" prepare()");
    arrowInit();
}

void sc_04_minigame_35::release()
{
    TQ_TRACE(" release()");
    overlayDestroy(local_04_minigame_35::kArrow, local_04_minigame_35::kArrowPanel, nullptr);
}

void sc_04_minigame_35::closed()
{
    TQ_TRACE(" closed()");
    // The arrow is a screen overlay: it would stay over the room.
    hideArrow();
}

void sc_04_minigame_35::win()
{
    TQ_TRACE(" win()");
    hideArrow();
    winGame(local_04_minigame_35::kWinSound);
}

// ---------------------------------------------------------------------------
// The board

void sc_04_minigame_35::genData()
{
    TQ_TRACE(" genData()");
    clearState();
    for (int i = 0; i < kPieces; ++i)
    {
        // Loose pieces start in the left or the right margin.
        const bool right = ScriptObject::random(2) == 0;
        gridX(i) = ScriptObject::random(30) + (right ? 70 : 0);
        gridY(i) = ScriptObject::random(100);
        fixed(i) = 0;
        rotation(i) = ScriptObject::random(4);
    }
    saveGame();
}

vec3 sc_04_minigame_35::gridToWorld(int x, int y, float z)
{
    TQ_TRACE(" gridToWorld(int x, int y, float z)");
    return vec3(x - 50.0f, (y - 50.0f) * 0.7f, z);
}

void sc_04_minigame_35::setGrid(int i, const vec3& p)
{
    TQ_TRACE(" setGrid(int i, const vec3& p)");
    gridX(i) = std::min(std::max(static_cast<int>(p.x + 50.0f), 0), 99);
    gridY(i) = std::min(std::max(static_cast<int>((p.y + 35.0f) / 70.0f * 100.0f), 0), 99);
}

void sc_04_minigame_35::initGame()
{
    TQ_TRACE(" initGame()");
    loadState();
    // A damaged save must not lay pieces off the board nor turn them by
    // more than three quarters.
    MiniGame::repairRecords(2, 35, data, 0, kPieces, {{0, 99, 50}, {0, 99, 50}, {0, 1, 0}, {0, 3, 0}});
    pointer.drop();
    selected = -1;
    allPlaced = 0;
    for (int i = 0; i < kPieces; ++i)
    {
        Piece& p = pieces[i];
        p.object = CVirtualScript::findObjectHandle(ScriptObject::indexedKey("04_02_game_vitraj_", i));
        // The game moves the pieces' nodes: their places are what the scene
        // gave them before the first game in this room.
        if (!placesRead && p.object)
            p.place = getPosition(p.object);
        if (fixed(i))
            p.current = vec3(p.place.x, p.place.y, local_04_minigame_35::kFixedZ);
        else
            p.current = gridToWorld(gridX(i), gridY(i), i * 0.03f - local_04_minigame_35::kDepth);
        p.start = p.target = p.current;
        p.progress = 1.0f;
        p.startAngle = p.angle = p.targetAngle = rotation(i) * 90.0f;
        if (p.object)
        {
            setPosition(p.object, p.current);
            setOrientationDeg(p.object, vec3(0.0f, 0.0f, -p.angle));
        }
    }
    placesRead = 1;
    ScriptObject::restartFrameTimer(getOwner(), timer);
}

// ---------------------------------------------------------------------------
// Dragging and turning

void sc_04_minigame_35::focusPiece(int i)
{
    TQ_TRACE(" focusPiece(int i)");
    if (i < 0 || i >= kPieces)
        return;
    if (!fixed(i) && pointer.dragState == MiniGame::CBoardPointer::kIdle)
        arrowPiece = i;
    focused = i;
}

bool sc_04_minigame_35::isCenter() const
{
    TQ_TRACE(" isCenter()");
    if (focused < 0)
        return false;
    const vec3& c = pieces[focused].current;
    const float dx = pointer.planePoint.x - c.x;
    const float dy = pointer.planePoint.y - c.y;
    return dx * dx + dy * dy < local_04_minigame_35::kCentre2;
}

void sc_04_minigame_35::tick(float dt)
{
    TQ_TRACE(" tick(float dt)");
    // A tick already due when the game was closed comes after the close.
    if (!timer)
        return;
    pointer.read(local_04_minigame_35::kDepth);
    if (!gameOver)
    {
        // A release over the centre of a piece picked up without a drag
        // turns it; the piece is then put down.
        if (pointer.mouse.released() && pointer.dragState == MiniGame::CBoardPointer::kGrabbed && isCenter())
            rotate();
        pointer.carry(*this);
    }
    moveVitrajs(dt);
    moveArrow(dt);
}

void sc_04_minigame_35::select()
{
    TQ_TRACE(" select()");
    if (focused < 0 || fixed(focused))
        return;
    const Piece& p = pieces[focused];
    selected = focused;
    pointer.grab();
    grab = vec3(p.current.x - pointer.planePoint.x, p.current.y - pointer.planePoint.y, 1.0f);
    sounds.play(local_04_minigame_35::kPickSound);
}

void sc_04_minigame_35::rotate()
{
    TQ_TRACE(" rotate()");
    if (focused >= 0 && !fixed(focused))
    {
        Piece& p = pieces[focused];
        p.progress = 0.0f;
        p.startAngle = p.angle;
        ++rotation(focused);
        p.targetAngle = rotation(focused) * 90.0f;
        if (rotation(focused) == 4)
        {
            // On round to upright, not back the other way.
            rotation(focused) = 0;
            p.startAngle -= 360.0f;
            p.targetAngle -= 360.0f;
        }
    }
    if (selected >= 0)
    {
        Piece& p = pieces[selected];
        setGrid(selected, p.current);
        p.current.z = selected * 0.01f - local_04_minigame_35::kDepth;
        p.start = p.target = p.current;
    }
    sounds.play(local_04_minigame_35::kPickSound);
    pointer.drop();
    selected = -1;
}

void sc_04_minigame_35::deselect()
{
    TQ_TRACE(" deselect()");
    if (selected < 0)
        return;
    const int i = selected;
    Piece& p = pieces[i];
    if (std::fabs(p.current.x - p.place.x) < local_04_minigame_35::kSnap && std::fabs(p.current.y - p.place.y) < local_04_minigame_35::kSnap &&
        rotation(i) == 0)
    {
        setGrid(i, p.place);
        p.target = vec3(p.place.x, p.place.y, local_04_minigame_35::kFixedZ);
        fixed(i) = 1;
        sounds.play(local_04_minigame_35::kSnapSound);
    }
    else
    {
        p.current.z = i * 0.01f - local_04_minigame_35::kDepth;
        p.target = p.current;
        p.target.x = std::min(std::max(p.target.x, -50.0f), 50.0f);
        p.target.y = std::min(std::max(p.target.y, -35.0f), 35.0f);
        // The place that is saved is the one the piece comes to rest on.
        setGrid(i, p.target);
        sounds.play(local_04_minigame_35::kDropSound);
    }
    p.start = p.current;
    p.progress = 0.0f;
    p.startAngle = p.angle;
    arrowShowing = 0;
    selected = -1;
    pointer.drop();
}

void sc_04_minigame_35::moveVitrajs(float dt)
{
    TQ_TRACE(" moveVitrajs(float dt)");
    if (selected >= 0)
    {
        Piece& p = pieces[selected];
        p.target = p.current = pointer.planePoint + grab;
    }
    allPlaced = 1;
    for (int i = 0; i < kPieces; ++i)
        moveVitraj(i, dt);
    if (allPlaced && !gameOver)
        win();
}

void sc_04_minigame_35::moveVitraj(int i, float dt)
{
    TQ_TRACE(" moveVitraj(int i, float dt)");
    Piece& p = pieces[i];
    if (p.progress < 1.0f)
    {
        const float f = Easing::overshoot(p.progress);
        p.current = p.start + (p.target - p.start) * f;
        p.angle = p.startAngle + (p.targetAngle - p.startAngle) * f;
        p.progress += (gameOver ? 0.3f : 3.0f) * dt;
    }
    else
    {
        p.current = p.target;
        // The ease ends a hair short of its end; at rest the angle is exact.
        p.angle = p.targetAngle;
    }
    vec3 shown = p.current;
    if (i == focused && !fixed(i) && pointer.dragState == MiniGame::CBoardPointer::kIdle)
        shown.z += 1.0f;
    if (p.object)
    {
        setPosition(p.object, shown);
        setOrientationDeg(p.object, vec3(0.0f, 0.0f, -p.angle));
    }
    if (!fixed(i) || p.progress < 1.0f)
        allPlaced = 0;
}

// ---------------------------------------------------------------------------
// The arrow

void sc_04_minigame_35::arrowInit()
{
    TQ_TRACE(" arrowInit()");
    const Ogre::Vector2 at(0.0f, 0.0f), size(local_04_minigame_35::kArrowWidth, local_04_minigame_35::kArrowHeight);
    overlayCreatePanel(local_04_minigame_35::kArrow, local_04_minigame_35::kArrowPanel, nullptr, local_04_minigame_35::kArrowMaterial, &at, &size, 100);
    overlaySetVisible(local_04_minigame_35::kArrow, nullptr, nullptr, false);
    arrowPiece = -1;
}

void sc_04_minigame_35::hideArrow()
{
    TQ_TRACE(" hideArrow()");
    arrowShowing = 0;
    arrowAlpha = 0.0f;
    overlaySetVisible(local_04_minigame_35::kArrow, nullptr, nullptr, false);
}

void sc_04_minigame_35::moveArrow(float dt)
{
    TQ_TRACE(" moveArrow(float dt)");
    if (arrowPiece >= 0)
    {
        const Ogre::Vector2 at = projectPoint(pieces[arrowPiece].current);
        overlaySetPosition(local_04_minigame_35::kArrow, local_04_minigame_35::kArrowPanel, nullptr, at.x - local_04_minigame_35::kArrowWidth / 2, at.y - local_04_minigame_35::kArrowHeight / 2);
    }
    // Off every loose piece the arrow fades: it turns nothing there.
    arrowShowing = focused >= 0 && !fixed(focused) && isCenter() ? 1 : 0;
    if (arrowShowing)
    {
        overlaySetVisible(local_04_minigame_35::kArrow, nullptr, nullptr, true);
        arrowAlpha = std::min(arrowAlpha + 3.0f * dt, 1.0f);
    }
    else
    {
        arrowAlpha -= dt;
        if (arrowAlpha <= 0.0f)
        {
            arrowAlpha = 0.0f;
            overlaySetVisible(local_04_minigame_35::kArrow, nullptr, nullptr, false);
        }
    }
    materialSetAlpha(local_04_minigame_35::kArrowMaterial, arrowAlpha);
}
